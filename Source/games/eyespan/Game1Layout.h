#pragma once

#include <array>
#include <cstdint>
#include <string>

class Game1Measurer;
class GameRandom;
struct GameOptionsRec;

/// Where the Eye-Span view draws: the flashed words spread by the width and height options,
/// and the count-down line. Coordinates run downwards from the view's top left corner; a
/// word's point is the top left corner of its text.
class Game1Layout final {
public:
    Game1Layout() = delete;

    struct Point {
        double x = 0;
        double y = 0;
        bool operator==(const Point&) const = default;
    };
    struct Rect {
        double x = 0;
        double y = 0;
        double width = 0;
        double height = 0;
    };
    struct Line {
        Point from;
        Point to;
    };

    /// Half the count-down line's length at 100 percent, in points.
    static constexpr double kStartLineHalf = 55;
    /// The margin of the words at the edges with the widest spread.
    static constexpr double kEdgeMargin = 5;
    /// The rows the words stand on, from the top.
    static constexpr int kRows = 5;

    /// Places the first numWordsToFlash (2 to 4) words by the options' width (1 narrow, 2
    /// even, 3 edge to edge) and height (1 to 5); a word's row may be chosen at random. A
    /// width, height or count outside those leaves the points it would set as they were.
    static void setTextPoints(const Rect& bounds, const std::array<std::string, 4>& words,
        const GameOptionsRec& options, const Game1Measurer& measurer, GameRandom& random, std::array<Point, 4>& points);
    /// The count-down line through the view's centre, percent x 55 / 100 points to each side.
    static Line startLine(const Rect& bounds, double percent);
    /// The row (1 to 5) of each word by height and count; 0 for a row chosen at random (row
    /// 2 or 3) and -1 where the table has none.
    static std::array<int, 4> rowsOf(std::int32_t height, int count);
};
