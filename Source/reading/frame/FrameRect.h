#pragma once

#include <cstdint>

/// A rectangle in whole points, its origin at the top left and y growing downward, as the
/// desktop places windows on the screen.
struct FrameRect {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;

    bool operator==(const FrameRect&) const = default;
};
