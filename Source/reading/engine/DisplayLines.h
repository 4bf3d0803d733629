#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

/// The fixed areas a chunk is held in: at most kMaxDisplayLines lines of at most
/// kLineBufferSize - 1 bytes, each NUL-terminated. A word read for layout fits the same area.
inline constexpr int kMaxDisplayLines = 80;
inline constexpr std::size_t kLineBufferSize = 512;

using LineBuffer = std::array<char, kLineBufferSize>;
using DisplayLines = std::array<LineBuffer, kMaxDisplayLines>;

/// The most bytes a line holds before its terminator.
inline constexpr std::size_t kLineCapacity = kLineBufferSize - 1;

/// The length of a line's text (it always ends within the buffer).
inline std::size_t lineLength(const LineBuffer& line)
{
    return strnlen(line.data(), kLineCapacity);
}

/// True for the display-mode options that move a highlight over a laid-out page (7 to 9).
inline constexpr bool isHighlightOption(std::int32_t modeOpt)
{
    return modeOpt >= 7 && modeOpt <= 9;
}
