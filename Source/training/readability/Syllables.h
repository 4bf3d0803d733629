#pragma once

#include <string_view>

/// The syllables of an upper-cased word as the readability statistics count them: 1 for a word
/// of fewer than 4 characters; otherwise one for each vowel that follows no vowel and one for
/// each digit, less one for an ending "ES", "ED", or "E" not after "L". May be 0.
[[nodiscard]] int countSyllables(std::string_view word);
