/*
 * Places a text on the Fry graph from its counts of words, sentences and syllables. fryGraphPoint
 * scales the counts to averages per 100 words, then takes x from a straight line and y from a
 * table of steps. Neither axis function rejects values off the graph, so fryPointInRange has to be
 * asked separately.
 */
#include "training/readability/FryPoint.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace readability {

namespace {

struct Row {
    // Rows must stay in rising order of this bound, as the first row that fits is taken.
    double atMost; // sentences per 100 words
    std::int16_t y;
};

// The graph's sentence axis is not linear; it steps by the rows of its printed scale.
constexpr Row kSentenceRows[] = {
    {2.09, 301},
    {2.259, 296},
    {2.59, 292},
    {2.759, 287},
    {3.09, 283},
    {3.159, 278},
    {3.39, 274},
    {3.49, 269},
    {3.59, 265},
    {3.69, 256},
    {3.79, 247},
    {3.89, 238},
    {3.99, 233},
    {4.09, 229},
    {4.19, 224},
    {4.29, 220},
    {4.39, 211},
    {4.49, 206},
    {4.59, 202},
    {4.659, 197},
    {4.89, 193},
    {4.99, 188},
    {5.09, 184},
    {5.19, 179},
    {5.29, 175},
    {5.49, 170},
    {5.69, 166},
    {5.759, 161},
    {5.99, 157},
    {6.19, 152},
    {6.39, 148},
    {6.59, 143},
    {6.79, 139},
    {6.99, 134},
    {7.19, 130},
    {7.49, 125},
    {7.79, 121},
    {8.09, 116},
    {8.39, 112},
    {8.79, 107},
    {9.19, 103},
    {9.559, 98},
    {10.09, 94},
    {10.559, 89},
    {11.19, 85},
    {11.89, 80},
    {12.59, 76},
    {13.49, 71},
    {14.39, 67},
    {15.59, 62},
    {16.79, 58},
    {18.359, 53},
    {20.09, 49},
    {22.59, 44},
};
constexpr std::int16_t kTopY = 40;

} // namespace

double fryGraphX(double syllablesPer100Words)
{
    return (syllablesPer100Words - 108) * 9 * 0.5 + 48;
}

std::int16_t fryGraphY(double sentencesPer100Words)
{
    // 4.6 is past the 4.59 row and takes 197 from the 4.659 row; values under 2 get the first
    // row's 301.
    for (const Row& row : kSentenceRows)
        if (sentencesPer100Words <= row.atMost)
            return row.y;
    return kTopY;
}

FryPoint fryGraphPoint(std::int32_t words, std::int32_t sentences, std::int32_t syllables)
{
    if (words <= 0)
        return {};
    // 100 words, 5 sentences and 140 syllables give the averages 140 and 5, and so x 192 and y
    // 184.
    FryPoint point;
    // The cast comes before the product, so large counts don't overflow and the fraction is kept.
    point.syllablesPer100Words = static_cast<double>(syllables) * 100 / words;
    point.sentencesPer100Words = static_cast<double>(sentences) * 100 / words;
    // A text of a few very long words lies far off the graph; keep its x a number we can hold.
    const double x = std::clamp(std::trunc(fryGraphX(point.syllablesPer100Words)),
        double {std::numeric_limits<std::int16_t>::min()}, double {std::numeric_limits<std::int16_t>::max()});
    // Converting a double outside the 16-bit range would be undefined, hence the clamp first.
    point.x = static_cast<std::int16_t>(x);
    point.y = fryGraphY(point.sentencesPer100Words);
    return point;
}

bool fryPointInRange(double syllablesPer100Words, double sentencesPer100Words)
{
    return syllablesPer100Words >= 108 && syllablesPer100Words <= 182 && sentencesPer100Words >= 2
        && sentencesPer100Words <= 25;
}

} // namespace readability
