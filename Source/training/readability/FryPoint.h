#pragma once

#include <cstdint>

/// A text's place on the Fry readability graph: its averages and the picture position of its
/// point (x to the right, y down from the picture's top edge).
struct FryPoint {
    double syllablesPer100Words = 0;
    double sentencesPer100Words = 0;
    std::int16_t x = 0;
    std::int16_t y = 0;
};

namespace readability {

/// The picture's x of an average number of syllables per 100 words: 48 at 108, 4.5 more for
/// each syllable (381 at 182).
[[nodiscard]] double fryGraphX(double syllablesPer100Words);
/// The picture's y of an average number of sentences per 100 words: 301 at 2 down to 40 above
/// 22.59, by the graph's table of rows.
[[nodiscard]] std::int16_t fryGraphY(double sentencesPer100Words);
/// The point of a text's counts; all zero when it has no words. x is cut toward zero and held
/// within 16 bits.
[[nodiscard]] FryPoint fryGraphPoint(std::int32_t words, std::int32_t sentences, std::int32_t syllables);
/// True when the graph shows the point: 108 to 182 syllables and 2 to 25 sentences per 100
/// words, both bounds included.
[[nodiscard]] bool fryPointInRange(double syllablesPer100Words, double sentencesPer100Words);

} // namespace readability
