#pragma once

#include "core/files/TextEncoding.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Whole-file reading and writing, and the preparation of loaded text for reading.
///
/// A loaded text is a byte buffer in its file's encoding (UTF-8 or Mac Roman). After
/// cleanData its lines end in CR alone, it holds no control bytes other than tab and CR, and
/// no run of more than 255 bytes goes without a tab, CR or blank. Cleaners work in place on
/// the string, resize it and answer its new length. Host paths are UTF-8; C-string paths
/// are Mac Roman.
class LumFile final {
public:
    LumFile() = delete;

    /// The longest run of bytes cleanData leaves without a tab, CR or blank.
    static constexpr std::int32_t kMaxRun = 255;
    /// The longest run of bytes cleanTestData leaves without a blank.
    static constexpr std::int32_t kMaxTestRun = 254;

    // Loading and saving.

    /// The whole data of a file; nothing when it cannot be opened or read in full, or when
    /// it is too large for a 32-bit length.
    static std::optional<std::string> readBufferFromFile(const std::string& path);
    /// Makes the file's data exactly these bytes (atomically); 0 or a file-system code.
    static std::int16_t saveFileFromBuffer(const std::string& path, const char* bytes, std::int32_t size);
    /// The text of a text file (UTF-8 or Mac Roman bytes as stored; a story file comes back
    /// without its marker, unscrambled, as the Mac Roman it always is) or of a PDF document
    /// (UTF-8, or a message text when it has no text, cannot be opened or is locked). Nothing
    /// when a text file cannot be read, which is reported to the user. With chosen given, it
    /// is set to the encoding of the bytes answered.
    static std::optional<std::string> readBufferFromFileCF(
        const std::string& path, bool isPDF, TextEncoding* chosen = nullptr);
    /// The file's bytes cleaned by cleanData with at-sign removal. A file that cannot be found
    /// is reported to the user; nothing on any failure.
    static std::optional<std::string> loadFileFromPath(const char* macRomanPath);

    // Cleaning. Bytes are compared unsigned everywhere.

    /// Prepares loaded text for reading: each line end (CR LF, CR or LF) becomes one CR and
    /// loses the blanks before it; control bytes other than tab and 255 are dropped; runs
    /// longer than kMaxRun get a blank inserted (never inside a UTF-8 character); leading tabs
    /// and CRs and trailing tabs, CRs and blanks go; with the flag, at-sign marks go too.
    static std::int32_t cleanData(std::string& text, bool removeAtSign);
    /// True for tab, LF, CR and 32 to 254: the bytes a cleaned text may hold (LF aside).
    static bool formatedChar(unsigned char c);
    /// Removes each at sign that begins a word: at the start or after a tab, CR, blank or
    /// double quote, and before an ASCII letter or digit.
    static std::int32_t removeAtSigns(std::string& text);
    /// Prepares a story or quiz: tabs and trailing control bytes go; then, unless it is for
    /// the editor, the at-sign marks go and, unless keepFormat, the text becomes one paragraph.
    static std::int32_t cleanTest(std::string& text, bool fromEditor, bool keepFormat);
    /// Joins a text into one paragraph: each run of bytes up to 32 after a word becomes one
    /// blank, leading ones go, and words longer than kMaxTestRun are broken by a blank.
    static std::int32_t cleanTestData(std::string& text, bool removeAtSign);
    /// True for 33 to 255.
    static bool greaterThanSpace(unsigned char c);
    /// Removes every CR.
    static std::int32_t stripCR(std::string& text);
    /// For texts whose lines end in LF: removes every CR, the blanks at the end of each line,
    /// and the LFs at the end of the text.
    static std::int32_t stripTrailingBlanksCRLF(std::string& text);
    /// Turns each run of blanks into one blank.
    static std::int32_t removeMultipleSpaces(std::string& text);

    // Counting.

    /// Words separated by CR and blank; a one-byte word counts only when it is A, I, a or i.
    static std::int32_t getWordCount(const char* bytes, std::int32_t size);
    static std::int32_t getWordCount(std::string_view text);
};
