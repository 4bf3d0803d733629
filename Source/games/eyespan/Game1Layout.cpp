/*
 * Works out where the flashed words and the count-down line go in the view. setTextPoints takes
 * the horizontal places from columnsOf by the width option and the rows from rowsOf by the height
 * option, both for the number of words flashed. The two are independent: if one option has no
 * entry, the points keep their old values on that axis only.
 */
#include "games/eyespan/Game1Layout.h"

#include "games/eyespan/Game1Measurer.h"
#include "games/machine/GameRandom.h"
#include "games/records/GameOptionsRec.h"

namespace {

// Both markers lie outside the real rows, which count from 1.
constexpr int kRandomRow = 0;
constexpr int kNoRow = -1;

// The horizontal positions (from the view's left edge) of n words of widths w, spread by
// width; false when the table has no such spread.
bool columnsOf(std::int32_t width, int n, const std::array<double, 4>& w, double W, double g, std::array<double, 4>& x)
{
    const double mid = W / 2;
    const double margin = Game1Layout::kEdgeMargin;
    switch (width) {
    case 3:
        if (n == 4) {
            const double gap = (W - w[0] - w[1] - w[2] - w[3]) / 3;
            x[0] = margin;
            x[1] = x[0] + w[0] + gap;
            x[2] = x[1] + w[1] + gap;
            x[3] = W - w[3] - margin;
        } else if (n == 3) {
            x[0] = margin;
            // The middle word is centred on the view, not between its neighbours, so words of
            // unequal width leave unequal gaps.
            x[1] = mid - w[1] / 2;
            x[2] = W - w[2] - margin;
        } else {
            x[0] = margin;
            x[1] = W - w[1] - margin;
        }
        return true;
    case 2: {
        double free = W;
        for (int i = 0; i < n; ++i)
            free -= w[static_cast<std::size_t>(i)];
        // In a view 400 wide, widths of 50, 70 and 80 leave 200 free, so the gap is 50 and the
        // words start at 50, 150 and 270.
        const double gap = free / (n + 1); // equal gaps between the words and at both edges
        x[0] = gap;
        for (std::size_t i = 1; i < static_cast<std::size_t>(n); ++i)
            x[i] = x[i - 1] + w[i - 1] + gap;
        return true;
    }
    case 1:
        if (n == 4) {
            // The inner pair is placed first, one space apart around the middle, and the outer
            // words are set against it. With a width of 400, a space of 10 and words of 40, the
            // starts are 105, 155, 205 and 255.
            x[1] = mid - g / 2 - w[1];
            x[0] = x[1] - g - w[0];
            x[2] = mid + g / 2;
            x[3] = x[2] + w[2] + g;
        } else if (n == 3) {
            x[1] = mid - w[1] / 2;
            x[0] = x[1] - g - w[0];
            x[2] = mid + w[1] / 2 + g;
        } else {
            x[0] = mid - g / 2 - w[0];
            x[1] = mid + g / 2;
        }
        return true;
    default:
        // The caller then leaves the horizontal positions as they were.
        return false;
    }
}

} // namespace

std::array<int, 4> Game1Layout::rowsOf(std::int32_t height, int count)
{
    constexpr int R = kRandomRow;
    constexpr int N = kNoRow;
    // By height 1 to 5, then by count 4, 3 and 2.
    static constexpr std::array<int, 4> kTable[5][3] = {
        {{3, 3, 3, 3}, {3, 3, 3, N}, {3, 3, N, N}},
        {{2, 2, 3, 3}, {2, R, 3, N}, {2, 3, N, N}},
        {{2, 3, 3, 4}, {2, 3, 4, N}, {2, 4, N, N}},
        {{1, 2, 3, 4}, {1, R, 4, N}, {1, 4, N, N}},
        {{1, 2, 4, 5}, {1, 3, 5, N}, {1, 5, N, N}},
    };
    // The table has no entry for these values, and four kNoRow marks make the caller leave the
    // vertical positions alone.
    if (height < 1 || height > kRows || count < 2 || count > 4)
        return {N, N, N, N};
    // The columns run from four words down to two: height 2 with three words reads row 1, column
    // 1, which is 2, random, 3.
    return kTable[height - 1][4 - count];
}

void Game1Layout::setTextPoints(const Rect& bounds, const std::array<std::string, 4>& words,
    const GameOptionsRec& options, const Game1Measurer& measurer, GameRandom& random, std::array<Point, 4>& points)
{
    const int n = options.numWordsToFlash;
    if (n < 2 || n > 4)
        return;
    std::array<double, 4> w {};
    for (std::size_t i = 0; i < w.size(); ++i)
        w[i] = measurer.width(words[i]);
    // The first word's height serves for all, so words on the same row get the same y.
    const double h = measurer.height(words[0]);
    const double g = measurer.width(" ");

    std::array<double, 4> x {};
    if (columnsOf(options.width, n, w, bounds.width, g, x)) {
        for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i)
            points[i].x = bounds.x + x[i];
    }
    const std::array<int, 4> rows = rowsOf(options.height, n);
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
        int row = rows[i];
        if (row == kNoRow)
            continue;
        // Only the middle one of three words, at heights 2 and 4, uses this draw, so other
        // settings take nothing from the generator. Calling again for the same item may give
        // another row.
        if (row == kRandomRow)
            row = (random.next() & 1) != 0 ? 3 : 2;
        // The rows divide the height into kRows + 1 equal steps, which keeps them off both edges,
        // and h / 2 goes from the row's line up to the text's top. With kRows at 5, a height of
        // 600 and h at 20, row 2 gives 190.
        points[i].y = bounds.y + row * bounds.height / (kRows + 1) - h / 2;
    }
}

Game1Layout::Line Game1Layout::startLine(const Rect& bounds, double percent)
{
    // The line shrinks from both ends towards the centre: 100 percent reaches kStartLineHalf to
    // each side, 50 percent half of that, and 0 leaves a single point.
    const double half = percent * kStartLineHalf / 100;
    const double cx = bounds.x + bounds.width / 2;
    const double cy = bounds.y + bounds.height / 2;
    return {{cx - half, cy}, {cx + half, cy}};
}
