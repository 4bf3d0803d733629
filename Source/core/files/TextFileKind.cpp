#include "core/files/TextFileKind.h"

#include <algorithm>
#include <cctype>

namespace {

bool endsWithNoCase(std::string_view text, std::string_view tail)
{
    if (text.size() < tail.size())
        return false;
    return std::equal(
        tail.begin(), tail.end(), text.end() - static_cast<std::ptrdiff_t>(tail.size()), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
}

} // namespace

TextFileKind textFileKindOf(std::string_view path)
{
    if (endsWithNoCase(path, "pdf"))
        return TextFileKind::Pdf;
    if (endsWithNoCase(path, "sty"))
        return TextFileKind::Story;
    return TextFileKind::Text;
}
