/*
 * Flows the tokens into lines and pages and stores each one's rectangle and page in its record,
 * where hitTest later looks them up. Layout therefore has to run before a hit test, and again when
 * the bounds or the font change. The rectangles have y growing upwards, while lines are counted
 * down from the top.
 */
#include "games/scan/ScanPageLayout.h"

#include "games/scan/ScanTextMeasurer.h"
#include "games/scan/ScanTokens.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Drops the fraction. The cap and the finite check matter because converting a float outside the
// range of int is undefined.
int wholeUnits(float value)
{
    if (!std::isfinite(value) || value <= 0.0f)
        return 0;
    return static_cast<int>(std::min(value, static_cast<float>(std::numeric_limits<int>::max() / 2)));
}

} // namespace

int ScanPageLayout::lineHeight(const ScanTextMeasurer& measurer)
{
    // A font that measures no height must not make a page of endless lines.
    return std::max(1, wholeUnits(measurer.textHeight(platform::MacRomanText(kLineSample))));
}

int ScanPageLayout::linesPerPage(const ScanTextMeasurer& measurer)
{
    // lineHeight is at least 1, so the division holds, and bounds smaller than the margins still
    // give one line.
    const int usableHeight = wholeUnits(measurer.boundsHeight() - 2 * kMargin);
    return std::max(1, usableHeight / lineHeight(measurer));
}

std::int16_t ScanPageLayout::mapWordsToScreen(std::vector<GameWordRec>& words, const ScanTextMeasurer& measurer)
{
    if (words.empty())
        return 1;
    const float left = measurer.boundsX();
    const float width = measurer.boundsWidth();
    const float height = measurer.boundsHeight();
    const int lineH = lineHeight(measurer);
    const int lines = linesPerPage(measurer);
    const float rightLimit = std::trunc(width - 2 * kMargin);

    float x = kMargin;
    int line = 1;
    int offset = kMargin;
    int page = 1;
    auto newLine = [&] {
        ++line;
        if (line > lines) {
            // Held at the 16-bit maximum so that the casts to the record's page cannot wrap.
            page = std::min(page + 1, static_cast<int>(std::numeric_limits<std::int16_t>::max()));
            line = 1;
            offset = kMargin;
        } else {
            offset += lineH;
        }
        x = kMargin;
    };

    for (GameWordRec& word : words) {
        if (ScanTokens::isLineEnd(word)) {
            // A line end takes no room and gets page 0, yet still moves down a line, so two in a
            // row leave a blank one.
            std::fill(std::begin(word.wordRect), std::end(word.wordRect), 0.0f);
            word.page = 0;
            newLine();
            continue;
        }
        const float w = std::max(0.0f, measurer.textWidth(word.wordText()));
        // Tested once per token: one wider than the line is placed at the margin and runs past the
        // limit.
        if (x + w > rightLimit)
            newLine();
        const float top = height - static_cast<float>(offset);
        word.wordRect[0] = left + x;
        word.wordRect[1] = top - static_cast<float>(lineH);
        word.wordRect[2] = left + x + w;
        word.wordRect[3] = top;
        word.page = static_cast<std::int16_t>(page);
        // With its fraction dropped, x may lie just inside this rectangle; hitTest then answers
        // the earlier token.
        x = std::trunc(x + w);
    }
    return static_cast<std::int16_t>(page);
}

int ScanPageLayout::hitTest(const std::vector<GameWordRec>& words, std::int16_t page, float x, float y)
{
    for (std::size_t i = 0; i < words.size(); ++i) {
        const GameWordRec& word = words[i];
        if (word.page != page || ScanTokens::isLineEnd(word))
            continue;
        // Left and bottom edges count as inside, right and top do not, so a point on the border of
        // two lines hits the upper one.
        if (word.wordRect[0] <= x && x < word.wordRect[2] && word.wordRect[1] <= y && y < word.wordRect[3])
            return static_cast<int>(i);
    }
    return -1;
}
