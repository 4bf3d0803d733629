#pragma once

#include <array>
#include <cstddef>

/// The fixed areas a chunk is held in: at most kMaxDisplayLines lines of at most
/// kLineBufferSize - 1 bytes, each NUL-terminated. A word read for layout fits the same area.
inline constexpr int kMaxDisplayLines = 80;
inline constexpr std::size_t kLineBufferSize = 512;

using LineBuffer = std::array<char, kLineBufferSize>;
using DisplayLines = std::array<LineBuffer, kMaxDisplayLines>;
