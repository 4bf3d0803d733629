#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// Longest user name, in Mac Roman bytes (the user's folder name).
inline constexpr std::size_t kMaxUserNameBytes = 63;
/// Longest set name, in Mac Roman bytes: set names are logged with every score, whose
/// name fields hold 80 bytes.
inline constexpr std::size_t kMaxSetNameBytes = 80;

enum class NameProblem {
    None,
    Empty,
    LeadingBlank,
    Separator, // "/" (or a backslash, which other systems treat as one)
    ControlByte, // NUL, other bytes below 0x20, or DEL
    DotName, // "." or ".."
    HiddenName, // any other name beginning with ".": every list leaves it out
    NotMacRoman,
    TooLong,
};

/// True when the text holds a control byte (NUL, another byte below 0x20, or DEL): no name of
/// the program may, since the files that keep names cannot all hold them.
bool holdsControlByte(std::string_view text);

/// The one check for every name that becomes a path component (user names, set names,
/// story and book names): answers what is wrong, or NameProblem::None.
NameProblem checkPathName(std::string_view utf8Name, std::size_t maxMacRomanBytes);

/// The "Error" key that refuses a name with this problem: a hidden name has a message of its
/// own, which names the rule, and so has a character Mac Roman lacks ("NameCharacterErr",
/// which names the character); every other problem takes the caller's notAllowedKey.
const char* refusalKeyOf(NameProblem problem, const char* notAllowedKey);

/// The texts that fill the "%@" marks of a refusal's message: the first character Mac Roman
/// lacks for "NameCharacterErr", none for any other key.
std::vector<std::string> refusalValuesOf(std::string_view key, std::string_view utf8Name);

inline bool isValidPathName(std::string_view utf8Name, std::size_t maxMacRomanBytes)
{
    return checkPathName(utf8Name, maxMacRomanBytes) == NameProblem::None;
}
