/*
 * Checks the state the display model keeps between calls: the text with its anchor and cursor, the
 * lines laid out, the options in force and the redraws it asks for. One fixture gives the model an
 * options source, which it asks again for later chunks; the other gives it none, so setOptions
 * hands it a record and returns the margin chosen for the text. Position calls have an effect only
 * once a text is loaded. Moving by percent leaves the display alone, while moving by position or
 * updating the options lays out a chunk at the anchor and redraws.
 */
#include "reading/engine/MainViewModel.h"

#include "TableMeasurer.h"
#include "core/MacRomanFields.h"
#include "reading/FakeOptionsSource.h"
#include "reading/FixedWidthMeasurer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// The colour components run from 1 to 16 without a repeat, so a component lost or swapped in
// copying shows up when whole records are compared.
FontRec sampleFont()
{
    FontRec font;
    font.fontColor = ColorRec {1, 2, 3, 4};
    font.backgroundColor = ColorRec {5, 6, 7, 8};
    font.highlightBackgroundColor = ColorRec {9, 10, 11, 12};
    font.highlightFontColor = ColorRec {13, 14, 15, 16};
    font.margin = 444;
    font.size = 18;
    lumtest::putText(font.fontName, "Georgia");
    return font;
}

class DisplayState : public testing::Test {
protected:
    DisplayState()
    {
        // In a view 400 points wide, a margin of 300 puts the column at x = 50, which is (400 -
        // 300) / 2, and leaves 295 points for the text.
        mOptions.mOptions.font.margin = 300;
        mModel.setNeedsDisplay([this] { ++mRedraws; });
    }

    // The measurer and the options stand before the model because members are built in this order
    // and destroyed in reverse; the model is given both.
    FixedWidthMeasurer mMeasurer {10.0f, 20.0f, ViewBounds {0, 0, 400, 300}};
    FakeOptionsSource mOptions;
    MainViewModel mModel {mMeasurer, &mOptions};
    int mRedraws = 0;
};

TEST_F(DisplayState, BeforeATextQueriesAnswerNothing)
{
    EXPECT_EQ(mModel.getPercent(), 0);
    EXPECT_EQ(mModel.getStart(), 0);
    EXPECT_EQ(mModel.position(), 0);
    EXPECT_EQ(mModel.current(), 0);
    EXPECT_FALSE(mModel.endOfText());
    EXPECT_EQ(mModel.startWords(), nullptr);
    EXPECT_EQ(mModel.startLen(), 0);
    // Starting from -1 shows that the call writes the size even when it has no buffer to return.
    TextOffset size = -1;
    EXPECT_EQ(mModel.bufferAndSize(size), nullptr);
    EXPECT_EQ(size, 0);
    // With no text there is nothing to lay out, so none of these three calls may ask for a redraw.
    mModel.setPosition(5);
    mModel.setPercent(50);
    mModel.refreshDisplay();
    EXPECT_EQ(mRedraws, 0);
    EXPECT_EQ(mModel.textData(), nullptr);
}

TEST_F(DisplayState, StartsEmptyAndResetClearsTheLayoutCounts)
{
    EXPECT_EQ(mModel.m_cChar, ' ');
    EXPECT_EQ(mModel.m_fixation, 1);
    // Each field is moved off its starting value first, so that the checks after the reset prove
    // it was set back.
    mModel.m_cChar = '3';
    mModel.m_nPreviousLines = 4;
    mModel.m_nLines = 2;
    mModel.m_bBackGroundSet = true;
    mModel.m_fixation = 3;
    mModel.reset();
    EXPECT_EQ(mModel.m_cChar, ' ');
    EXPECT_EQ(mModel.m_nPreviousLines, 0);
    EXPECT_EQ(mModel.m_nLines, 0);
    EXPECT_FALSE(mModel.m_bBackGroundSet);
    EXPECT_EQ(mModel.m_fixation, 1);
}

TEST_F(DisplayState, OptionsAreReadAfreshAtEveryUse)
{
    mOptions.mOptions.displayMode.mode = 2;
    EXPECT_EQ(mModel.displayMode(), 2);
    mOptions.mOptions.displayMode.mode = 4;
    mOptions.mOptions.displayMode.modeOpt = 7;
    mOptions.mOptions.displayMode.modeOptNum = 3;
    EXPECT_EQ(mModel.displayMode(), 4);
    EXPECT_EQ(mModel.displayModeOpt(), 7);
    EXPECT_EQ(mModel.displayModeOptNum(), 3);
    // The read count must rise with the new width: 195, 5 less than the new margin, comes from the
    // source and not from a kept copy.
    const int reads = mOptions.mReads;
    mOptions.mOptions.font.margin = 200;
    EXPECT_FLOAT_EQ(mModel.getViewWidth(), 195.0f);
    EXPECT_GT(mOptions.mReads, reads);
}

TEST_F(DisplayState, AChunkIsBuiltWithTheOptionsOfItsStartAndTheNextChunkTakesUpChanges)
{
    // Two words a chunk in Center Text, read back at every redraw the chunk asks for.
    mOptions.mOptions.displayMode = DisplayModeRec {0, 0, 2, 0};
    std::vector<std::int32_t> countsSeenAtRedraw;
    // This replaces the counting callback of the fixture, so mRedraws does not move in this test.
    mModel.setNeedsDisplay(
        [this, &countsSeenAtRedraw] { countsSeenAtRedraw.push_back(mModel.getOptions().displayMode.modeOptNum); });
    mModel.initData("un deux trois quatre cinq six sept", TextEncoding::MacRoman);
    mModel.resetToTopOfPage();
    BurstCounts counts;
    std::int32_t delay = 0;
    std::int32_t letters = 0;
    bool newPage = false;
    const int readsBefore = mOptions.mReads;
    EXPECT_EQ(mModel.displayTextBurst(counts, delay, letters, false, newPage), 2);
    EXPECT_LE(mOptions.mReads - readsBefore, 2) << "copied once as the chunk starts, not at every question";

    mOptions.mOptions.displayMode.modeOptNum = 3;
    EXPECT_EQ(mModel.displayTextBurst(counts, delay, letters, false, newPage), 3);
    EXPECT_EQ(std::string(mModel.m_line[0].data()), "trois quatre cinq ");
    // One redraw for each chunk, and each sees the word count its own chunk was built with: 2
    // before the change and 3 after it.
    EXPECT_EQ(countsSeenAtRedraw, (std::vector<std::int32_t> {2, 3}));
    // Between chunks every use reads the options afresh again.
    mOptions.mOptions.displayMode.modeOptNum = 1;
    EXPECT_EQ(mModel.displayModeOptNum(), 1);
}

TEST_F(DisplayState, OptionsUpdateTakesTheFontAndLaysOutAgain)
{
    mOptions.mOptions.font = sampleFont();
    mModel.initData("one two three", TextEncoding::MacRoman);
    // Anchor and cursor are set to different words, "two" at 4 and "three" at 8, so the line built
    // afterwards tells which of them the new layout started from.
    mModel.textData()->setPosition(4);
    mModel.textData()->setCurrent(8);
    mModel.m_fixation = 3;
    mModel.m_nPreviousLines = 2;
    mModel.optionsUpdate();
    EXPECT_EQ(mModel.m_fixation, 1);
    EXPECT_EQ(mModel.m_nPreviousLines, 1); // the one line of the chunk built again
    FontRec expected = sampleFont();
    expected.margin = 0; // the geometry reads the margin from the options, never from the font
    EXPECT_EQ(mModel.font(), expected);
    // Built again from the anchor of the chunk on display: one word a chunk.
    EXPECT_EQ(mModel.getStart(), 4);
    // The cursor moves back from 8 to 7, just after "two", so the next chunk does not skip
    // "three".
    EXPECT_EQ(mModel.current(), 7);
    EXPECT_STREQ(mModel.m_line[0].data(), "two ");
    EXPECT_EQ(mRedraws, 1);
}

TEST_F(DisplayState, PercentMovesWithoutDrawingAndPositionDrawsThere)
{
    mModel.initData("alpha beta gamma delta", TextEncoding::MacRoman);
    mModel.setPercent(50);
    // The text has 22 characters, and half of that is 11, the start of "gamma".
    EXPECT_EQ(mModel.getStart(), 11);
    EXPECT_EQ(mModel.getPercent(), 50);
    EXPECT_EQ(mRedraws, 0);
    mModel.setPosition(6);
    EXPECT_EQ(mModel.getStart(), 6);
    EXPECT_EQ(mModel.position(), 6);
    // "beta" takes up 6 to 9, so the cursor stands at 10 while the anchor stays at 6.
    EXPECT_EQ(mModel.current(), 10); // after the chunk laid out there
    EXPECT_STREQ(mModel.m_line[0].data(), "beta ");
    EXPECT_EQ(std::string(mModel.startWords(), 4), "beta");
    // The length counts from the anchor and not from the cursor: 22 - 6 = 16.
    EXPECT_EQ(mModel.startLen(), 16);
    EXPECT_EQ(mRedraws, 1);
    mModel.resetData();
    EXPECT_EQ(mModel.getStart(), 0);
}

TEST_F(DisplayState, AnAnchorBeyondTheTextIsKeptWithinIt)
{
    mModel.initData("one two", TextEncoding::MacRoman);
    mModel.setPosition(1'000'000);
    // The text has 7 characters, and the anchor is held at the last one, index 6, not at the end
    // position 7.
    EXPECT_EQ(mModel.getStart(), 6);
    EXPECT_LE(mModel.getPercent(), 100);
    mModel.setPosition(-20);
    EXPECT_EQ(mModel.getStart(), 0);
}

TEST_F(DisplayState, ACharacterReplacesTheTextAndABlankClearsTheLines)
{
    std::strcpy(mModel.m_line[0].data(), "word ");
    // A line far down the array is filled as well, so that clearing only the lines in use would be
    // noticed.
    std::strcpy(mModel.m_line[79].data(), "last");
    mModel.m_sY = 100.0f;
    mModel.displayChar('3');
    EXPECT_EQ(mModel.m_cChar, '3');
    // A digit leaves the laid-out lines in place; only the blank that follows clears them.
    EXPECT_STREQ(mModel.m_line[0].data(), "word ");
    EXPECT_EQ(mRedraws, 1);
    mModel.displayChar(' ');
    EXPECT_EQ(mModel.m_cChar, ' ');
    for (const LineBuffer& line : mModel.m_line)
        EXPECT_EQ(line, LineBuffer {});
    // The blank also takes the layout position back to the top-left corner of the column, where
    // the next chunk can start.
    EXPECT_FLOAT_EQ(mModel.m_sY, 0.0f);
    EXPECT_FLOAT_EQ(mModel.m_sX, 50.0f);
    EXPECT_EQ(mRedraws, 2);
}

TEST_F(DisplayState, ATextEndsImageModeAndKeepsItsEncoding)
{
    // Even a null list switches to image mode; the text loaded next switches it off.
    mModel.setGraphicsList(nullptr);
    EXPECT_TRUE(mModel.graphicsMode());
    mModel.initData("caf\xC3\xA9", TextEncoding::Utf8);
    EXPECT_FALSE(mModel.graphicsMode());
    EXPECT_EQ(mModel.textEncoding(), TextEncoding::Utf8);
    // The text is five bytes long but four characters, so the width is 40 and not 50.
    EXPECT_FLOAT_EQ(mModel.stringWidth("caf\xC3\xA9"), 40.0f);
    TextData* first = mModel.textData();
    mModel.initData("caf\x8E", TextEncoding::MacRoman);
    EXPECT_EQ(mModel.textData(), first); // the buffer is kept for every later text
    EXPECT_FLOAT_EQ(mModel.stringWidth("caf\x8E"), 40.0f);
}

TEST(DisplayStateMeasure, AccentedTextMeasuresTheSameInEitherEncoding)
{
    // The widths add up to 6 + 7 + 4 + 9.5 = 26.5. Bytes measured one by one, or decoded with the
    // wrong table, would miss the 9.5 of the accented letter and change the sum.
    TableMeasurer measurer {
        {{U'c', 6.0f}, {U'a', 7.0f}, {U'f', 4.0f}, {U'\u00E9', 9.5f}}, 8.0f, 18.0f, ViewBounds {0, 0, 400, 300}};
    FakeOptionsSource options;
    MainViewModel model {measurer, &options};
    model.initData("caf\xC3\xA9", TextEncoding::Utf8);
    EXPECT_FLOAT_EQ(model.stringWidth("caf\xC3\xA9"), 26.5f);
    model.initData("caf\x8E", TextEncoding::MacRoman);
    EXPECT_FLOAT_EQ(model.stringWidth("caf\x8E"), 26.5f);
    EXPECT_FLOAT_EQ(model.lineHeight(), 18.0f);
}

class TestScreenOptions : public testing::Test {
protected:
    TestScreenOptions()
    {
        mRecord.font = sampleFont();
        mRecord.font.margin = 222;
        mRecord.displayMode.mode = 4;
        mRecord.displayMode.modeOpt = 6;
        mRecord.windowWidth = 500;
    }

    FixedWidthMeasurer mMeasurer {10.0f, 20.0f, ViewBounds {0, 0, 600, 400}};
    // With no options source the model answers from the record given to setOptions.
    MainViewModel mModel {mMeasurer, nullptr};
    OptRec mRecord;
};

TEST_F(TestScreenOptions, FormattedPageTakesTheColumnTheTextNeeds)
{
    mModel.initData(std::string(30, 'x').append("\rshort"), TextEncoding::MacRoman); // 300 points
    // The longest line has 30 characters, 300 points, and the margin comes out 10 larger. The
    // window of 500 is wide enough not to limit it.
    EXPECT_EQ(mModel.setOptions(mRecord), 310);
    EXPECT_EQ(mModel.getOptions().font.margin, 310);
    mRecord.windowWidth = 350;
    // Now the window sets the limit: 350 - 92 = 258, less than the 310 the text asks for.
    EXPECT_EQ(mModel.setOptions(mRecord), 258);
    EXPECT_EQ(mModel.font().fontName.text().bytes(), "Georgia");
    EXPECT_EQ(mModel.font().size, 18);
}

TEST_F(TestScreenOptions, AFormattedPageColumnNeverOutgrowsTheView)
{
    // A paragraph kept on one line of 3,000 points, in a record whose window is the screen's.
    const std::string paragraph = [] {
        std::string words;
        while (words.size() < 300)
            words += "word ";
        return words;
    }();
    mModel.initData(paragraph + "\rshort", TextEncoding::MacRoman);
    struct Case {
        std::int32_t windowWidth;
        std::int32_t margin;
    };
    // The text would need far more than any of these, so the limits decide. The huge window is
    // held to the view, 600 - 20 = 580; 640 and 400 give 548 and 308, each 92 less. The negative
    // width falls back to the 222 of the record, and both extreme values must get through the
    // arithmetic without overflow.
    for (const Case c : {Case {2147483647, 580}, Case {640, 548}, Case {400, 308}, Case {-2147483647, 222}}) {
        SCOPED_TRACE(c.windowWidth);
        mRecord.windowWidth = c.windowWidth;
        EXPECT_EQ(mModel.setOptions(mRecord), c.margin);
    }
}

TEST_F(TestScreenOptions, EveryPageOptionCutsTheTextAsTheReadingWindowDoesInThatColumn)
{
    // The long paragraph has 1,440 characters, 14,400 points, so it has to wrap, and the margin
    // reaches the view's limit of 580 for each option.
    std::string text = "The Title Line\r";
    for (int i = 0; i < 40; ++i)
        text += "lots of words in one long paragraph ";
    mRecord.windowWidth = 2147483647;
    mRecord.displayMode.modeOptNum = 2;
    for (const std::int32_t option : {6, 7, 8, 9}) {
        SCOPED_TRACE(option);
        mRecord.displayMode.modeOpt = option;
        mModel.initData(text, TextEncoding::MacRoman);
        ASSERT_EQ(mModel.setOptions(mRecord), 580);
        // As the paced runner starts a run: a reset, the count-down, its last digit cleared.
        mModel.reset();
        mModel.displayChar('1');
        mModel.displayChar(' ');

        // The second model gets the same record through a source, with the margin of 580 written
        // in by hand, so both models lay out the same column by different routes.
        FakeOptionsSource window;
        window.mOptions = mRecord;
        window.mOptions.font.margin = 580;
        MainViewModel reading(mMeasurer, &window);
        reading.setFontAttribute(mRecord.font);
        reading.initData(text, TextEncoding::MacRoman);
        reading.resetToTopOfPage();

        for (int chunk = 0; chunk < 8; ++chunk) {
            SCOPED_TRACE(chunk);
            BurstCounts counts;
            std::int32_t delay = 0;
            std::int32_t letters = 0;
            bool newPage = false;
            // The runner asks for its first chunk without a line reset, the reading window with one.
            const std::int32_t words = mModel.displayTextBurst(counts, delay, letters, false, newPage);
            // Both calls write to the same count, delay and letter variables, which are not
            // compared; the answers and the state of the two models are.
            ASSERT_EQ(words, reading.displayTextBurst(counts, delay, letters, chunk == 0, newPage));
            if (words == 0)
                break;
            EXPECT_EQ(mModel.getStart(), reading.getStart());
            EXPECT_FLOAT_EQ(mModel.m_sX, reading.m_sX);
            EXPECT_FLOAT_EQ(mModel.m_sY, reading.m_sY);
            ASSERT_EQ(mModel.m_nLines, reading.m_nLines);
            for (std::int32_t i = 0; i < mModel.m_nLines; ++i) {
                const char* line = mModel.m_line[static_cast<std::size_t>(i)].data();
                EXPECT_STREQ(line, reading.m_line[static_cast<std::size_t>(i)].data());
                // A column of 580 centred in 600 points runs from 10 to 590, and no line may stick
                // out on either side.
                EXPECT_GE(mModel.m_sX, 10.0f);
                EXPECT_LE(mModel.m_sX + mModel.stringWidth(line), 590.0f);
            }
        }
    }
}

TEST_F(TestScreenOptions, OtherModesAndNoTextKeepTheRecordsMargin)
{
    EXPECT_EQ(mModel.setOptions(mRecord), 222); // no text yet
    mModel.initData(std::string(30, 'x'), TextEncoding::MacRoman);
    // Only the formatted page is fitted to its text. In mode 0 the margin and the rest of the
    // record come back unchanged.
    mRecord.displayMode.mode = 0;
    mRecord.displayMode.modeOpt = 0;
    EXPECT_EQ(mModel.setOptions(mRecord), 222);
    EXPECT_EQ(mModel.getOptions(), mRecord);
}

TEST_F(TestScreenOptions, ImageModeKeepsTheRecordsMarginAndFont)
{
    mModel.initData(std::string(30, 'x'), TextEncoding::MacRoman);
    mModel.setGraphicsList(nullptr);
    EXPECT_EQ(mModel.setOptions(mRecord), 222);
    // The font of the record is not taken over in image mode, so the model still has the default
    // one.
    EXPECT_EQ(mModel.font(), FontRec {});
}

TEST_F(TestScreenOptions, TheOwnRecordIsNotReplacedByUse)
{
    mModel.setOptions(mRecord);
    // The model works on its own copy, so a change to the caller's record has no effect until
    // setOptions is called again.
    mRecord.displayMode.mode = 1;
    EXPECT_EQ(mModel.displayMode(), 4);
    EXPECT_FLOAT_EQ(mModel.getViewWidth(), 217.0f);
}

} // namespace
