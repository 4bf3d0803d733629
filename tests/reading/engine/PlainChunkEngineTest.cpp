/*
 * Cuts short texts into chunks through a ChunkRig and compares the display lines, word counts and
 * burst counts, and in places the model's position and zone. A table holds one plain cut a row;
 * the tests after it take up the end of the text, words given back, page limits and the room left
 * in Eye Trainer. Chunks are read in order with next, where true asks for a fresh layout, and a
 * chunk of no words means the end of the text.
 */
#include "reading/ChunkTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

struct CutCase {
    const char* name;
    const char* text;
    std::int32_t mode;
    std::int32_t modeOpt;
    std::int32_t count;
    bool remainder;
    std::int32_t margin;
    std::vector<Lines> chunks; // the display lines of each chunk, in order
};

// The view is 400 x 300 points: a column of margin - 5 points from (400 - margin) / 2, ten
// points a character, 14 lines of 20 points.
const CutCase kCases[] = {
    {"CenterThreeWords", "aa bb cc dd", 0, 0, 3, false, 300, {{"aa bb cc "}, {"dd "}}},
    {"CenterTwoWholeLines", "abcd efgh ijkl mnop qrst", 0, 2, 2, false, 125, {{"abcd efgh ", "ijkl mnop "}, {"qrst "}}},
    {"UpperLeftSentence", "A. Bob ran far. Cy.", 1, 3, 1, false, 300, {{"A. "}, {"Bob ran far. "}, {"Cy. "}}},
    {"TwoSentencesAChunk", "A. Bob ran far. Cy.", 1, 3, 2, false, 300, {{"A. Bob ran far. "}, {"Cy. "}}},
    {"PhrasesByLineEnds", "one two\rthree four\rfive", 0, 4, 1, false, 300, {{"one two "}, {"three four "}, {"five "}}},
    {"PhrasesByPunctuation", "a, b; c.", 1, 5, 2, false, 300, {{"a, b; "}, {"c. "}}},
    {"SeparatorsBecomeOneBlank", "aa \t bb\r\rcc", 1, 0, 3, false, 300, {{"aa bb cc "}}},
    {"WideWordAloneOnItsLine", "ab abcdefghijklmnopqrstuvwxyz cd", 1, 2, 1, false, 105,
        {{"ab "}, {"abcdefghijklmnopqrstuvwxyz "}, {"cd "}}},
    {"WordGivenBackStartsTheNextLine", "abcd efgh ijkl", 1, 2, 1, false, 105, {{"abcd efgh "}, {"ijkl "}}},
    {"PageNoHighlighting", "abcd efgh ijkl", 3, 6, 1, false, 105, {{"abcd efgh ", "ijkl "}}},
    {"FormattedPageKeepsTheTextsShape", "ab\r\rcd\tef  gh", 4, 6, 1, false, 300, {{"ab", "", "cd     ef  gh"}}},
    {"EyeTrainerWordsThatFit", "abcd efgh ijkl mnop", 2, 0, 2, false, 300, {{"abcd efgh "}, {"ijkl mnop "}}},
};

class PlainCuts : public testing::TestWithParam<CutCase> { };

// The chunk count is asserted first because the loop indexes the expected list. Words are counted
// in the expected lines, independently of the model. In WordGivenBackStartsTheNextLine a margin of
// 105 leaves 100 points: "abcd efgh" takes 90, "ijkl" would end at 140 and opens the next chunk.
TEST_P(PlainCuts, CutsTheTextIntoItsChunks)
{
    const CutCase& c = GetParam();
    ChunkRig rig;
    rig.mOptions.mOptions.font.margin = c.margin;
    rig.setMode(c.mode, c.modeOpt, c.count, c.remainder);
    rig.load(c.text);
    const std::vector<ChunkResult> chunks = rig.all();
    ASSERT_EQ(chunks.size(), c.chunks.size());
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(chunks[i].lines, c.chunks[i]);
        std::size_t words = 0;
        for (const std::string& line : c.chunks[i])
            words += wordsOf(line).size();
        EXPECT_EQ(chunks[i].words, static_cast<std::int32_t>(words));
        EXPECT_EQ(chunks[i].counts.words, chunks[i].words);
    }
    EXPECT_TRUE(rig.mModel.endOfText());
}

INSTANTIATE_TEST_SUITE_P(Options, PlainCuts, testing::ValuesIn(kCases),
    [](const testing::TestParamInfo<CutCase>& info) { return std::string(info.param.name); });

TEST(PlainChunks, ThreeWordsThenTheLastOneClosingASentenceThenTheEnd)
{
    ChunkRig rig;
    rig.setMode(0, 0, 3);
    rig.load("aa bb cc dd");
    const ChunkResult first = rig.next(true);
    EXPECT_EQ(first.words, 3);
    EXPECT_EQ(first.counts.sentences, 0);
    EXPECT_EQ(first.letters, 6);
    const ChunkResult second = rig.next();
    EXPECT_EQ(second.words, 1);
    EXPECT_EQ(second.counts.sentences, 1); // the end of the text closes a sentence
    const ChunkResult end = rig.next();
    EXPECT_EQ(end.words, 0);
    EXPECT_EQ(end.counts, BurstCounts {});
}

// The fresh layout puts "cc " back on display, but the word count stays 0, so a caller that adds
// up words does not count it twice.
TEST(PlainChunks, AtTheEndARedrawShowsTheLastWordAgainAndStillAnswersTheEnd)
{
    ChunkRig rig;
    rig.setMode(1, 0, 2);
    rig.load("aa bb cc");
    rig.all();
    ASSERT_TRUE(rig.mModel.endOfText());
    const ChunkResult again = rig.next(true);
    EXPECT_EQ(again.words, 0);
    EXPECT_EQ(again.lines, Lines {"cc "});
}

// "Cy." ends both with a mark and with the text, and still counts as one sentence.
TEST(PlainChunks, EachSentenceCountsItsEndAndItsMark)
{
    ChunkRig rig;
    rig.setMode(1, 3, 1);
    rig.load("A. Bob ran far. Cy.");
    const std::vector<ChunkResult> chunks = rig.all();
    ASSERT_EQ(chunks.size(), 3u);
    for (const ChunkResult& c : chunks) {
        EXPECT_EQ(c.counts.sentences, 1);
        EXPECT_EQ(c.counts.punctuations, 1);
    }
    EXPECT_EQ(chunks[1].words, 3);
}

// "ijk." has to be read before it proves too wide, 90 + 50 = 140 of 100 points. Its sentence and
// line end must leave the first chunk's counts with it, or both chunks would count them. The
// second chunk's other sentence is closed by the end of the text.
TEST(PlainChunks, AWordGivenBackTakesItsSentenceAndLineEndCountsWithIt)
{
    ChunkRig rig;
    rig.mOptions.mOptions.font.margin = 105; // 100 points: "abcd efgh " and no more
    rig.setMode(1, 2, 1);
    rig.load("abcd efgh ijk.\rmn");
    const ChunkResult first = rig.next(true);
    EXPECT_EQ(first.words, 2);
    EXPECT_EQ(first.counts.sentences, 0);
    EXPECT_EQ(first.counts.newlines, 0);
    const ChunkResult second = rig.next();
    EXPECT_EQ(second.lines, Lines {"ijk. mn "});
    EXPECT_EQ(second.counts.sentences, 2);
    EXPECT_EQ(second.counts.newlines, 1);
}

// The phrase runs on for 41 words to its line end, but the chunk stops at the page: 14 lines of
// two words make 28.
TEST(PlainChunks, PhrasesByLineEndsFillLinesUpToAPageWithoutLineEnds)
{
    ChunkRig rig;
    rig.mOptions.mOptions.font.margin = 105;
    rig.setMode(1, 4, 1);
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "abcd ";
    text += "end\rnext";
    rig.load(text);
    const ChunkResult first = rig.next(true);
    EXPECT_EQ(first.lines.size(), 14u); // a page of 14 lines, two words each
    EXPECT_EQ(first.words, 28);
}

// The remainder is taken when fewer than two chunks fit. With three words a chunk, five are less
// than six, so one chunk takes them; seven leave room for two chunks, so it takes three. Counting
// the words beforehand leaves the cursor at 0.
TEST(PlainChunks, EyeTrainerWithTheRemainderTakesWhatFitsWhenLessThanTwoChunksRemain)
{
    struct Case {
        std::int32_t margin;
        bool remainder;
        std::int32_t words;
    };
    // "abcd" is 40 points and a blank 10: five fit 245 points, seven 345.
    for (const Case c : {Case {250, true, 5}, Case {350, true, 3}, Case {250, false, 3}}) {
        ChunkRig rig;
        rig.mOptions.mOptions.font.margin = c.margin;
        rig.setMode(2, 0, 3, c.remainder);
        rig.load("abcd abcd abcd abcd abcd abcd abcd abcd abcd abcd");
        EXPECT_EQ(rig.mModel.calculateWordsForSpace(), c.margin == 250 ? 5 : 7);
        EXPECT_EQ(rig.mModel.current(), 0);
        EXPECT_EQ(rig.next().words, c.words) << c.margin << " " << c.remainder;
    }
}

// The usable 107 points hold five lines, fewer than two chunks of three, so the first chunk takes
// five. The text is long enough that the view sets the limit.
TEST(PlainChunks, EyeTrainerWholeLinesWithTheRemainderTakeAllLinesLeft)
{
    ChunkRig rig(ViewBounds {0, 0, 400, 120}); // 5 lines
    rig.setMode(2, 2, 3, true);
    std::string text;
    for (int i = 0; i < 100; ++i)
        text += "abcd ";
    rig.load(text);
    const ChunkResult first = rig.next();
    EXPECT_EQ(first.lines.size(), 5u);
    EXPECT_EQ(rig.mModel.m_nLines, 5);
}

// Four previous lines at y = 60 are set by hand. From the top they leave 107 - 80 = 27 points, one
// line, so the chunk gets one of its two lines: six words, 290 points wide.
TEST(PlainChunks, EyeTrainerRunPastTheBottomStartsANewPage)
{
    ChunkRig rig(ViewBounds {0, 0, 400, 120});
    rig.setMode(2, 2, 2);
    std::string text;
    for (int i = 0; i < 200; ++i)
        text += "abcd ";
    rig.load(text);
    rig.mModel.m_nLines = 4;
    rig.mModel.m_sY = 60.0f; // 107 - (60 + 80) leaves fewer than none
    const ChunkResult chunk = rig.next();
    // Back at the top, where the previous chunk's four lines leave room for one.
    EXPECT_EQ(chunk.words, 6);
    EXPECT_EQ(chunk.lines.size(), 1u);
    EXPECT_FLOAT_EQ(rig.mModel.m_sY, 0.0f);
}

// Two zones share 295 points, 147.5 each. After the third word the chunk is 150 wide with its
// blank, and the second starts there. m_fixation names the zone the next chunk takes, so it is
// back at 1 after the last zone.
TEST(PlainChunks, FixationsFillTheirZoneAndStartAgainAtTheFirst)
{
    ChunkRig rig;
    rig.setMode(2, 1, 2);
    rig.load("abcd abcd abcd abcd abcd abcd abcd abcd abcd abcd");
    const ChunkResult first = rig.next();
    EXPECT_EQ(first.lines, Lines {"abcd abcd abcd "}); // a fourth would lie mostly past 147.5
    EXPECT_EQ(rig.mModel.m_fixation, 2);
    const ChunkResult second = rig.next();
    EXPECT_EQ(second.lines, Lines {"abcd abcd abcd"}); // the last zone ends without a blank
    EXPECT_EQ(rig.mModel.m_fixation, 1);
    const ChunkResult third = rig.next();
    EXPECT_EQ(third.words, 3);
    EXPECT_FLOAT_EQ(rig.mModel.m_sY, 20.0f); // on the next line, from zone 1
}

/// One chunk of Eye Trainer as the reader sees it: its line, where it stands, and the zone the
/// next chunk takes.
struct SeenOnTheLine {
    std::string line;
    float x = 0.0f;
    float y = 0.0f;
    std::int32_t nextZone = 0;
    // Exact comparison of x and y works because both runs go through the same arithmetic.
    bool operator==(const SeenOnTheLine&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SeenOnTheLine& s)
{
    return out << "[" << s.line << "] at " << s.x << "," << s.y << " then zone " << s.nextZone;
}

// first goes to the opening chunk alone, so the others follow on from it. The loop leaves at a
// chunk without words before asking for its first line, which an empty chunk may lack.
std::vector<SeenOnTheLine> seenFrom(ChunkRig& rig, bool first, std::size_t count)
{
    std::vector<SeenOnTheLine> seen;
    for (std::size_t i = 0; i < count; ++i) {
        const ChunkResult r = rig.next(first && i == 0);
        if (r.words == 0)
            break;
        seen.push_back({r.lines.front(), rig.mModel.m_sX, rig.mModel.m_sY, rig.mModel.m_fixation});
    }
    return seen;
}

TEST(PlainChunks, AJumpInEyeTrainerShowsTheChunksOfOrdinaryPlayFromALinesStart)
{
    // Words of one to nine letters, so that chunks end at every place of a zone.
    std::string text;
    // 7 and 9 share no divisor, so i * 7 % 9 runs through nine values and the lengths go 1, 8, 6,
    // 4, 2, 9, 7, 5, 3 and round again.
    for (int i = 0; i < 400; ++i)
        text += std::string(static_cast<std::size_t>(1 + (i * 7) % 9), static_cast<char>('a' + i % 26)) + ' ';
    struct Case {
        std::int32_t modeOpt;
        std::int32_t count;
    };
    const Case cases[] = {{1, 2}, {1, 3}, {1, 4}, {0, 3}, {2, 2}, {2, 4}};
    for (const Case& c : cases) {
        for (const std::int32_t played : {1, 2, 3, 4, 5, 9}) {
            for (const std::int32_t percent : {13, 37, 62}) {
                SCOPED_TRACE(testing::Message() << "option " << c.modeOpt << " count " << c.count << ", " << played
                                                << " chunks, then to " << percent << "%");
                ChunkRig jump(ViewBounds {0, 0, 400, 133}); // six lines
                jump.setMode(2, c.modeOpt, c.count);
                jump.load(text);
                // Playing some chunks first leaves a place on the line and a zone behind, which
                // the jump has to drop.
                seenFrom(jump, true, static_cast<std::size_t>(played));
                jump.mModel.setPercent(percent); // the slider's jump, then the chunk read afresh
                const auto landed = static_cast<std::size_t>(jump.mModel.getStart());
                ASSERT_GT(landed, 0u);
                const std::vector<SeenOnTheLine> afterJump = seenFrom(jump, true, 8);

                ChunkRig ordinary(ViewBounds {0, 0, 400, 133});
                ordinary.setMode(2, c.modeOpt, c.count);
                // The yardstick is a new rig that loads the text from the landing point on, so it
                // starts at a line's start with no earlier chunk.
                ordinary.load(text.substr(landed));
                EXPECT_EQ(afterJump, seenFrom(ordinary, true, 8));
            }
        }
    }
}

TEST(PlainChunks, AnEmptyTextAnswersTheEndWithNothingShown)
{
    ChunkRig rig;
    rig.setMode(0, 0, 1);
    rig.load("");
    EXPECT_EQ(rig.next(true).words, 0);
    EXPECT_EQ(rig.mModel.m_nLines, 0);
}

// The character count leaves out blanks and marks: "ab" and "abc" make 5.
TEST(PlainChunks, TextAndRemoveTrailingBlankCounts)
{
    EXPECT_EQ(MainViewModel::getCharCount("ab, abc."), 5);
    EXPECT_EQ(MainViewModel::countPunctuations("ab, abc."), 2);
    EXPECT_EQ(MainViewModel::countPunctuations("a:b;c!d?"), 4);
}

} // namespace
