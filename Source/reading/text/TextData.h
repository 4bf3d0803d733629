#pragma once

#include "core/files/TextEncoding.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

/// Byte offsets into a loaded text. Sums and products of offsets (percent of a large text,
/// a match's end) are taken in 64 bits.
using TextOffset = std::int64_t;

/// True when count bytes of pattern and text are equal, ASCII letters compared without case
/// and every other byte exactly; a count below 1 answers true.
bool textMatchNoCase(const char* pattern, const char* text, TextOffset count);

/// The one text a display view shows: its bytes, with a cursor the display engine moves word
/// by word, line by line, by percent and by search, and an anchor where the chunk on display
/// begins. Separators are TAB, CR and blank; a word is a run of other bytes. The cursor stays
/// within 0 to size after every operation and, in a UTF-8 text, on the first byte of a
/// character or at the end. Nothing here changes the bytes.
class TextData final {
public:
    /// The longest text a search looks for, in bytes; a longer one is never found.
    static constexpr TextOffset kMaxSearchLength = 255;

    TextData() = default;
    TextData(const TextData&) = delete;
    TextData& operator=(const TextData&) = delete;

    /// Takes the bytes (size of them; null for no text) in the given encoding, and positions
    /// cursor, mark and anchor at 0.
    void initData(std::unique_ptr<char[]> bytes, TextOffset size, TextEncoding encoding);
    /// The same with a copy of the bytes, held in a buffer of exactly their size.
    void initData(std::string_view bytes, TextEncoding encoding);

    /// The text and its size; the bytes stay owned here. Null and 0 without a text.
    const char* bufferAndSize(TextOffset& size) const;
    TextOffset size() const { return m_bufferSize; }
    TextEncoding encoding() const { return mEncoding; }

    /// Cursor and anchor to the start of the text.
    void resetData();
    /// Cursor back to where the latest word read began.
    void reCalculate();
    bool endOfText() const { return m_current == m_bufferSize; }
    bool startOfText() const { return m_current == 0; }
    /// Anchor = cursor.
    void setStart() { m_nStart = m_current; }
    /// Cursor = anchor.
    void useStart();
    TextOffset start() const { return m_nStart; }
    /// The text from the anchor on (null without a text).
    const char* startWords() const;
    TextOffset startLen() const { return m_bufferSize - m_nStart; }
    TextOffset current() const { return m_current; }
    void setCurrent(TextOffset offset);
    /// Anchor and cursor to the offset, both clamped to the text.
    void setPosition(TextOffset offset);
    /// The text from the cursor on (null without a text).
    const char* currentWords() const;
    /// Cursor and anchor to the start of the word at that percentage (0 to 100).
    void setData(std::int32_t percent);

    /// Reads the line at the cursor (up to the next CR) and moves past it and the CRs after it.
    const char* getNextFormattedLineAndLength(TextOffset& length);
    /// Reads one word, or with ignoreSeperator false a single separator byte (answered null,
    /// the byte in seperator; skipped separators report a blank there). numOfSent is 1 when
    /// the word ends in a sentence mark followed by LF, CR or blank, or reaches the end of the
    /// text; endWithCR when only blanks lie between the word and a CR. Null at the end.
    const char* getNextWordAndLength(
        TextOffset& length, std::int32_t& numOfSent, bool ignoreSeperator, char& seperator, bool& endWithCR);

    void backChars(TextOffset count);
    void forwardChars(TextOffset count);
    /// Whether a walk of count words back stays after the start of the text.
    bool needToGoBack(std::int32_t count) const;
    void backWords(std::int32_t count, bool keepSpace);
    void forwardWords(std::int32_t count);
    /// Forward over separators.
    void pointToNextWord();
    /// Reading position in percent, 0 to 100.
    std::int32_t percent() const;

    /// Finds the next whole-word occurrence of text (in this text's encoding); cursor on it.
    /// A whole word stands between separators (or LF, or the text's ends); punctuation and
    /// sentence marks, closing quotes and brackets may follow it, opening quotes and brackets
    /// precede it, without being looked for.
    bool searchForWord(std::string_view text);
    /// As searchForWord, with the cursor on the start of the sentence that holds the match.
    bool searchForSentence(std::string_view text);
    /// The clamp every move ends with.
    void validateCurrent();

    /// A search text typed by the user (UTF-8) in this text's encoding; nothing when it has a
    /// character this encoding cannot hold, so that it cannot be found.
    std::optional<std::string> searchTextFromUtf8(std::string_view utf8) const;

    static bool isSeparator(unsigned char c) { return c == '\t' || c == '\r' || c == ' '; }
    static bool isSentenceMark(unsigned char c) { return c == '.' || c == '!' || c == '?'; }
    static bool isSentenceFollower(unsigned char c) { return c == '\n' || c == '\r' || c == ' '; }

private:
    unsigned char byteAt(TextOffset i) const { return static_cast<unsigned char>(m_data[i]); }
    /// The first byte of the character that holds the offset (the offset itself in Mac Roman).
    TextOffset characterStart(TextOffset offset) const;
    /// The offset, or the start of the next character when it lies inside one.
    TextOffset characterEnd(TextOffset offset) const;
    /// The position a walk of count words back reaches (the walk of backWords).
    TextOffset walkBackWords(TextOffset from, std::int32_t count, bool keepSpace) const;
    /// The first accepted whole-word match from the cursor on, or -1.
    TextOffset findWord(std::string_view text) const;
    /// Whether only opening marks lie between the last separator (or the start) and begin.
    bool wordStartsAt(TextOffset begin) const;
    /// Whether only closing marks lie between end and the next separator (or the end).
    bool wordEndsAt(TextOffset end) const;
    /// Bytes of the closing mark that begins at offset, 0 when none does.
    TextOffset closingMarkAt(TextOffset offset) const;
    /// Bytes of the opening mark that ends just before offset, 0 when none does.
    TextOffset openingMarkBefore(TextOffset offset) const;

    std::unique_ptr<char[]> m_data;
    TextOffset m_current = 0;
    TextOffset m_bufferSize = 0;
    TextOffset m_last = 0;
    TextOffset m_nStart = 0;
    TextEncoding mEncoding = TextEncoding::MacRoman;
};
