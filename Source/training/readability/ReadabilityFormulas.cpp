/*
 * Computes reading grades and ease scores from counts of words, sentences and syllables. The
 * functions share no state; those that take counts first ask noRatio and answer 0 when there is
 * nothing to divide by. Two functions interpret a score made by another: fleschDifficulty names a
 * reading ease, and newDaleChallGradeRange turns a cloze score into grades.
 */
#include "training/readability/ReadabilityFormulas.h"

#include <algorithm>
#include <cmath>

namespace readability {

namespace {

bool noRatio(std::int32_t words, std::int32_t sentences)
{
    return words <= 0 || sentences <= 0;
}

} // namespace

double fleschReadingEase(std::int32_t words, std::int32_t sentences, std::int32_t syllables)
{
    if (noRatio(words, sentences))
        return 0;
    const double W = words, S = sentences, Y = syllables;
    // For 100 words, 5 sentences and 140 syllables, 118.44 and 20.3 are taken from 206.835,
    // leaving 68.095.
    const double ease = 206.835 - (Y / W * 0.846 * 100 + W / S * 1.015);
    return std::clamp(ease, 0.0, 100.0);
}

std::string fleschDifficulty(double readingEase)
{
    // A bound belongs to the easier band: 29 is "Difficult" already.
    if (readingEase < 29)
        return "Very Difficult";
    if (readingEase < 49)
        return "Difficult";
    if (readingEase < 59)
        return "Fairly Difficult";
    if (readingEase < 69)
        return "Standard";
    if (readingEase < 79)
        return "Fairly Easy";
    if (readingEase < 89)
        return "Easy";
    return "Very Easy";
}

double fleschKincaidGrade(std::int32_t words, std::int32_t sentences, std::int32_t syllables)
{
    if (noRatio(words, sentences))
        return 0;
    const double W = words, S = sentences, Y = syllables;
    // The counts 100, 5 and 140 give 7.8 + 16.52 - 15.59 = 8.73. Short, simple sentences can bring
    // the sum below zero, which is held at 0.
    return std::max(0.0, 0.39 * W / S + 11.8 * Y / W - 15.59);
}

double spacheGrade(std::int32_t words, std::int32_t sentences, std::int32_t unfamiliarWords)
{
    if (noRatio(words, sentences))
        return 0;
    // Both averages are cut to whole numbers before weighting: 130 words in 9 sentences count as
    // 14, and 12 unfamiliar words of 130 as 9 percent.
    const std::int64_t wordsPerSentence = words / sentences;
    const std::int64_t percentUnfamiliar = std::int64_t {unfamiliarWords} * 100 / words;
    return 0.121 * static_cast<double>(wordsPerSentence) + 0.082 * static_cast<double>(percentUnfamiliar) + 0.659;
}

double newDaleChallClozeScore(std::int32_t words, std::int32_t sentences, std::int32_t unfamiliarWords)
{
    if (noRatio(words, sentences))
        return 0;
    const double W = words, S = sentences, D = unfamiliarWords;
    // A higher score means an easier text. 100 words, 5 sentences and 10 unfamiliar words give 64
    // - 9.5 - 13.8 = 40.7, which is grades 5 to 6.
    return 64 - 0.95 * (D * 100 / W) - 0.69 * W / S;
}

GradeRange newDaleChallGradeRange(double clozeScore)
{
    struct Row {
        double atLeast;
        GradeRange range;
    };
    static constexpr Row rows[] = {
        {57.5, {1, 1}},
        {53.5, {2, 2}},
        {49.5, {3, 3}},
        {44.5, {4, 4}},
        {39.5, {5, 6}},
        {33.5, {7, 8}},
        {27.5, {9, 10}},
        {21.5, {11, 12}},
        {15.5, {13, 15}},
    };
    // Works only while the rows fall from the highest bound to the lowest.
    for (const Row& row : rows)
        if (clozeScore >= row.atLeast)
            return row.range;
    return {16, 16};
}

double powersSumnerKearlGrade(std::int32_t words, std::int32_t sentences, std::int32_t syllables)
{
    if (noRatio(words, sentences))
        return 0;
    const double W = words, S = sentences, Y = syllables;
    return 0.0455 * (Y * 100 / W) + 0.0778 * W / S - 2.2029;
}

double smogGrade(std::int32_t words, std::int32_t sentences, std::int32_t polysyllables)
{
    if (noRatio(words, sentences))
        return 0;
    // 12 polysyllables in 10 sentences give the root of 36 plus 3, so 9.
    return std::sqrt(static_cast<double>(polysyllables) * 30 / sentences) + 3;
}

double forcastGrade(std::int32_t words, std::int32_t sentences, std::int32_t monosyllables)
{
    if (noRatio(words, sentences))
        return 0;
    // 70 monosyllables in 100 words scale to 105 per 150 words, giving 20 - 10.5 = 9.5.
    return 20 - (static_cast<double>(monosyllables) * 150 / words) / 10;
}

} // namespace readability
