/*
 * Finds a path's extension as a view into the caller's characters, which must outlive it.
 */
#include "core/files/FileExtension.h"

#include <algorithm>
#include <cctype>

std::string_view fileExtensionOf(std::string_view path)
{
    const auto slash = path.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // Searching the name alone ignores points in folder names: "a.b/c" has no extension.
    const auto dot = name.rfind('.');
    return dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
}

bool hasFileExtension(std::string_view path, std::string_view extension)
{
    const std::string_view own = fileExtensionOf(path);
    // Equal sizes keep std::equal from reading past the end of extension.
    return own.size() == extension.size() && std::equal(own.begin(), own.end(), extension.begin(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}
