#pragma once

#include "platform/text/MacRomanText.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A game text as its checks read it: Mac Roman without CR, without blanks at the ends of
/// lines and without line ends at the end, each byte remembering the character of the
/// editor's text it came from.
struct CleanedGameText {
    platform::MacRomanText text;
    /// For each byte of text, the index of its character in the text it was made from.
    std::vector<std::size_t> origin;

    /// The character of the source text at a position of text (one past the last byte gives
    /// one past the last source character).
    std::size_t sourcePosition(std::size_t cleanedPosition, std::size_t sourceLength) const;
};

/// The forms a game text takes between the editor, its checks and its file.
class GameTextForm final {
public:
    GameTextForm() = delete;

    /// The editor's UTF-8 text as Mac Roman, one byte per character; nothing when a
    /// character has no Mac Roman form, with that character in firstUnconvertible.
    static std::optional<platform::MacRomanText> toMacRoman(
        std::string_view utf8, std::string* firstUnconvertible = nullptr);
    /// The cleaned form of a text (the same bytes as LumFile::stripTrailingBlanksCRLF gives),
    /// with the origin of each byte.
    static CleanedGameText clean(const platform::MacRomanText& text);
    /// The bytes a game text file holds for the editor's text: a line end is added unless the
    /// text ends with CR, and every LF becomes CR LF, so the last line always ends with CR LF
    /// as the games' loaders need.
    static std::string fileBytes(const platform::MacRomanText& text);
    /// What the editor shows of the bytes of a stored text (Mac Roman): without CR, blanks at
    /// line ends and trailing line ends, as UTF-8.
    static std::string editorText(std::string_view storedBytes);
};
