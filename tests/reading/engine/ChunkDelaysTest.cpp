#include "reading/engine/ChunkDelays.h"

#include "reading/ChunkTestSupport.h"

#include <gtest/gtest.h>

namespace {

DelayRec delays()
{
    DelayRec d;
    d.longWordDelay = 200;
    d.wordLength = 8;
    d.sentenceDelay = 400;
    d.punctuationDelay = 250;
    d.beginningOfLineDelay = 500;
    d.beginningOfPageDelay = 700;
    d.minimumDelay = 300;
    return d;
}

enum Switch : unsigned {
    kLong = 1,
    kSentence = 2,
    kPunct = 4,
    kLine = 8,
    kPage = 16,
    kMinimum = 32,
};

struct DelayCase {
    const char* line;
    unsigned switches;
    std::int32_t mode;
    float x; // the margin starts at 50
    float y;
    std::int32_t expected;
};

const DelayCase kDelayCases[] = {
    {"abcdefghijklm ", kLong, 1, 90, 20, 200},
    {"abcdefg-hijklm ", kLong, 1, 90, 20, 200}, // a hyphen does not break a run
    {"abcdefg ", kLong, 1, 90, 20, 0}, {"abcd,efgh ", kLong | kPunct, 1, 90, 20, 250}, // a comma breaks a run
    {"abcdefghijklm ", kLong | kLine, 1, 50, 20, 200}, // the long word replaces the line start
    {"abcdefghijklm ", kLong | kLine | kMinimum, 1, 50, 20, 300}, {"ab ", kLine, 1, 50, 20, 500},
    {"ab ", kLine, 0, 50, 20, 0}, // never in Center Text
    {"ab ", kLine, 1, 51, 20, 0}, {"ab ", kLine | kPage, 1, 50, 0, 700}, {"ab ", kPage, 1, 50, 20, 0},
    {"ab. ", kSentence | kPunct, 1, 90, 20, 400}, {"ab; ", kSentence | kPunct, 1, 90, 20, 250},
    {"ab ", kMinimum, 0, 90, 20, 300}, {"abcdefghijklm. x, ", 0, 1, 50, 0, 0}, // all switches off
};

class Delays : public testing::TestWithParam<DelayCase> { };

TEST_P(Delays, FollowTheSwitchesInTheirOrder)
{
    const DelayCase& c = GetParam();
    DelayRec d = delays();
    d.bLongWordDelay = (c.switches & kLong) != 0;
    d.bSentenceDelay = (c.switches & kSentence) != 0;
    d.bPuctuationDelay = (c.switches & kPunct) != 0;
    d.bBeginningOfLineDelay = (c.switches & kLine) != 0;
    d.bBeginningOfPageDelay = (c.switches & kPage) != 0;
    d.bMinimumDelay = (c.switches & kMinimum) != 0;
    EXPECT_EQ(ChunkDelays::analyzeDelays(c.line, d, ChunkPlacement {c.mode, c.x, c.y, 50.0f}), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, Delays, testing::ValuesIn(kDelayCases));

TEST(ChunkDelay, ANegativeLineStartDelayCountsAsNone)
{
    DelayRec d = delays();
    d.beginningOfLineDelay = -40;
    d.bBeginningOfLineDelay = 1;
    EXPECT_EQ(ChunkDelays::analyzeDelays("ab", d, ChunkPlacement {1, 50, 20, 50}), 0);
}

TEST(ChunkDelay, AChunkGetsItsLargestLineDelayAndNoneWithTheSwitchesOff)
{
    ChunkRig rig;
    rig.mOptions.mOptions.font.margin = 105;
    rig.mOptions.mOptions.delay = delays();
    rig.mOptions.mOptions.delay.bPuctuationDelay = 1;
    rig.mOptions.mOptions.delay.bSentenceDelay = 1;
    rig.setMode(1, 2, 2);
    rig.load("abcd efgh ijk, mn. op");
    EXPECT_EQ(rig.next(true).delay, 400); // the sentence end of the second line
    rig.mOptions.mOptions.delay.bPuctuationDelay = 0;
    rig.mOptions.mOptions.delay.bSentenceDelay = 0;
    EXPECT_EQ(rig.next(true).delay, 0);
}

} // namespace
