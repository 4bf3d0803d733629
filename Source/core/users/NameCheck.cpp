#include "core/users/NameCheck.h"

#include "platform/text/MacRoman.h"

NameProblem checkPathName(std::string_view name, std::size_t maxMacRomanBytes)
{
    if (name.empty())
        return NameProblem::Empty;
    if (name.front() == ' ')
        return NameProblem::LeadingBlank;
    for (unsigned char c : name) {
        if (c == '/' || c == '\\')
            return NameProblem::Separator;
        if (c < 0x20 || c == 0x7F)
            return NameProblem::ControlByte;
    }
    if (name == "." || name == "..")
        return NameProblem::DotName;
    auto macRoman = platform::utf8ToMacRoman(name);
    if (!macRoman)
        return NameProblem::NotMacRoman;
    if (macRoman->size() > maxMacRomanBytes)
        return NameProblem::TooLong;
    return NameProblem::None;
}
