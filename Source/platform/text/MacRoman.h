#pragma once

#include "platform/text/MacRomanText.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// UTF-8 text to Mac Roman bytes; nothing when a character has no Mac Roman form
/// or the input is not valid UTF-8.
std::optional<MacRomanText> utf8ToMacRoman(std::string_view utf8);

/// The same, with "?" in place of each character that has no Mac Roman form (display texts).
MacRomanText utf8ToMacRomanLossy(std::string_view utf8);

/// The first character of UTF-8 text that has no Mac Roman form (the first malformed
/// sequence, for text that is not UTF-8); empty when the whole text converts.
std::string firstCharacterWithoutMacRoman(std::string_view utf8);

/// Mac Roman bytes to UTF-8; every byte has a character, so this always succeeds.
std::string macRomanToUtf8(const MacRomanText& macRoman);

/// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool isValidUtf8(std::string_view bytes);

} // namespace platform
