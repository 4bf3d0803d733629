/*
 * Cuts one short text with a row of mode and option pairs and compares each chunk's lines and
 * counts with a table worked out by hand. Each row becomes a test of its own that loads the text
 * into a fresh rig and reads it to the end. The lines are compared exactly, blanks included, so
 * the table also fixes where a chunk keeps or drops the blank at its edge.
 */
#include "reading/ChunkTestSupport.h"

#include <gtest/gtest.h>

namespace {

struct ExpectedChunk {
    std::vector<std::string> lines;
    // A sentence end counts as a punctuation too, so "place. " has one of each. Over a whole row
    // the words add up to 12, the sentences to 2 and the punctuations to 4, which is a quick check
    // for a new row. Flashes are 1 for every chunk in modes 0 and 1, but just for the first chunk
    // in modes 2, 3 and 4.
    std::vector<int> counts; // words, sentences, flashes, punctuations, newlines, displayLines
};

struct PairCase {
    const char* name;
    std::int32_t mode;
    std::int32_t modeOpt;
    std::int32_t count;
    bool remainder;
    std::vector<ExpectedChunk> chunks;
};

// "Mira kept her place. The lamp, low and warm;" and "she read on." on two lines, in a
// column of 145 points from 125, ten points a character, 14 lines of 20 points.
const char kFixture[] = "Mira kept her place. The lamp, low and warm;\rshe read on.";

// At ten points a character 14 characters fit in the 145 points: "Mira kept her" takes 130 and
// "place." goes to the next line. "warm; she read " has 15 with its last blank and still stays on
// one line, as that blank does not count. In mode 1 a count of words runs on over a line end, as
// in "warm; she "; in modes 3 and 4 it stops at the end of the display line, which leaves " her"
// alone at a count of 2.
const PairCase kPairs[] = {
    {"CenterPhrasesByLineEnds", 0, 4, 1, false,
        {{{"Mira kept her ", "place. The ", "lamp, low and ", "warm; "}, {9, 1, 1, 3, 1, 0}},
            {{"she read on. "}, {3, 1, 1, 1, 0, 0}}}},
    {"CenterPhrasesByPunctuation", 0, 5, 1, false,
        {{{"Mira kept her ", "place. "}, {4, 1, 1, 1, 0, 0}}, {{"The lamp, "}, {2, 0, 1, 1, 0, 0}},
            {{"low and warm; "}, {3, 0, 1, 1, 1, 0}}, {{"she read on. "}, {3, 1, 1, 1, 0, 0}}}},
    {"UpperLeftWordsWithRemainder", 1, 0, 2, true,
        {{{"Mira kept "}, {2, 0, 1, 0, 0, 0}}, {{"her place. "}, {2, 1, 1, 1, 0, 0}},
            {{"The lamp, "}, {2, 0, 1, 1, 0, 0}}, {{"low and "}, {2, 0, 1, 0, 0, 0}},
            {{"warm; she "}, {2, 0, 1, 1, 1, 0}}, {{"read on. "}, {2, 1, 1, 1, 0, 0}}}},
    {"UpperLeftWholeLinesWithRemainder", 1, 2, 2, true,
        {{{"Mira kept her ", "place. The "}, {5, 1, 1, 1, 0, 0}},
            {{"lamp, low and ", "warm; she read "}, {6, 0, 1, 2, 1, 0}}, {{"on. "}, {1, 1, 1, 1, 0, 0}}}},
    {"EyeTrainerFixations", 2, 1, 3, false,
        {{{"Mira "}, {1, 0, 1, 0, 0, 0}}, {{"kept "}, {1, 0, 0, 0, 0, 0}}, {{"her "}, {1, 0, 0, 0, 0, 0}},
            {{"place. "}, {1, 1, 0, 1, 0, 0}}, {{"The "}, {1, 0, 0, 0, 0, 0}}, {{"lamp, "}, {1, 0, 0, 1, 0, 0}},
            {{"low "}, {1, 0, 0, 0, 0, 0}}, {{"and "}, {1, 0, 0, 0, 0, 0}}, {{"warm; "}, {1, 0, 0, 1, 1, 0}},
            {{"she "}, {1, 0, 0, 0, 0, 0}}, {{"read"}, {1, 0, 0, 0, 0, 0}}, {{"on. "}, {1, 1, 0, 1, 0, 0}}}},
    {"EyeTrainerWholeLinesWithRemainder", 2, 2, 2, true,
        {{{"Mira kept her ", "place. The "}, {5, 1, 1, 1, 0, 0}},
            {{"lamp, low and ", "warm; she read "}, {6, 0, 0, 2, 1, 0}}, {{"on. "}, {1, 1, 0, 1, 0, 0}}}},
    {"UnformattedHighlightWords", 3, 7, 2, false,
        {{{"Mira kept"}, {2, 0, 1, 0, 0, 1}}, {{" her"}, {1, 0, 0, 0, 0, 0}}, {{"place. The"}, {2, 1, 0, 1, 0, 1}},
            {{"lamp, low"}, {2, 0, 0, 1, 0, 1}}, {{" and"}, {1, 0, 0, 0, 0, 0}}, {{"warm; she"}, {2, 0, 0, 1, 0, 1}},
            {{" read"}, {1, 0, 0, 0, 0, 0}}, {{"on."}, {1, 1, 0, 1, 0, 1}}}},
    {"UnformattedHighlightFixations", 3, 8, 3, false,
        {{{"Mira"}, {1, 0, 1, 0, 0, 1}}, {{" kept"}, {1, 0, 0, 0, 0, 0}}, {{" her"}, {1, 0, 0, 0, 0, 0}},
            {{"place."}, {1, 1, 0, 1, 0, 1}}, {{" The"}, {1, 0, 0, 0, 0, 0}}, {{"lamp,"}, {1, 0, 0, 1, 0, 1}},
            {{" low"}, {1, 0, 0, 0, 0, 0}}, {{" and"}, {1, 0, 0, 0, 0, 0}}, {{"warm;"}, {1, 0, 0, 1, 0, 1}},
            {{" she"}, {1, 0, 0, 0, 0, 0}}, {{" read"}, {1, 0, 0, 0, 0, 0}}, {{"on."}, {1, 1, 0, 1, 0, 1}}}},
    {"UnformattedHighlightLinesWithRemainder", 3, 9, 1, true,
        {{{"Mira kept her"}, {3, 0, 1, 0, 0, 1}}, {{"place. The"}, {2, 1, 0, 1, 0, 1}},
            {{"lamp, low and"}, {3, 0, 0, 1, 0, 1}}, {{"warm; she read"}, {3, 0, 0, 1, 0, 1}},
            {{"on."}, {1, 1, 0, 1, 0, 1}}}},
    {"FormattedHighlightWordsWithRemainder", 4, 7, 3, true,
        {{{"Mira kept her"}, {3, 0, 1, 0, 0, 1}}, {{"place. The"}, {2, 1, 0, 1, 0, 1}},
            {{"lamp, low and"}, {3, 0, 0, 1, 0, 1}}, {{"warm;"}, {1, 0, 0, 1, 0, 1}},
            {{"she read on."}, {3, 1, 0, 1, 0, 0}}}},
    {"FormattedHighlightFixations", 4, 8, 2, false,
        {{{"Mira kept"}, {2, 0, 1, 0, 0, 1}}, {{" her"}, {1, 0, 0, 0, 0, 0}}, {{"place."}, {1, 1, 0, 1, 0, 1}},
            {{" The"}, {1, 0, 0, 0, 0, 0}}, {{"lamp,"}, {1, 0, 0, 1, 0, 1}}, {{" low and"}, {2, 0, 0, 0, 0, 0}},
            {{"warm;"}, {1, 0, 0, 1, 0, 1}}, {{"she read"}, {2, 0, 0, 0, 0, 0}}, {{" on."}, {1, 1, 0, 1, 0, 0}}}},
    {"FormattedHighlightLines", 4, 9, 2, false,
        {{{"Mira kept her", "place. The"}, {5, 1, 1, 1, 0, 1}}, {{"lamp, low and", "warm;"}, {4, 0, 0, 2, 0, 1}},
            {{"she read on."}, {3, 1, 0, 1, 0, 0}}}},
    {"FormattedPage", 4, 6, 1, false,
        {{{"Mira kept her ", "place. The ", "lamp, low and ", "warm;", "she read on."}, {12, 2, 1, 4, 1, 0}}}},
};

class EveryPair : public testing::TestWithParam<PairCase> { };

TEST_P(EveryPair, CutsTheFixtureWithItsCounts)
{
    const PairCase& c = GetParam();
    ChunkRig rig;
    // Gives the column the table is worked out for; another margin would move the line breaks and
    // with them most rows.
    rig.mOptions.mOptions.font.margin = 150;
    rig.setMode(c.mode, c.modeOpt, c.count, c.remainder);
    rig.load(kFixture);
    const std::vector<ChunkResult> chunks = rig.all();
    // Has to stop the test on a mismatch, because the loop below uses one index for both lists.
    ASSERT_EQ(chunks.size(), c.chunks.size());
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        SCOPED_TRACE(i);
        const BurstCounts& n = chunks[i].counts;
        EXPECT_EQ(chunks[i].lines, c.chunks[i].lines);
        // The order here must be that of the counts in the table, since the values are matched by
        // position alone.
        EXPECT_EQ((std::vector<int> {n.words, n.sentences, n.flashes, n.punctuations, n.newlines, n.displayLines}),
            c.chunks[i].counts);
        // The number the cut returns and the one in its counts have to agree.
        EXPECT_EQ(chunks[i].words, n.words);
    }
    EXPECT_TRUE(rig.mModel.endOfText());
}

// The row's name becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Options, EveryPair, testing::ValuesIn(kPairs),
    [](const testing::TestParamInfo<PairCase>& info) { return std::string(info.param.name); });

} // namespace
