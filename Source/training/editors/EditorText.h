#pragma once

#include "platform/text/MacRomanText.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// The forms an editor's text takes: the text view's UTF-8 with its lines ended by LF, and
/// the Mac Roman bytes of the files (one byte a character). A character Mac Roman has no form
/// for is found and named, never dropped or replaced.
class EditorText final {
public:
    EditorText() = delete;

    /// The first character of a text that Mac Roman cannot hold.
    struct ForeignCharacter {
        std::string character; // UTF-8
        int line = 1; // 1-based, lines ended by LF
        std::size_t utf16Start = 0; // where it stands in the text view (UTF-16 units)
        std::size_t utf16End = 0;
    };

    /// The first such character; nothing when every character has a Mac Roman form.
    static std::optional<ForeignCharacter> firstForeignCharacter(std::string_view utf8);
    /// The number of characters of a UTF-8 text (code points).
    static std::size_t characterCount(std::string_view utf8);
    /// A file's Mac Roman bytes as the text view shows them: each CR LF pair or lone CR
    /// becomes LF.
    static std::string viewText(const platform::MacRomanText& macRoman);
    /// A UTF-8 file's bytes the same way.
    static std::string viewTextOfUtf8(std::string_view utf8);
    /// The text's Mac Roman bytes with every LF made CR (how stories are stored); nothing
    /// when a character has no Mac Roman form.
    static std::optional<platform::MacRomanText> storyBytes(std::string_view utf8);
    /// The text's Mac Roman bytes, line ends as they are; nothing as above.
    static std::optional<platform::MacRomanText> macRomanBytes(std::string_view utf8);
    /// The name of a text's file: its last path component without the extension (given
    /// with its point, such as ".txt").
    static std::string nameOfFile(const std::string& path, const std::string& extension);
};
