// The display recommendation: which changes it offers for each mode on a given screen, the
// question that lists them, and the record Yes gives.
#include "reading/frame/DisplayRecommendation.h"
#include "reading/options/PresetFontInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using R = DisplayRecommendation;

constexpr const char* kHead = "Based on your current font and mode settings, you may want to change the following:\n";
constexpr const char* kTail = "\nDo you want the above recommended option settings?";

// A record with the colours of preset number (1 to 10; 0 for colours of no preset).
OptRec record(int mode, int modeOpt, int words, int size, int preset)
{
    // The tests rely on these starting values: a 640 by 480 window, a column 500 wide and a burst
    // of kind 0. A test that needs another window or burst overwrites it afterwards.
    OptRec rec;
    rec.displayMode = {mode, modeOpt, words, 0};
    rec.font.size = size;
    rec.font.margin = 500;
    if (preset > 0)
        PresetFontInfo::applyColours(preset - 1, rec.font);
    else {
        // Only the font colour is set here, to a value meant to match no preset, so that no colour
        // change is offered for this record.
        rec.font.fontColor = {100, 200, 300, 65535};
    }
    rec.windowWidth = 640;
    rec.windowHeight = 480;
    rec.burst = {0, 3};
    return rec;
}

TEST(DisplayRecommendation, FormattedPageWithoutHighlightingOnAWideScreen)
{
    OptRec rec = record(4, 6, 1, 20, 5);
    rec.windowWidth = 1000;
    // The longest line, 400, fits the column of 500, so LongLine stays out of the exact flag
    // comparison below. The font of 20 is over the limit of 18 for a screen this wide.
    const R::Inputs screen {.visibleWidth = 1280, .visibleHeight = 776, .linesFit = true, .longestLine = 400};
    const R advice = R::evaluate(rec, screen);
    EXPECT_EQ(advice.flags(), R::Margin | R::Height | R::FontWidth | R::Colours);
    EXPECT_EQ(advice.message(),
        std::string(kHead) + "   - Stretch margin width.\n   - Stretch screen height.\n"
            + "   - Reduce font size to 18.\n"
            + "   - Change colors to a recommended setting for non-highlight modes.\n" + kTail);

    // Yes is applied in two steps, font and words first and then colours and burst on that result.
    // Both return a new record, so rec still holds the old values to compare with.
    OptRec yes = advice.withColoursAndBurst(advice.withFontAndWords(rec));
    EXPECT_EQ(yes.font.size, 18);
    const FontRec blackOnWhite = PresetFontInfo::traits(1);
    EXPECT_EQ(yes.font.fontColor, blackOnWhite.fontColor);
    EXPECT_EQ(yes.font.backgroundColor, blackOnWhite.backgroundColor);
    EXPECT_EQ(yes.font.highlightFontColor, blackOnWhite.highlightFontColor);
    EXPECT_EQ(yes.font.highlightBackgroundColor, blackOnWhite.highlightBackgroundColor);
    EXPECT_EQ(yes.font.margin, rec.font.margin); // the other font fields stay
    EXPECT_EQ(yes.burst, (BurstRec {4, 5}));
    // Code 16 leaves a side of the window as it is and 8 takes the visible height. The width stays
    // although the window is 1000 wide on a screen of 1280, because this mode does not offer
    // Width.
    EXPECT_EQ(advice.widthCode(), 16); // the window keeps its width
    EXPECT_EQ(advice.heightCode(), 8); // and takes the visible height
    EXPECT_TRUE(advice.maximizesMargins());

    // A window already about the screen's height: no height line, and its height stays.
    rec.windowHeight = 768;
    // 768 is 8 short of the visible 776, and a gap that small already counts as full height.
    const R tall = R::evaluate(rec, screen);
    EXPECT_FALSE(tall.has(R::Height));
    EXPECT_EQ(tall.heightCode(), 16);
}

TEST(DisplayRecommendation, EyeTrainerWithTwoLargeWordsOnASmallScreen)
{
    const OptRec rec = record(2, 0, 2, 24, 0);
    const R::Inputs screen {.visibleWidth = 1024, .visibleHeight = 746};
    const R advice = R::evaluate(rec, screen);
    // There is no Margin flag here, yet the message has a margin line: in this mode Width alone
    // brings both the screen line and the margin line, and it also makes maximizesMargins true.
    EXPECT_EQ(advice.flags(), R::Width | R::Font22 | R::Words3 | R::Height);
    EXPECT_EQ(advice.message(),
        std::string(kHead) + "   - Stretch screen width.\n   - Stretch margin width.\n   - Reduce font size to 22.\n"
            + "   - Increase number of words to display/highlight to 3 words.\n   - Stretch screen height.\n" + kTail);

    const OptRec yes = advice.withColoursAndBurst(advice.withFontAndWords(rec));
    EXPECT_EQ(yes.font.size, 22);
    // The number of words goes from 2 to 3, and modeOptCombineRes has to be 1 along with it.
    EXPECT_EQ(yes.displayMode.modeOptNum, 3);
    EXPECT_EQ(yes.displayMode.modeOptCombineRes, 1);
    EXPECT_EQ(yes.font.fontColor, rec.font.fontColor);
    EXPECT_EQ(yes.burst, rec.burst);
    // Code 4 goes with the Width flag: the window is to take the visible width.
    EXPECT_EQ(advice.widthCode(), 4);
    EXPECT_EQ(advice.heightCode(), 8);
    EXPECT_TRUE(advice.maximizesMargins());
}

TEST(DisplayRecommendation, EachModeLooksAtItsOwnConditions)
{
    // Every condition holds on this screen; the row decides which of them are offered.
    struct Case {
        int mode;
        int modeOpt;
        unsigned flags;
    };
    constexpr unsigned all = R::Width | R::Font22 | R::Words3 | R::Height;
    // The flags are compared exactly, so a row also proves what its mode must not offer. For
    // example, 3/9 leaves out Width although the window is 640 wide on a screen of 1024, and mode
    // 4 uses FontWidth where modes 2 and 3 use Font22. A row with 0 expects no offer at all.
    const Case cases[] = {
        {0, 2, R::Lines | R::Colours},
        {1, 2, R::Lines | R::Colours},
        {0, 0, R::Colours},
        {1, 5, R::Colours},
        {2, 0, all | R::Colours},
        {2, 1, R::Width | R::Font22 | R::Height | R::Colours},
        {2, 2, R::Font22 | R::Height | R::Colours},
        {2, 5, R::Colours},
        {3, 6, R::Colours},
        {3, 7, all},
        {3, 8, R::Width | R::Font22 | R::Height},
        {3, 9, R::Font22 | R::Height},
        {3, 0, 0},
        {4, 6, R::Height | R::FontWidth | R::Margin | R::Colours},
        {4, 7, R::Words3 | R::Height | R::FontWidth | R::Margin},
        {4, 8, R::Height | R::FontWidth | R::Margin},
        {4, 9, R::Height | R::FontWidth | R::Margin},
        {4, 0, 0},
        {7, 0, 0},
    };
    for (const Case& c : cases) {
        // One word, size 30 and the colours of preset 3 in a 640 by 480 window make the word,
        // font, colour and size conditions true together. A longest line of 0 keeps LongLine from
        // being added to the rows of mode 4.
        const OptRec rec = record(c.mode, c.modeOpt, 1, 30, 3);
        const R::Inputs screen {.visibleWidth = 1024, .visibleHeight = 768, .linesFit = false, .longestLine = 0};
        EXPECT_EQ(R::evaluate(rec, screen).flags(), c.flags) << c.mode << "/" << c.modeOpt;
    }
}

TEST(DisplayRecommendation, NothingToOfferAsksNothing)
{
    // Each condition of this mode just fails: three words already, size 20 is under 22, the
    // colours match no preset, and the window is only 4 short in width and 6 in height.
    OptRec rec = record(2, 0, 3, 20, 0);
    rec.windowWidth = 1020;
    rec.windowHeight = 740;
    EXPECT_FALSE(R::evaluate(rec, {.visibleWidth = 1024, .visibleHeight = 746}).anything());
    // Colours meant for highlighting are offered only for presets 3 to 10.
    for (int preset : {1, 2})
        EXPECT_FALSE(R::evaluate(record(0, 0, 1, 20, preset), {.visibleWidth = 800, .visibleHeight = 600}).anything())
            << preset;
}

TEST(DisplayRecommendation, TheFontSizeFollowsTheScreensWidth)
{
    struct Case {
        int width;
        int limit;
    };
    // The widths come in pairs around each step: from 1024 the limit is 18, from 800 it is 14,
    // from 640 it is 12. Below 640 the limit is 0, which means no reduction is offered, not a font
    // of size 0.
    for (const Case c : {Case {1280, 18}, Case {1024, 18}, Case {1023, 14}, Case {800, 14}, Case {799, 12},
             Case {640, 12}, Case {639, 0}}) {
        const R advice = R::evaluate(record(4, 7, 3, 30, 0), {.visibleWidth = c.width, .visibleHeight = 600});
        EXPECT_EQ(advice.fontWidthLimit(), c.limit) << c.width;
        EXPECT_EQ(advice.has(R::FontWidth), c.limit != 0) << c.width;
        if (c.limit != 0) {
            EXPECT_EQ(advice.withFontAndWords(record(4, 7, 3, 30, 0)).font.size, c.limit);
        }
    }
    // A font within the limit is not reduced.
    EXPECT_FALSE(R::evaluate(record(4, 7, 3, 18, 0), {.visibleWidth = 1280}).has(R::FontWidth));
}

TEST(DisplayRecommendation, GrayOnBlackBecomesYellowOnBlack)
{
    for (int preset : {3, 4}) {
        const OptRec rec = record(0, 0, 1, 20, preset);
        const R advice = R::evaluate(rec, {.visibleWidth = 1024, .visibleHeight = 768});
        ASSERT_TRUE(advice.has(R::Colours));
        // presetMatch counts presets from 1, as record does, while applyColours counts from 0.
        EXPECT_EQ(advice.presetMatch(), preset);
        EXPECT_EQ(advice.withColoursAndBurst(rec).font.fontColor, PresetFontInfo::traits(0).fontColor);
    }
    // Preset 9 stands for the presets that are not gray on black; it gets the colours of traits(1)
    // instead of traits(0).
    const OptRec rec = record(0, 0, 1, 20, 9);
    EXPECT_EQ(R::evaluate(rec, {.visibleWidth = 1024}).withColoursAndBurst(rec).font.fontColor,
        PresetFontInfo::traits(1).fontColor);
}

TEST(DisplayRecommendation, TheBurstChangesOnlyFromTheKindsItReplaces)
{
    struct Case {
        int mode;
        int modeOpt;
        BurstRec before;
        BurstRec after;
    };
    // Whether the burst is replaced depends on its first number. Option 3/8 turns kinds 0, 1 and 3
    // into {2, 2} but keeps 2 and 4, and a kept burst keeps its second number too: {4, 9} under
    // 3/9 does not become {4, 5}.
    const Case cases[] = {
        {3, 8, {2, 7}, {2, 7}}, // line ends already
        {3, 8, {0, 7}, {2, 2}}, {3, 8, {1, 7}, {2, 2}}, {3, 8, {3, 7}, {2, 2}}, {3, 8, {4, 7}, {4, 7}},
        {3, 9, {3, 7}, {4, 5}}, {3, 9, {4, 9}, {4, 9}}, {4, 6, {2, 7}, {4, 5}},
        {4, 7, {0, 7}, {0, 7}}, // this option leaves the burst alone
    };
    for (const Case& c : cases) {
        OptRec rec = record(c.mode, c.modeOpt, 1, 30, 0);
        rec.burst = c.before;
        const R advice = R::evaluate(rec, {.visibleWidth = 1024, .visibleHeight = 768});
        // A burst that stays the same must not pass merely because there was no recommendation.
        ASSERT_TRUE(advice.anything());
        EXPECT_EQ(advice.withColoursAndBurst(rec).burst, c.after) << c.mode << "/" << c.modeOpt;
    }
}

TEST(DisplayRecommendation, AFormattedPageLineWiderThanTheColumnAddsNoLine)
{
    // Size 12, three words and a window taller than the screen rule out the other offers, so the
    // margin line is the only one left in the message.
    OptRec rec = record(4, 7, 3, 12, 0);
    rec.windowHeight = 800;
    // The column is 500 wide, so 501 is the first length that sets LongLine and 500 still fits.
    // The flag adds no text of its own; it is there for the caller to read.
    const R wide = R::evaluate(rec, {.visibleWidth = 1024, .visibleHeight = 768, .longestLine = 501});
    EXPECT_TRUE(wide.has(R::LongLine));
    EXPECT_EQ(wide.message(), std::string(kHead) + "   - Stretch margin width.\n" + kTail);
    EXPECT_FALSE(R::evaluate(rec, {.visibleWidth = 1024, .visibleHeight = 768, .longestLine = 500}).has(R::LongLine));
    // Only Formatted Page has the column of its longest line.
    EXPECT_FALSE(R::evaluate(record(3, 7, 3, 12, 0), {.visibleWidth = 1024, .longestLine = 900}).has(R::LongLine));
}

} // namespace
