#pragma once

#include <string_view>

/// The extension of a path's last component: what follows its last point; empty when the
/// name has no point.
std::string_view fileExtensionOf(std::string_view path);

/// True when the path's extension is extension (given without its point), compared without
/// regard to letter case, so that "Week.EXP" has the extension "exp".
bool hasFileExtension(std::string_view path, std::string_view extension);
