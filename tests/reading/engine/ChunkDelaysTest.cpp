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
    {"abcdefg ", kLong, 1, 90, 20, 0},
    {"abcd,efgh ", kLong | kPunct, 1, 90, 20, 250}, // a comma breaks a run
    {"abcdefghijklm ", kLong | kLine, 1, 50, 20, 200}, // the long word replaces the line start
    {"abcdefghijklm ", kLong | kLine | kMinimum, 1, 50, 20, 300},
    {"ab ", kLine, 1, 50, 20, 500},
    {"ab ", kLine, 0, 50, 20, 0}, // never in Center Text
    {"ab ", kLine, 1, 51, 20, 0},
    {"ab ", kLine | kPage, 1, 50, 0, 700},
    {"ab ", kPage, 1, 50, 20, 0},
    {"ab. ", kSentence | kPunct, 1, 90, 20, 400},
    {"ab; ", kSentence | kPunct, 1, 90, 20, 250},
    {"ab ", kMinimum, 0, 90, 20, 300},
    {"abcdefghijklm. x, ", 0, 1, 50, 0, 0}, // all switches off
    // The top-left corner of the column begins a page in every mode that lays chunks from the
    // left edge; a centred chunk has no such corner, even where its left edge meets the margin.
    {"ab ", kPage, 1, 50, 0, 700},
    {"ab ", kPage, 2, 50, 0, 700},
    {"ab ", kPage, 3, 50, 0, 700},
    {"ab ", kPage, 4, 50, 0, 700},
    {"ab ", kPage, 0, 50, 0, 0},
    {"ab ", kLine | kPage, 0, 50, 0, 0},
    {"ab ", kPage | kMinimum, 0, 50, 0, 300},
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

struct CornerCase {
    const char* name;
    std::int32_t mode;
    std::int32_t firstDelay;
    std::int32_t secondDelay;
};

class PageDelay : public testing::TestWithParam<CornerCase> { };

// Through the real layout: a sentence that fills the view is laid out from the top-left corner
// in Center Text as in Upper Left, and only Upper Left, whose chunks all begin there, takes
// the page delay.
TEST_P(PageDelay, GoesToChunksLaidFromTheColumnsTopLeftCorner)
{
    const CornerCase& c = GetParam();
    ChunkRig rig(ViewBounds {0, 0, 400, 313}); // room for 15 lines to the point
    rig.mOptions.mOptions.delay = delays();
    rig.mOptions.mOptions.delay.bBeginningOfPageDelay = 1;
    rig.setMode(c.mode, 3, 1);
    std::string text;
    for (int i = 0; i < 400; ++i)
        text += "ab ";
    rig.load(text + "cd. ef gh.");
    const ChunkResult filling = rig.next(true);
    ASSERT_GT(filling.lines.size(), 2U);
    EXPECT_EQ(rig.mModel.m_sX, rig.mModel.marginStart());
    EXPECT_EQ(rig.mModel.m_sY, 0.0f);
    EXPECT_EQ(filling.delay, c.firstDelay);
    while (rig.mModel.current() < static_cast<TextOffset>(text.size()))
        ASSERT_GT(rig.next().words, 0);
    const ChunkResult shortOne = rig.next();
    ASSERT_EQ(shortOne.lines, std::vector<std::string> {"ef gh. "});
    EXPECT_EQ(shortOne.delay, c.secondDelay);
}

INSTANTIATE_TEST_SUITE_P(Modes, PageDelay,
    testing::Values(CornerCase {"CenterText", 0, 0, 0}, CornerCase {"UpperLeft", 1, 700, 700}),
    [](const testing::TestParamInfo<CornerCase>& info) { return std::string(info.param.name); });

} // namespace
