/*
 * Checks where text lands on the page. A fixture with round character and line sizes builds a
 * MainViewModel on a fake measurer and fake options; a test fills its lines and position fields by
 * hand or loads a short text, calls one step and reads the fields back. The model carries the
 * previous chunk's place, width and line count from call to call, so a test first sets the state
 * its step starts from. The cases go from page measures through calculateXY and calculateNewXY to
 * line widths and the word readers.
 */
#include "reading/engine/MainViewModel.h"

#include "reading/FakeOptionsSource.h"
#include "reading/FixedWidthMeasurer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Characters 10 points wide, lines 20 high, a view of 400 by 300 and a column of 300:
// usable width W = 295, usable height H = 287, margin start M = 50.
constexpr float kM = 50.0f;
// The usable width is the margin less 5, so lines run from M to M + W = 345, the right edge the
// wrapping tests aim at. The height is the view's less 13, room for 14 lines.
constexpr float kW = 295.0f;
constexpr float kH = 287.0f;

class PageGeometry : public testing::Test {
protected:
    PageGeometry()
    {
        mOptions.mOptions.font.margin = 300;
        setMode(0, 0, 1);
    }

    void setMode(std::int32_t mode, std::int32_t modeOpt, std::int32_t num = 1)
    {
        mOptions.mOptions.displayMode.mode = mode;
        mOptions.mOptions.displayMode.modeOpt = modeOpt;
        mOptions.mOptions.displayMode.modeOptNum = num;
    }

    // Fills the display lines without cutting any text. strncpy pads with zeros, so a shorter line
    // replaces a longer one from an earlier call; lines past the list keep their content but lie
    // beyond m_nLines.
    void setLines(std::initializer_list<const char*> lines)
    {
        int i = 0;
        for (const char* line : lines) {
            std::strncpy(mModel.m_line[static_cast<std::size_t>(i)].data(), line, kLineBufferSize - 1);
            ++i;
        }
        mModel.m_nLines = i;
    }

    void load(std::string_view text) { mModel.initData(text, TextEncoding::MacRoman); }

    // The measurer and the options come before the model, which is built from both: members are
    // constructed in this order and destroyed in reverse.
    FixedWidthMeasurer mMeasurer {10.0f, 20.0f, ViewBounds {0, 0, 400, 300}};
    FakeOptionsSource mOptions;
    MainViewModel mModel {mMeasurer, &mOptions};
};

// The margin start is half of what the column leaves of the view, not cut to whole points: (400 -
// 301) / 2 = 49.5. Options and bounds changed after construction count in the next call.
TEST_F(PageGeometry, MeasuresFollowTheColumnAndTheView)
{
    EXPECT_FLOAT_EQ(mModel.getRealWidth(), 400.0f);
    EXPECT_FLOAT_EQ(mModel.getViewWidth(), kW);
    EXPECT_FLOAT_EQ(mModel.getViewHeight(), kH);
    EXPECT_FLOAT_EQ(mModel.marginStart(), kM);
    mOptions.mOptions.font.margin = 301;
    EXPECT_FLOAT_EQ(mModel.marginStart(), 49.5f);
    // A column wider than the view starts left of it.
    mOptions.mOptions.font.margin = 500;
    EXPECT_FLOAT_EQ(mModel.marginStart(), -50.0f);
    mMeasurer.setBounds(ViewBounds {0, 0, 600, 100});
    EXPECT_FLOAT_EQ(mModel.marginStart(), 50.0f);
    EXPECT_FLOAT_EQ(mModel.getViewHeight(), 87.0f);
}

struct LinesLeftCase {
    const char* name;
    std::int32_t mode;
    std::int32_t modeOpt;
    std::int32_t chunkLines;
    std::int32_t y;
    float viewHeight;
    std::int32_t expected;
};

class LinesLeft : public PageGeometry, public testing::WithParamInterface<LinesLeftCase> { };

// The room is measured from the top on whole pages, from y with a highlight option, and from below
// the chunk's own lines in Eye Trainer. There y = 250 with one line leaves 287 - 270 = 17, no
// whole line, and y = 300 leaves -33, which gives -1 because the division cuts towards zero.
TEST_P(LinesLeft, CountWholeLinesBelowAPosition)
{
    const LinesLeftCase& c = GetParam();
    setMode(c.mode, c.modeOpt);
    mMeasurer.setBounds(ViewBounds {0, 0, 400, c.viewHeight});
    mModel.m_nLines = c.chunkLines;
    EXPECT_EQ(mModel.calculateLinesLeft(c.y), c.expected);
}

// A view 20 high has 7 usable points, so no line fits; modes 0 and 1 get one line all the same. A
// y of -50 counts as 0, giving 14 lines and not 16.
INSTANTIATE_TEST_SUITE_P(PageGeometry, LinesLeft,
    testing::Values(LinesLeftCase {"CenterTextIsAWholePage", 0, 0, 1, 200, 300, 14},
        LinesLeftCase {"PagesIgnoreThePosition", 3, 6, 1, 250, 300, 14},
        LinesLeftCase {"EyeTrainerBelowTheChunk", 2, 0, 1, 0, 300, 13},
        LinesLeftCase {"EyeTrainerNearTheBottom", 2, 0, 1, 250, 300, 0},
        LinesLeftCase {"EyeTrainerPastTheBottom", 2, 0, 1, 300, 300, -1},
        LinesLeftCase {"HighlightCountsFromThePosition", 3, 7, 1, 100, 300, 9},
        LinesLeftCase {"HighlightEvenInEyeTrainer", 2, 8, 5, 100, 300, 9},
        LinesLeftCase {"NegativePositionCountsFromTheTop", 3, 9, 1, -50, 300, 14},
        LinesLeftCase {"LowViewCenterTextGetsOneLine", 0, 0, 1, 0, 20, 1},
        LinesLeftCase {"LowViewUpperLeftGetsOneLine", 1, 2, 1, 0, 20, 1},
        LinesLeftCase {"LowViewPageGetsNone", 3, 6, 1, 0, 20, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PageGeometry, LinesDownAndLinesThatFit)
{
    mModel.m_sY = 45.7f;
    EXPECT_EQ(mModel.linesDown(), 2);
    mModel.m_sY = 0.5f;
    EXPECT_EQ(mModel.linesDown(), 0);
    EXPECT_TRUE(mModel.doesXNumLinesFit(14));
    EXPECT_FALSE(mModel.doesXNumLinesFit(15));
}

// The page turns when a line's top passes 287, not its bottom: 260 + 20 = 280 stays although that
// line ends at 300, while the next feed reaches 300, goes back to 0 and answers true. A feed of 0
// lines leaves the place on the line alone.
TEST_F(PageGeometry, LineFeedReturnsToTheTopPastTheBottom)
{
    mModel.m_sY = 260.0f;
    mModel.m_sX = 120.0f;
    mModel.m_lineLen = 30.0f;
    EXPECT_FALSE(mModel.lineFeed(0));
    EXPECT_FLOAT_EQ(mModel.m_sX, 120.0f);
    EXPECT_FALSE(mModel.lineFeed(1));
    EXPECT_FLOAT_EQ(mModel.m_sY, 280.0f);
    EXPECT_FLOAT_EQ(mModel.m_sX, kM);
    EXPECT_FLOAT_EQ(mModel.m_lineLen, 0.0f);
    EXPECT_TRUE(mModel.lineFeed(1));
    EXPECT_FLOAT_EQ(mModel.m_sY, 0.0f);
}

TEST_F(PageGeometry, CenterTextCentresTheLineAndTheBlock)
{
    setLines({"abcd"}); // 40 wide
    EXPECT_TRUE(mModel.calculateXY(false));
    EXPECT_FLOAT_EQ(mModel.m_sY, (kH - 20.0f) * 0.5f);
    EXPECT_FLOAT_EQ(mModel.m_sX, (kW - 40.0f) * 0.5f + kM);
}

// With option 3 a chunk of several lines keeps its left edge at M, while its 60 points are still
// centred in height: (287 - 60) / 2 = 113.5.
TEST_F(PageGeometry, CenterTextSentencesStartAtTheColumnEdge)
{
    setMode(0, 3, 1);
    setLines({"one", "two two", "six"});
    EXPECT_TRUE(mModel.calculateXY(false));
    EXPECT_FLOAT_EQ(mModel.m_sX, kM);
    EXPECT_FLOAT_EQ(mModel.m_sY, (kH - 60.0f) * 0.5f);
    // One line of a sentence is centred like any other.
    setLines({"abcd"});
    mModel.calculateXY(false);
    EXPECT_FLOAT_EQ(mModel.m_sX, (kW - 40.0f) * 0.5f + kM);
}

TEST_F(PageGeometry, CenterTextWithoutLinesCountsOneLine)
{
    mModel.m_nLines = 0;
    EXPECT_TRUE(mModel.calculateXY(false));
    EXPECT_FLOAT_EQ(mModel.m_sY, (kH - 20.0f) * 0.5f);
    EXPECT_FLOAT_EQ(mModel.m_sX, kW * 0.5f + kM);
}

// A second model on the shared options gets characters of a fractional width. The cut shows in x:
// (295 - 31) / 2 + 50 = 182, where 31.5 would give 181.75.
TEST_F(PageGeometry, CenterTextCutsTheWidestLineToWholePoints)
{
    FixedWidthMeasurer halves {10.5f, 20.0f, ViewBounds {0, 0, 400, 300}};
    MainViewModel model {halves, &mOptions};
    std::strcpy(model.m_line[0].data(), "abc"); // 31.5, cut to 31
    model.m_nLines = 1;
    model.calculateXY(false);
    EXPECT_FLOAT_EQ(model.m_sX, (kW - 31.0f) * 0.5f + kM);
}

TEST_F(PageGeometry, UpperLeftStartsEveryChunkAtTheTopLeft)
{
    setMode(1, 0);
    setLines({"abc", "def"});
    mModel.m_sY = 100.0f;
    mModel.m_fixation = 3;
    EXPECT_TRUE(mModel.calculateXY(false));
    EXPECT_FLOAT_EQ(mModel.m_sX, kM);
    EXPECT_FLOAT_EQ(mModel.m_sY, 0.0f);
    EXPECT_EQ(mModel.m_lineCount, 2);
    EXPECT_EQ(mModel.m_fixation, 3);
}

// On entry m_sX and m_lineLen still describe the previous chunk, and their sum is where this one
// starts: 50 + 100 = 150. On return m_lineLen is this chunk's width, blank included. A second call
// for the same chunk would therefore move it along the line.
TEST_F(PageGeometry, EyeTrainerFollowsThePreviousChunk)
{
    setMode(2, 0);
    setLines({"abc "});
    mModel.m_sX = kM;
    mModel.m_lineLen = 100.0f;
    EXPECT_FALSE(mModel.calculateXY(false));
    EXPECT_FLOAT_EQ(mModel.m_sX, 150.0f);
    EXPECT_FLOAT_EQ(mModel.m_lineLen, 40.0f);
}

// The trailing blank is left out while the fit is tested, since 305 + 50 would pass 345. It must
// be back in the line and in m_lineLen afterwards, or the next chunk would touch this one.
TEST_F(PageGeometry, EyeTrainerKeepsAChunkThatFitsWithoutItsTrailingBlank)
{
    setMode(2, 0);
    setLines({"abcd "});
    mModel.m_sX = kM;
    mModel.m_lineLen = 255.0f; // starts at 305: 40 more ends exactly at M + W
    EXPECT_FALSE(mModel.calculateXY(false));
    EXPECT_FLOAT_EQ(mModel.m_sX, 305.0f);
    EXPECT_STREQ(mModel.m_line[0].data(), "abcd ");
    EXPECT_FLOAT_EQ(mModel.m_lineLen, 50.0f);
}

// 50 + 260 + 40 = 350 passes 345, so the chunk wraps. The step down is the height of the previous
// chunk's lines, not of its own.
TEST_F(PageGeometry, EyeTrainerMovesDownByThePreviousChunksLinesCutToWholePoints)
{
    setMode(2, 0);
    mMeasurer.setLineHeight(20.4f);
    setLines({"abcd "});
    mModel.m_nPreviousLines = 2; // 40.8, cut to 40
    mModel.m_sX = kM;
    mModel.m_sY = 0.0f;
    mModel.m_lineLen = 260.0f;
    EXPECT_FALSE(mModel.calculateXY(false));
    EXPECT_FLOAT_EQ(mModel.m_sX, kM);
    EXPECT_FLOAT_EQ(mModel.m_sY, 40.0f);
    EXPECT_FLOAT_EQ(mModel.m_lineLen, 50.0f);
}

// The first call wraps, as 310 + 40 passes 345, and the move down from 280 leaves the page. In the
// second the chunk would fit its line, 200 + 50 + 40 = 290, but a y already past 287 is enough to
// turn the page.
TEST_F(PageGeometry, EyeTrainerStartsANewPageBelowTheUsableHeight)
{
    setMode(2, 0);
    setLines({"abcd "});
    mModel.m_sX = kM;
    mModel.m_sY = 280.0f;
    mModel.m_lineLen = 260.0f;
    EXPECT_TRUE(mModel.calculateXY(false));
    EXPECT_FLOAT_EQ(mModel.m_sX, kM);
    EXPECT_FLOAT_EQ(mModel.m_sY, 0.0f);
    EXPECT_FLOAT_EQ(mModel.m_lineLen, 50.0f);

    mModel.m_sY = 290.0f; // already below: straight to the top
    mModel.m_sX = 200.0f;
    EXPECT_TRUE(mModel.calculateXY(false));
    EXPECT_FLOAT_EQ(mModel.m_sX, kM);
    EXPECT_FLOAT_EQ(mModel.m_sY, 0.0f);
    EXPECT_FLOAT_EQ(mModel.m_lineLen, 50.0f);
}

TEST_F(PageGeometry, EyeTrainerResetIsANewPage)
{
    setMode(2, 0);
    setLines({"ab "});
    mModel.m_sX = 200.0f;
    mModel.m_sY = 100.0f;
    mModel.m_lineLen = 70.0f;
    EXPECT_TRUE(mModel.calculateXY(true));
    EXPECT_FLOAT_EQ(mModel.m_sX, kM);
    EXPECT_FLOAT_EQ(mModel.m_sY, 0.0f);
    EXPECT_FLOAT_EQ(mModel.m_lineLen, 30.0f);
}

TEST_F(PageGeometry, PageWithoutHighlightingIsAlwaysANewPage)
{
    for (std::int32_t mode : {3, 4}) {
        setMode(mode, 6);
        setLines({"abc", "def"});
        mModel.m_sY = 120.0f;
        EXPECT_TRUE(mModel.calculateXY(false));
        EXPECT_FLOAT_EQ(mModel.m_sX, kM);
        EXPECT_FLOAT_EQ(mModel.m_sY, 0.0f);
    }
}

// m_lineCount holds the previous chunk's lines on entry and this chunk's on return: 40 + 2 * 20 =
// 80, then it becomes 1. It is set to 2 again so that the second call reaches 260 + 40 = 300 and
// turns the page.
TEST_F(PageGeometry, HighlightChunksMoveDownByThePreviousChunksLines)
{
    setMode(3, 9, 2);
    setLines({"abc"});
    mModel.m_sY = 40.0f;
    mModel.m_lineCount = 2;
    EXPECT_FALSE(mModel.calculateXY(false));
    EXPECT_FLOAT_EQ(mModel.m_sY, 80.0f);
    EXPECT_FLOAT_EQ(mModel.m_sX, kM);
    EXPECT_EQ(mModel.m_lineCount, 1);
    mModel.m_sY = 260.0f;
    mModel.m_lineCount = 2;
    EXPECT_TRUE(mModel.calculateXY(false));
    EXPECT_FLOAT_EQ(mModel.m_sY, 0.0f);
}

class HighlightStep : public PageGeometry {
protected:
    HighlightStep()
    {
        // H = 300 here, so that a line's bottom can end exactly at the usable height.
        mMeasurer.setBounds(ViewBounds {0, 0, 400, 313});
    }
};

// The answer is 2 for a place on the same line, 1 for the start of another line, and 0 for a line
// end in a formatted page. x moves on by the line on display, 30 points, and the coming word is
// tried there: 80 + 40 = 120 fits. turned starts as true to show that the call clears it.
TEST_F(HighlightStep, NextWordOnTheSameLine)
{
    setMode(3, 7);
    load("aaaa bbbb");
    setLines({"xx "});
    float x = kM;
    float y = 0.0f;
    bool turned = true;
    EXPECT_EQ(mModel.calculateNewXY(false, turned, x, y), 2);
    EXPECT_FALSE(turned);
    EXPECT_FLOAT_EQ(x, 80.0f);
    EXPECT_EQ(mModel.current(), 0);
}

TEST_F(HighlightStep, AWordEndingExactlyAtTheColumnEdgeStays)
{
    setMode(3, 7);
    load("aaaa bbbb");
    setLines({""});
    float x = 305.0f;
    float y = 0.0f;
    bool turned = false;
    EXPECT_EQ(mModel.calculateNewXY(false, turned, x, y), 2);
    x = 306.0f;
    EXPECT_EQ(mModel.calculateNewXY(false, turned, x, y), 1);
    EXPECT_FLOAT_EQ(x, kM);
    EXPECT_FLOAT_EQ(y, 20.0f);
}

// The wrap takes y from 260 to 280, so the line's bottom at 300 equals H. Option 8 turns the page
// there, while whole lines with option 9 keep such a line.
TEST_F(HighlightStep, AWrapWhoseLineBottomIsTheUsableHeightTurnsThePage)
{
    setMode(3, 8, 2);
    load(" aaaa bbbb");
    setLines({""});
    float x = 320.0f;
    float y = 260.0f;
    bool turned = false;
    EXPECT_EQ(mModel.calculateNewXY(false, turned, x, y), 1);
    EXPECT_TRUE(turned);
    EXPECT_FLOAT_EQ(y, 0.0f);
    EXPECT_EQ(mModel.current(), 1); // over the blank onto the word
}

// The second call moves down past both lines on display, from 280 to 320, and so turns the page.
// The first also takes the cursor over the blank at 3.
TEST_F(HighlightStep, WholeLinesTurnOnlyPastTheUsableHeight)
{
    setMode(3, 9, 2);
    load("one two three");
    setLines({"one", "two"});
    mModel.textData()->setCurrent(3);
    float x = 120.0f;
    float y = 240.0f; // + 1 line of the chunk + 1 line: 280, whose bottom is exactly H
    bool turned = false;
    EXPECT_EQ(mModel.calculateNewXY(false, turned, x, y), 1);
    EXPECT_FALSE(turned);
    EXPECT_FLOAT_EQ(x, kM);
    EXPECT_FLOAT_EQ(y, 280.0f);
    EXPECT_EQ(mModel.current(), 4);
    EXPECT_EQ(mModel.calculateNewXY(false, turned, x, y), 1);
    EXPECT_TRUE(turned);
    EXPECT_FLOAT_EQ(y, 0.0f);
    // At the start of the text nothing is passed over.
    mModel.textData()->setCurrent(0);
    EXPECT_EQ(mModel.calculateNewXY(true, turned, x, y), 1);
    EXPECT_EQ(mModel.current(), 0);
    EXPECT_FLOAT_EQ(y, 0.0f);
}

TEST_F(HighlightStep, FormattedPageEmptyLineMovesTwoLinesDown)
{
    setMode(4, 7);
    load("ab\r\rcd");
    setLines({"ab"});
    mModel.textData()->setCurrent(2);
    float x = 70.0f;
    float y = 0.0f;
    bool turned = false;
    EXPECT_EQ(mModel.calculateNewXY(false, turned, x, y), 0);
    EXPECT_FALSE(turned);
    EXPECT_FLOAT_EQ(x, kM);
    EXPECT_FLOAT_EQ(y, 40.0f);
    EXPECT_EQ(mModel.current(), 4);
}

// The line end at 3 is the text's last character and stays unread, so y moves down by one line and
// not by two.
TEST_F(HighlightStep, FormattedPageLineEndsThatEndTheTextAreLeftThere)
{
    setMode(4, 7);
    load("ab\r\r");
    setLines({"ab"});
    mModel.textData()->setCurrent(2);
    float x = 70.0f;
    float y = 0.0f;
    bool turned = false;
    EXPECT_EQ(mModel.calculateNewXY(false, turned, x, y), 0);
    EXPECT_EQ(mModel.current(), 3);
    EXPECT_FLOAT_EQ(y, 20.0f);
}

// With the first argument true the page turns at once. The line end at 2 is still read, but adds
// no height, so the page does not open with an empty line.
TEST_F(HighlightStep, FormattedPageFirstLineEndOfAPageMovesNothing)
{
    setMode(4, 7);
    load("ab\rcd");
    mModel.textData()->setCurrent(2);
    float x = 70.0f;
    float y = 140.0f;
    bool turned = false;
    EXPECT_EQ(mModel.calculateNewXY(true, turned, x, y), 0);
    EXPECT_TRUE(turned);
    EXPECT_FLOAT_EQ(y, 0.0f);
    EXPECT_FLOAT_EQ(x, kM);
    EXPECT_EQ(mModel.current(), 3);
}

// The words are measured from m_sX towards the edge at 345 and the cursor is put back afterwards.
// At 330 even "aa" ends past it, at 350.
TEST_F(PageGeometry, WordsLeftOnTheLine)
{
    setMode(3, 6);
    load("aa bb cc dd");
    mModel.m_sX = kM;
    EXPECT_EQ(mModel.calculateWordsLeftOnLine(), 4);
    mModel.m_sX = 300.0f; // "aa" ends at 320, " bb" at 350: past M + W
    EXPECT_EQ(mModel.calculateWordsLeftOnLine(), 1);
    mModel.m_sX = 330.0f;
    EXPECT_EQ(mModel.calculateWordsLeftOnLine(), 0);
    EXPECT_EQ(mModel.current(), 0);
}

TEST_F(PageGeometry, WordsLeftStopAtALineEndOnlyInFormattedPage)
{
    load("aa bb\rcc dd");
    mModel.m_sX = kM;
    setMode(4, 6);
    EXPECT_EQ(mModel.calculateWordsLeftOnLine(), 2);
    setMode(3, 6);
    EXPECT_EQ(mModel.calculateWordsLeftOnLine(), 4);
}

// The answer is the widest line plus 15: "abcdef" gives 60 + 15 = 75. A text that opens with a
// line end answers the bare 15. Of 600 characters 511 are measured, as many as a line buffer holds
// beside its terminator.
TEST_F(PageGeometry, LongestLine)
{
    EXPECT_EQ(mModel.longestLine(), 0); // no text
    load("");
    EXPECT_EQ(mModel.longestLine(), 0);
    load("\rabc");
    EXPECT_EQ(mModel.longestLine(), 15);
    load("abc\rabcdef\r\rab");
    EXPECT_EQ(mModel.longestLine(), 75);
    load(std::string(600, 'x'));
    EXPECT_EQ(mModel.longestLine(), 5110 + 15);
}

TEST_F(PageGeometry, LongestLineLeavesThePositionAsItWas)
{
    load("one two\rthree four five\rsix");
    mModel.textData()->setPosition(8);
    mModel.textData()->setCurrent(14);
    const std::int32_t percent = mModel.getPercent();
    EXPECT_EQ(mModel.longestLine(), 15 * 10 + 15);
    EXPECT_EQ(mModel.getStart(), 8);
    EXPECT_EQ(mModel.current(), 14);
    EXPECT_EQ(mModel.getPercent(), percent);
}

struct MarginCase {
    const char* name;
    std::int32_t mode;
    const char* text; // null: no text
    std::int32_t available;
    std::int32_t expected;
};

class FormattedMargin : public PageGeometry, public testing::WithParamInterface<MarginCase> { };

// Both fields get other values first, because the check must put them back to 0 and 1 even in the
// cases where it answers 0.
TEST_P(FormattedMargin, IsTheColumnTheTextNeeds)
{
    const MarginCase& c = GetParam();
    setMode(c.mode, c.mode >= 3 ? 6 : 0);
    if (c.text)
        load(c.text);
    mModel.m_nPreviousLines = 4;
    mModel.m_fixation = 2;
    EXPECT_EQ(mModel.checkForMargin(c.available), c.expected);
    EXPECT_EQ(mModel.m_nPreviousLines, 0);
    EXPECT_EQ(mModel.m_fixation, 1);
}

// Thirty characters are 300 points and give 310, three give 40. Two would give 30 and are raised
// to the least, 35; the room available caps the answer at 258.
INSTANTIATE_TEST_SUITE_P(PageGeometry, FormattedMargin,
    testing::Values(MarginCase {"ShortLineTakesTheLeast", 4, "ab", 400, 35},
        MarginCase {"LongLine", 4, "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", 400, 310},
        MarginCase {"AtMostTheRoomThereIs", 4, "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", 258, 258},
        MarginCase {"TwentyFivePointsAndMore", 4, "abc", 400, 40}, MarginCase {"NoTextYet", 4, nullptr, 400, 0},
        MarginCase {"OtherModes", 1, "ab", 400, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// One call removes one blank. addTrailingBlank answers the index the blank goes to, 3 here; a full
// buffer stays as it is, since a blank at 511 would overwrite the terminator.
TEST_F(PageGeometry, TrailingBlanks)
{
    LineBuffer line {};
    std::strcpy(line.data(), "ab  ");
    EXPECT_TRUE(removeTrailingBlanks(line));
    EXPECT_STREQ(line.data(), "ab ");
    LineBuffer empty {};
    EXPECT_FALSE(removeTrailingBlanks(empty));
    EXPECT_EQ(addTrailingBlank(line), 3);
    EXPECT_STREQ(line.data(), "ab  ");
    LineBuffer full {};
    std::memset(full.data(), 'x', kLineBufferSize - 1);
    EXPECT_EQ(addTrailingBlank(full), 511);
    EXPECT_EQ(full[kLineBufferSize - 1], 0);
}

// Mode 4 keeps the text's shape: both leading blanks, and a line end as an empty word with foundCR
// set. Mode 3 turns a run of separators, line ends included, into one blank. The answer true means
// no word was left.
TEST_F(PageGeometry, PageWordReaders)
{
    load("  one\t two\r\rthree");
    setMode(4, 6);
    LineBuffer word {};
    std::int32_t sentences = 0;
    bool foundCR = false;
    EXPECT_FALSE(mModel.getNextFullWord(word, sentences, foundCR));
    EXPECT_STREQ(word.data(), "  one");
    EXPECT_FALSE(mModel.getNextFullWord(word, sentences, foundCR));
    EXPECT_STREQ(word.data(), " two"); // the TAB is dropped, the blank kept
    EXPECT_FALSE(mModel.getNextFullWord(word, sentences, foundCR));
    EXPECT_TRUE(foundCR);
    EXPECT_STREQ(word.data(), "");
    mModel.goBackFullWord();
    EXPECT_EQ(mModel.current(), 10);

    setMode(3, 6);
    mModel.resetData();
    EXPECT_FALSE(mModel.getNextFullWord(word, sentences, foundCR));
    EXPECT_STREQ(word.data(), " one");
    EXPECT_FALSE(mModel.getNextFullWord(word, sentences, foundCR));
    EXPECT_FALSE(mModel.getNextFullWord(word, sentences, foundCR));
    EXPECT_STREQ(word.data(), " three");
    EXPECT_FALSE(foundCR);
    EXPECT_EQ(sentences, 1);
    EXPECT_TRUE(mModel.getNextFullWord(word, sentences, foundCR));
}

// These characters take two bytes each, so a cut at 511 would split one; it falls at 510, which is
// 255 characters of 10 points.
TEST_F(PageGeometry, AWordLongerThanALineIsCutAtACharacterBoundary)
{
    std::string text;
    for (int i = 0; i < 600; ++i)
        text += "\xC3\xA9";
    mModel.initData(text, TextEncoding::Utf8);
    setMode(3, 6);
    LineBuffer word {};
    std::int32_t sentences = 0;
    bool foundCR = false;
    EXPECT_FALSE(mModel.getNextFullWord(word, sentences, foundCR));
    EXPECT_EQ(std::strlen(word.data()), 510u);
    EXPECT_FLOAT_EQ(mModel.stringWidth(word.data()), 2550.0f);
}

} // namespace
