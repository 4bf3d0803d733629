/*
 * Checks routines that classify the eight bytes of a 64-bit word at once, by comparing them with
 * plain tests on single bytes. A result marks a lane by that lane's top bit, 0x80, and lane 0 is
 * the lowest byte. The first test tries each byte value in each lane, and the second counts lanes
 * from such marks.
 */
#include "core/files/ByteLanes.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// A word with the byte b in lane `at` and the bytes that border the classes everywhere else,
// so that a carry from one lane into the next would show.
std::uint64_t wordWith(unsigned char b, unsigned at, unsigned char filler)
{
    // The product copies the filler into all lanes, 0x20 giving 0x2020202020202020. Lane `at` is
    // then cleared, as an OR alone would mix b with the filler.
    std::uint64_t word = bytelanes::kEachLane * filler;
    word &= ~(std::uint64_t {0xFF} << (8 * at));
    return word | (std::uint64_t {b} << (8 * at));
}

std::uint64_t laneBit(unsigned at)
{
    return std::uint64_t {0x80} << (8 * at);
}

} // namespace

TEST(ByteLanes, ClassesHoldForEveryByteInEveryLane)
{
    for (const unsigned char filler : {0x00, 0x1F, 0x20, 0x21, 0x7F, 0x80, 0xFE, 0xFF}) {
        for (unsigned at = 0; at < 8; ++at) {
            for (int value = 0; value < 256; ++value) {
                const auto b = static_cast<unsigned char>(value);
                const std::uint64_t word = wordWith(b, at, filler);
                const std::uint64_t mine = laneBit(at);
                // The marks of the other seven lanes, which must depend on the filler alone.
                const std::uint64_t rest = ~mine & bytelanes::kHighBits;
                auto expect = [&](std::uint64_t got, bool forByte, bool forFiller, const char* what) {
                    EXPECT_EQ(got & mine, forByte ? mine : 0) << what << " of " << value << " in lane " << at;
                    EXPECT_EQ(got & rest, forFiller ? rest : 0)
                        << what << " beside " << value << " in lane " << at << ", filler " << int {filler};
                };
                expect(bytelanes::lanesBelow32(word), b < 32, filler < 32, "below 32");
                expect(bytelanes::lanesOf255(word), b == 255, filler == 255, "255");
                expect(bytelanes::lanesAbove32(word), b > 32, filler > 32, "above 32");
                expect(bytelanes::lanesEqual(word, ' '), b == ' ', filler == ' ', "blank");
            }
        }
    }
}

TEST(ByteLanes, CountsLanesFromEitherEnd)
{
    // No mark answers 8, one past the last lane, from either end.
    EXPECT_EQ(bytelanes::lanesAboveLast(0), 8u);
    EXPECT_EQ(bytelanes::firstLane(0), 8u);
    for (unsigned at = 0; at < 8; ++at) {
        // Only the highest mark matters here: lane 2 leaves 5 lanes above it, with or without a
        // mark in lane 0. firstLane takes the lowest mark, so there the extra one is in lane 7.
        EXPECT_EQ(bytelanes::lanesAboveLast(laneBit(at)), 7 - at) << at;
        EXPECT_EQ(bytelanes::lanesAboveLast(laneBit(at) | laneBit(0)), 7 - at) << at;
        EXPECT_EQ(bytelanes::firstLane(laneBit(at) | laneBit(7)), at) << at;
    }
}
