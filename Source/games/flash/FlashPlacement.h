#pragma once

#include <cstdint>

class GameRandom;

/// Where a flash text is drawn: the bottom-left corner of the text, in coordinates that grow
/// to the right and upward from the view's bottom-left corner.
struct FlashPoint {
    float x = 0;
    float y = 0;

    bool operator==(const FlashPoint&) const = default;
};

/// Places the flash of games 3 and 4 in their view.
class FlashPlacement final {
public:
    FlashPlacement() = delete;

    /// The view's size is cut to whole points; the text's size is as measured. Position 1
    /// centres the text; any other takes a random place (two numbers of the generator),
    /// kept 2 points above the bottom, below the top and 5 points off the right edge (a
    /// text larger than the view starts outside it on the left or bottom). A view with no
    /// width or no height has no random place: the text is centred there.
    static FlashPoint place(float viewWidth, float viewHeight, float textWidth, float textHeight,
        std::int32_t textPosition, GameRandom& random);
};
