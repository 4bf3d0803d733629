/*
 * Finds the corner of a flash text, either centred or from a random point that is then pushed back
 * within the view's limits.
 */
#include "games/flash/FlashPlacement.h"

#include "games/machine/GameRandom.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::int32_t kCentred = 1;

} // namespace

FlashPoint FlashPlacement::place(
    float viewWidth, float viewHeight, float textWidth, float textHeight, std::int32_t textPosition, GameRandom& random)
{
    const float w = std::trunc(std::max(viewWidth, 0.0f));
    const float h = std::trunc(std::max(viewHeight, 0.0f));
    if (textPosition == kCentred || w < 1 || h < 1)
        return {(w - textWidth) * 0.5f, (h - textHeight) * 0.5f};

    const auto width = static_cast<std::uint32_t>(w);
    const auto height = static_cast<std::uint32_t>(h);
    // For an 80 by 20 text in a 400 by 300 view, draws of 390 and 0 end at x 315 and y 2.
    float x = static_cast<float>(random.next() % width);
    float y = static_cast<float>(random.next() % height);
    y = std::max(2.0f, std::min(h - 1, y));
    if (x > w - (textWidth + 5))
        x = w - (textWidth + 5);
    // Applied last, so for a text nearly as high as the view this limit overrides the 2 point
    // floor.
    if (y > h - textHeight)
        y = h - textHeight;
    return {x, y};
}
