#pragma once

#include "core/files/TextEncoding.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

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

/// Removes one trailing blank; true when there was one.
bool removeTrailingBlanks(LineBuffer& s);
/// Appends one blank (when there is room); answers the length before.
std::int32_t addTrailingBlank(LineBuffer& s);
/// Appends bytes to a NUL-terminated buffer, as many as fit and never part of a character.
void appendBytes(LineBuffer& s, std::string_view bytes, TextEncoding encoding);
/// How many of the bytes fit in room without cutting a character.
std::size_t fittingBytes(std::string_view bytes, std::size_t room, TextEncoding encoding);

/// True for the display-mode options that move a highlight over a laid-out page (7 to 9).
inline constexpr bool isHighlightOption(std::int32_t modeOpt)
{
    return modeOpt >= 7 && modeOpt <= 9;
}
