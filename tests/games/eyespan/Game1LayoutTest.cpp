// Where the Eye-Span view puts the flashed words and the count-down line, measured with a
// fixed-width measurer: ten points a byte, twenty points high.
#include "games/eyespan/Game1Layout.h"

#include "games/eyespan/Game1Measurer.h"
#include "games/records/GameOptionsRec.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using Point = Game1Layout::Point;

class FixedWidth final : public Game1Measurer {
public:
    double width(std::string_view text) const override { return 10.0 * static_cast<double>(text.size()); }
    double height(std::string_view) const override { return 20; }
};

constexpr Game1Layout::Rect kBounds {7, 11, 400, 300};
// Words 10, 20, 30 and 40 points wide; a space is 10.
const std::array<std::string, 4> kWords {"a", "bb", "ccc", "dddd"};

GameOptionsRec optionsOf(std::int32_t width, std::int16_t height, std::int16_t count)
{
    GameOptionsRec options;
    options.width = width;
    options.height = height;
    options.numWordsToFlash = count;
    return options;
}

std::array<Point, 4> placed(
    const GameOptionsRec& options, lumtest::ScriptedRandom& random, const std::array<Point, 4>& before = {})
{
    std::array<Point, 4> points = before;
    Game1Layout::setTextPoints(kBounds, kWords, options, FixedWidth(), random, points);
    return points;
}

TEST(Game1Layout, TheWordsSpreadByWidthAndCount)
{
    struct Case {
        std::int32_t width;
        std::int16_t count;
        std::array<double, 4> x; // from the view's left edge
    };
    const Case cases[] = {
        {3, 4, {5, 115, 235, 355}}, // the ends touch the margins, the gaps between are equal
        {3, 3, {5, 190, 365, 0}},
        {3, 2, {5, 375, 0, 0}},
        {2, 4, {60, 130, 210, 300}}, // equal gaps between the words and at both edges
        {2, 3, {85, 180, 285, 0}},
        {2, 2, {370.0 / 3, 370.0 / 3 * 2 + 10, 0, 0}},
        {1, 4, {155, 175, 205, 245}}, // one line, single spaces, centred on the middle space
        {1, 3, {170, 190, 220, 0}}, // one line, the middle word centred
        {1, 2, {185, 205, 0, 0}},
    };
    for (const Case& c : cases) {
        lumtest::ScriptedRandom random;
        const std::array<Point, 4> points = placed(optionsOf(c.width, 1, c.count), random);
        for (std::size_t i = 0; i < static_cast<std::size_t>(c.count); ++i)
            EXPECT_DOUBLE_EQ(points[i].x, kBounds.x + c.x[i])
                << "width " << c.width << " count " << c.count << " word " << i + 1;
        for (std::size_t i = static_cast<std::size_t>(c.count); i < 4; ++i)
            EXPECT_EQ(points[i], Point {}) << "a word that does not show keeps its point";
    }
}

TEST(Game1Layout, TheWordsStandOnTheRowsOfTheirHeightAndCount)
{
    struct Case {
        std::int16_t height;
        std::int16_t count;
        std::array<int, 4> rows; // 0: a random row (2 when the number is even, 3 when odd)
    };
    const Case cases[] = {
        {1, 4, {3, 3, 3, 3}},
        {1, 3, {3, 3, 3}},
        {1, 2, {3, 3}},
        {2, 4, {2, 2, 3, 3}},
        {2, 3, {2, 0, 3}},
        {2, 2, {2, 3}},
        {3, 4, {2, 3, 3, 4}},
        {3, 3, {2, 3, 4}},
        {3, 2, {2, 4}},
        {4, 4, {1, 2, 3, 4}},
        {4, 3, {1, 0, 4}},
        {4, 2, {1, 4}},
        {5, 4, {1, 2, 4, 5}},
        {5, 3, {1, 3, 5}},
        {5, 2, {1, 5}},
    };
    for (const Case& c : cases) {
        for (std::uint32_t drawn : {0u, 1u}) {
            lumtest::ScriptedRandom random;
            random.push(drawn);
            const std::array<Point, 4> points = placed(optionsOf(2, c.height, c.count), random);
            for (std::size_t i = 0; i < static_cast<std::size_t>(c.count); ++i) {
                const int row = c.rows[i] == 0 ? (drawn == 1 ? 3 : 2) : c.rows[i];
                // Row k is centred k sixths down the view: its top is half a word higher.
                EXPECT_DOUBLE_EQ(points[i].y, kBounds.y + row * 50.0 - 10)
                    << "height " << c.height << " count " << c.count << " word " << i + 1 << " drawn " << drawn;
            }
        }
    }
}

TEST(Game1Layout, TwoNarrowWordsOnTheMiddleRowStandOneSpaceApartCentred)
{
    lumtest::ScriptedRandom random;
    const std::array<Point, 4> points = placed(optionsOf(1, 1, 2), random);
    const double mid = kBounds.x + kBounds.width / 2;
    EXPECT_DOUBLE_EQ(points[0].x + 10, mid - 5); // word 1 ends half a space left of the centre
    EXPECT_DOUBLE_EQ(points[1].x, mid + 5);
    EXPECT_DOUBLE_EQ(points[0].y + 10, kBounds.y + kBounds.height / 2);
    EXPECT_DOUBLE_EQ(points[1].y, points[0].y);
}

TEST(Game1Layout, ASpreadOrCountOutsideTheTablesKeepsThePointsItWouldSet)
{
    const std::array<Point, 4> before {Point {1, 2}, Point {3, 4}, Point {5, 6}, Point {7, 8}};
    lumtest::ScriptedRandom random;
    for (std::int16_t count : {0, 1, 5})
        EXPECT_EQ(placed(optionsOf(2, 3, count), random, before), before) << count;

    std::array<Point, 4> points = placed(optionsOf(4, 3, 4), random, before); // no such width
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(points[i].x, before[i].x);
        EXPECT_NE(points[i].y, before[i].y);
    }
    points = placed(optionsOf(2, 6, 4), random, before); // no such height
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NE(points[i].x, before[i].x);
        EXPECT_DOUBLE_EQ(points[i].y, before[i].y);
    }
}

TEST(Game1Layout, TheCountDownLineRunsThroughTheCentreFiftyFivePointsEachSideAtFull)
{
    const Game1Layout::Line full = Game1Layout::startLine(kBounds, 100);
    EXPECT_EQ(full.from, (Point {7 + 200 - 55, 11 + 150}));
    EXPECT_EQ(full.to, (Point {7 + 200 + 55, 11 + 150}));
    const Game1Layout::Line part = Game1Layout::startLine(kBounds, 40);
    EXPECT_DOUBLE_EQ(part.to.x - part.from.x, 44);
}

} // namespace
