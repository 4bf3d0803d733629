/*
 * Reduces a text byte by byte to what a test name may hold: "v1.5" becomes "v1dot_5", and a
 * two-byte UTF-8 letter becomes two underscores.
 */
#include "support/TestNames.h"

namespace lumtest {

std::string testNamePart(std::string_view text)
{
    if (text.empty())
        return "empty";
    std::string name;
    for (char c : text) {
        const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (letterOrDigit)
            name += c;
        else if (c == '.')
            name += "dot_";
        else
            name += '_';
    }
    return name;
}

} // namespace lumtest
