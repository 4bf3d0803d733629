#pragma once

#include <string_view>

/// Whether the last words of a text form a compound that the Dale-Chall count takes as one
/// familiar name or thing ("UNITED STATES", "GEORGE WASHINGTON", "WASHINGTON D C"): 1 or 2 when
/// the previous and the current word form one (2 also for "STARS & STRIPES"), 3 when the word
/// before them belongs to it too, 0 otherwise. The words are upper-cased, compared exactly.
[[nodiscard]] int compoundWordBonus(std::string_view current, std::string_view previous, std::string_view before);
