#include "core/files/TextFileKind.h"

#include <algorithm>
#include <cctype>

namespace {

bool equalNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

TextFileKind textFileKindOf(std::string_view path)
{
    const auto slash = path.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos)
        return TextFileKind::Text;
    const std::string_view extension = name.substr(dot + 1);
    if (equalNoCase(extension, "pdf"))
        return TextFileKind::Pdf;
    if (equalNoCase(extension, "sty"))
        return TextFileKind::Story;
    return TextFileKind::Text;
}
