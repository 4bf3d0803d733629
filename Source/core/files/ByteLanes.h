#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

/// Eight bytes of a text looked at together, as one 64-bit word: lets the text passes go over
/// the long stretches of plain words without a branch a byte. A lane is one byte of the word;
/// a lane mask holds the high bit of each lane that answers yes and nothing else. Lane 0 is the
/// byte at the lowest address (the words are read little-endian on every host).
namespace bytelanes {

inline constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
inline constexpr std::uint64_t kLowBits = 0x7F7F7F7F7F7F7F7Full;
inline constexpr std::uint64_t kEachLane = 0x0101010101010101ull;

/// The eight bytes at p.
inline std::uint64_t load(const char* p)
{
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    if constexpr (std::endian::native == std::endian::big)
        word = __builtin_bswap64(word);
    return word;
}

/// Writes the eight bytes of a word loaded by load at p.
inline void store(char* p, std::uint64_t word)
{
    if constexpr (std::endian::native == std::endian::big)
        word = __builtin_bswap64(word);
    std::memcpy(p, &word, sizeof word);
}

/// The lanes that are zero. Exact: no carry runs from one lane into the next.
constexpr std::uint64_t zeroLanes(std::uint64_t word)
{
    return ~(((word & kLowBits) + kLowBits) | word) & kHighBits;
}

/// The lanes equal to the byte b.
constexpr std::uint64_t lanesEqual(std::uint64_t word, unsigned char b)
{
    return zeroLanes(word ^ (kEachLane * b));
}

/// The lanes of 33 or more: below 128 adding 95 reaches the high bit from 33 on; from 128 on
/// the high bit is there already.
constexpr std::uint64_t lanesAbove32(std::uint64_t word)
{
    return (((word & kLowBits) + kEachLane * 0x5F) | word) & kHighBits;
}

/// The lanes below 32: below 128 adding 96 reaches the high bit from 32 on; from 128 on the
/// high bit is there already.
constexpr std::uint64_t lanesBelow32(std::uint64_t word)
{
    return ~(((word & kLowBits) + kEachLane * 0x60) | word) & kHighBits;
}

/// The lanes of 255: only seven low bits all set carry into the high bit, which must be set.
constexpr std::uint64_t lanesOf255(std::uint64_t word)
{
    return ((word & kLowBits) + kEachLane) & word & kHighBits;
}

/// How many lanes are in the mask (a sum of the lanes' ones, no bit-count instruction needed).
constexpr unsigned lanesIn(std::uint64_t mask)
{
    return static_cast<unsigned>(((mask >> 7) * kEachLane) >> 56);
}

/// The index (0 to 7) of the lowest lane in a non-empty mask; 8 for an empty one.
constexpr unsigned firstLane(std::uint64_t mask)
{
    return static_cast<unsigned>(std::countr_zero(mask)) / 8;
}

/// How many lanes lie above the highest lane in the mask; 8 for an empty one.
constexpr unsigned lanesAboveLast(std::uint64_t mask)
{
    return static_cast<unsigned>(std::countl_zero(mask)) / 8;
}

/// How many lanes at the top of the word (lane 7 downwards) are in the mask, without a gap.
constexpr unsigned topLanesIn(std::uint64_t mask)
{
    return static_cast<unsigned>(std::countl_zero(~mask & kHighBits)) / 8;
}

} // namespace bytelanes
