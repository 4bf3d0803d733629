#pragma once

#include "platform/text/MacRomanText.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The first fault a game's line format finds in a text: the message to show (type 0), its
/// severity, and the characters to select, as positions of the text that was checked.
struct GameTextFault {
    std::string message; // UTF-8, ready to show
    int severity = 2;
    std::size_t selectionStart = 0;
    std::size_t selectionEnd = 0; // one past the last selected character
};

/// The line formats of the five games' texts. Eye-Span: four words a line, Eye-Span
/// Comprehension five, separated by single blanks, words of at most 12 characters;
/// Tachistoscope: four quoted sets of 1 to 30 characters; Flash Card: six quoted sets, the
/// first two of at most 60 characters and the second of them possibly empty, the others of at
/// most 30; Search/Scan: words of at most 40 characters. Line structure is checked before
/// lengths; the first fault ends the check.
class GameTextValidator final {
public:
    GameTextValidator() = delete;

    /// Checks a cleaned text (GameTextForm::clean); positions count in its bytes.
    static std::optional<GameTextFault> validateCleaned(std::int32_t game, const platform::MacRomanText& cleaned);
    /// Checks the editor's UTF-8 text: converted to Mac Roman (a character it lacks is a fault
    /// of its own), cleaned and checked; positions count in the characters of the text given.
    static std::optional<GameTextFault> validateText(std::int32_t game, std::string_view utf8);
    /// Checks the bytes of a stored or imported text file (Mac Roman, any line ends).
    static std::optional<GameTextFault> validateStored(std::int32_t game, std::string_view storedBytes);
};
