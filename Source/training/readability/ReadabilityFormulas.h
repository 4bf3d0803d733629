#pragma once

#include <cstdint>
#include <string>

// The readability formulas as functions of a text's counts, so that published worked examples
// check them directly. Every formula gives 0 where a count it divides by is 0 (or below).
namespace readability {

/// 206.835 - 84.6 x syllables per word - 1.015 x words per sentence, kept within 0 to 100.
[[nodiscard]] double fleschReadingEase(std::int32_t words, std::int32_t sentences, std::int32_t syllables);
/// The band of a Reading Ease. Our bands begin one point lower than the published ones
/// (29, 49, 59, ...), so a score of 59.5 already counts as "Standard".
[[nodiscard]] std::string fleschDifficulty(double readingEase);
/// 0.39 x words per sentence + 11.8 x syllables per word - 15.59, never below 0.
[[nodiscard]] double fleschKincaidGrade(std::int32_t words, std::int32_t sentences, std::int32_t syllables);
/// 0.121 x words per sentence + 0.082 x percent unfamiliar words + 0.659, where both ratios are
/// whole-number quotients (cut toward zero), unlike the published form's fractions.
[[nodiscard]] double spacheGrade(std::int32_t words, std::int32_t sentences, std::int32_t unfamiliarWords);
/// 64 - 0.95 x percent unfamiliar words - 0.69 x words per sentence; unfamiliarWords counts
/// every occurrence.
[[nodiscard]] double newDaleChallClozeScore(std::int32_t words, std::int32_t sentences, std::int32_t unfamiliarWords);

struct GradeRange {
    std::int16_t low = 0;
    std::int16_t high = 0;
    bool operator==(const GradeRange&) const = default;
};
/// The grade range of a cloze score; the rows change at the half points (57.5, 53.5, ...).
[[nodiscard]] GradeRange newDaleChallGradeRange(double clozeScore);

/// 0.0455 x syllables per 100 words + 0.0778 x words per sentence - 2.2029.
[[nodiscard]] double powersSumnerKearlGrade(std::int32_t words, std::int32_t sentences, std::int32_t syllables);
/// The square root of polysyllables x 30 / sentences, plus 3.
[[nodiscard]] double smogGrade(std::int32_t words, std::int32_t sentences, std::int32_t polysyllables);
/// 20 - monosyllables per 150 words / 10.
[[nodiscard]] double forcastGrade(std::int32_t words, std::int32_t sentences, std::int32_t monosyllables);

} // namespace readability
