#pragma once

#include <string>
#include <string_view>

namespace lumtest {

/// A text as a part of a test name (letters, digits and underscores only), so that a
/// parameterised case is named after what it tries rather than by its bytes: "." becomes
/// "dot_", every other character outside letters and digits "_"; an empty text "empty".
std::string testNamePart(std::string_view text);

} // namespace lumtest
