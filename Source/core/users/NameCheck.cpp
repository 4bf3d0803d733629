/*
 * Decides whether a name can serve as a path component and turns a refusal into an error key and
 * the texts for its message. The checks run in a fixed order and stop at the first problem, so a
 * name with several is refused for one. The key from refusalKeyOf then tells refusalValuesOf
 * whether a character must be named.
 */
#include "core/users/NameCheck.h"

#include "core/messages/ErrorKeys.h"
#include "platform/text/MacRoman.h"

bool holdsControlByte(std::string_view text)
{
    // Read as unsigned: where char is signed, UTF-8 bytes from 0x80 up would be negative and count
    // as below 0x20.
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7F)
            return true;
    return false;
}

NameProblem checkPathName(std::string_view name, std::size_t maxMacRomanBytes)
{
    if (name.empty())
        return NameProblem::Empty;
    if (name.front() == ' ')
        return NameProblem::LeadingBlank;
    if (name.find_first_of("/\\") != std::string_view::npos)
        return NameProblem::Separator;
    if (holdsControlByte(name))
        return NameProblem::ControlByte;
    // Tested before the leading dot, which would otherwise claim both names as HiddenName.
    if (name == "." || name == "..")
        return NameProblem::DotName;
    // The catalogues skip such names, so a set or user made with one could never be chosen.
    if (name.front() == '.')
        return NameProblem::HiddenName;
    auto macRoman = platform::utf8ToMacRoman(name);
    if (!macRoman)
        return NameProblem::NotMacRoman;
    // The limit counts converted bytes: "é" takes two bytes in UTF-8 but one here, so 63 of them
    // fit a limit of 63.
    if (macRoman->size() > maxMacRomanBytes)
        return NameProblem::TooLong;
    return NameProblem::None;
}

const char* refusalKeyOf(NameProblem problem, const char* notAllowedKey)
{
    if (problem == NameProblem::HiddenName)
        return ErrorKeys::kHiddenName;
    return problem == NameProblem::NotMacRoman ? ErrorKeys::kNameCharacterErr : notAllowedKey;
}

std::vector<std::string> refusalValuesOf(std::string_view key, std::string_view utf8Name)
{
    if (key != ErrorKeys::kNameCharacterErr)
        return {};
    return {platform::firstCharacterWithoutMacRoman(utf8Name)};
}
