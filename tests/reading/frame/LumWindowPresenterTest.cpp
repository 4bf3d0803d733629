// The reading window frame's rules against a recording view: the bars kept in the options, the
// frame stored and fitted to the screen, the display recommendation asked and taken, and the
// bookmark commands.
#include "reading/frame/LumWindowPresenter.h"

#include "core/StoreTestSupport.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/messages/NotificationNames.h"
#include "platform/events/NotificationCenter.h"
#include "reading/FakeSpeech.h"
#include "reading/frame/ReadingFrameView.h"
#include "reading/options/PresetFontInfo.h"
#include "support/TempDir.h"
#include "support/TestSeams.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace N = NotificationNames;

// Stands in for the window. Setters that move something both change the current value and append
// to a list, so the presenter reads back what it set and a test can still check how often and in
// what order it happened. The answers to linesFit and longestLine are fixed by the test and do not
// react to a new font.
class RecordingFrameView final : public ReadingFrameView {
public:
    FrameRect visibleRect() override { return visible; }
    FrameRect windowFrame() override { return frame; }
    void setWindowFrame(const FrameRect& f) override
    {
        // Later calls to windowFrame must see the new frame, since the presenter stores the
        // window's actual position and size in the options.
        frame = f;
        frames.push_back(f);
    }
    void showBars(bool slider, bool control) override { bars.emplace_back(slider, control); }
    void refreshDisplay() override { ++refreshes; }
    void announcePercent() override { ++percents; }
    bool doesXNumLinesFit(std::int32_t) override { return linesFit; }
    std::int32_t longestLine() override { return longest; }
    void setFontAttribute(const FontRec& font) override { fonts.push_back(font); }
    TextOffset position() override { return pos; }
    void setPosition(TextOffset offset) override
    {
        pos = offset;
        moves.push_back(offset);
    }
    TextOffset textLength() override { return length; }
    void runBookMarkNamePanel(const std::string& path, std::int32_t position) override
    {
        namePanels.emplace_back(path, position);
    }
    std::optional<std::int32_t> runGotoBookMarkPanel(const std::string& path) override
    {
        gotoPanels.push_back(path);
        return gotoAnswer;
    }

    // The visible area starts 24 below the top of the screen. Options count windowY from there, so
    // this frame's y of 124 is stored as 100.
    FrameRect visible {0, 24, 1280, 776};
    FrameRect frame {100, 124, 640, 480};
    std::vector<FrameRect> frames;
    std::vector<std::pair<bool, bool>> bars;
    int refreshes = 0;
    int percents = 0;
    bool linesFit = true;
    std::int32_t longest = 0;
    std::vector<FontRec> fonts;
    TextOffset pos = 0;
    TextOffset length = 1000;
    std::vector<TextOffset> moves;
    std::vector<std::pair<std::string, std::int32_t>> namePanels;
    std::vector<std::string> gotoPanels;
    std::optional<std::int32_t> gotoAnswer;
};

class LumWindowPresenterTest : public ::testing::Test {
protected:
    // The stored frame agrees with the view's initial one: x is 100, y is 124 - 24 = 100, and the
    // size is 640 by 480. Without that, tests that expect no saves would see one for the window's
    // frame. Commands are observed last, and from then on a posted notification reaches the
    // presenter.
    LumWindowPresenterTest()
    {
        mSeams.useSourceStringTables();
        mDir.mkdir("Users/ann");
        mStory = mDir.write("texts/story.txt", std::string(600, 'x'));
        mOptions.rec.windowX = 100;
        mOptions.rec.windowY = 100;
        mOptions.rec.windowWidth = 640;
        mOptions.rec.windowHeight = 480;
        mPresenter.observeCommands();
    }
    // Each call of the returned function opens the bookmarks anew over the same directory. Marks
    // added by a test through one object are therefore found by the presenter through another.
    std::function<BookMarks()> opener()
    {
        return [this] { return BookMarks([this] { return mDir.path() + "/Users/ann/"; }, mReporter); };
    }
    void addBookMark(const std::string& name, std::int32_t position)
    {
        // A failed assertion here ends only this helper, not the test that called it.
        ASSERT_EQ(opener()().add(name, mStory, position), BookMarks::AddResult::Added);
    }
    std::vector<std::string> alertTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& a : mSeams.alerts().shown())
            texts.push_back(a.text);
        return texts;
    }

    lumtest::TestSeams mSeams;
    lumtest::TempDir mDir;
    lumtest::RecordingStoreReporter mReporter;
    std::string mStory;
    RecordingFrameView mView;
    FakeOptionsStore mOptions;
    platform::NotificationCenter mCenter;
    // Members are constructed in the order of declaration, so the presenter must stay below the
    // view, options and notification centre it is built from. Being last, it is also destroyed
    // first.
    LumWindowPresenter mPresenter {mView, mOptions, mCenter, opener()};
};

// The bars.

TEST_F(LumWindowPresenterTest, EachBarIsShownAndHiddenAndTheChoiceKeptInTheOptions)
{
    mPresenter.setSliderViewHidden(true);
    EXPECT_EQ(mOptions.rec.hideProgress, 1);
    // The pair holds what is shown, slider then control, while the options hold what is hidden, so
    // a stored 1 goes with false here.
    EXPECT_EQ(mView.bars.back(), std::make_pair(false, true));
    mPresenter.controlToggle();
    EXPECT_EQ(mOptions.rec.hideControls, 1);
    EXPECT_EQ(mView.bars.back(), std::make_pair(false, false));
    // Despite its name this flips the slider bar only: with both bars hidden, it takes the next
    // call as well to reach (true, true).
    mPresenter.sliderControlToggle();
    mPresenter.controlToggle();
    EXPECT_EQ(mView.bars.back(), std::make_pair(true, true));
    EXPECT_EQ(mOptions.rec.hideProgress, 0);
    EXPECT_EQ(mOptions.rec.hideControls, 0);
    EXPECT_EQ(mOptions.saves, 4);
    EXPECT_EQ(mView.refreshes, 4);
    // Asking for what already stands lays out again but writes nothing.
    mPresenter.setControlViewHidden(false);
    EXPECT_EQ(mOptions.saves, 4);
}

TEST_F(LumWindowPresenterTest, TheKeyMapsToggleNotificationsFlipTheBars)
{
    mCenter.post(N::kToggleSliderViewNotification);
    EXPECT_FALSE(mPresenter.sliderShown());
    mCenter.post(N::kToggleControlViewNotification);
    EXPECT_FALSE(mPresenter.controlShown());
    mCenter.post(N::kToggleControlViewNotification);
    mCenter.post(N::kToggleSliderViewNotification);
    EXPECT_TRUE(mPresenter.sliderShown());
    EXPECT_TRUE(mPresenter.controlShown());
}

TEST_F(LumWindowPresenterTest, TheBarsFollowTheOptionsAtEveryUpdate)
{
    // The record is changed directly, as if by another part of the program. The presenter must
    // take over the value without writing it back, hence no saves at the end.
    mOptions.rec.hideControls = 1;
    mCenter.post(N::kOptionsUpdateNotification);
    EXPECT_TRUE(mPresenter.sliderShown());
    EXPECT_FALSE(mPresenter.controlShown());
    EXPECT_EQ(mView.bars, (std::vector<std::pair<bool, bool>> {{true, false}}));
    // The percentage is announced at every options update, even when the bars stay as they are.
    EXPECT_EQ(mView.percents, 1);
    mCenter.post(N::kOptionsUpdateNotification);
    EXPECT_EQ(mView.bars.size(), 1u); // nothing to change
    EXPECT_EQ(mView.percents, 2);
    EXPECT_EQ(mOptions.saves, 0);

    mCenter.post(N::kUpdateMarginsNotificationFromUser);
    EXPECT_EQ(mView.percents, 3);
}

// The window's frame.

TEST_F(LumWindowPresenterTest, AMoveIsStoredFromTheTopOfTheVisibleArea)
{
    mView.frame = {300, 224, 700, 500};
    mPresenter.windowDidMoveOrResize();
    EXPECT_EQ(mOptions.rec.windowX, 300);
    // The frame's y of 224 less the visible top of 24 gives 200.
    EXPECT_EQ(mOptions.rec.windowY, 200);
    EXPECT_EQ(mOptions.rec.windowWidth, 700);
    EXPECT_EQ(mOptions.rec.windowHeight, 500);
    EXPECT_EQ(mOptions.saves, 1);
    mPresenter.windowDidMoveOrResize();
    EXPECT_EQ(mOptions.saves, 1) << "the same frame again writes nothing";
}

TEST_F(LumWindowPresenterTest, APresetsFrameIsFittedToTheScreenAndCentred)
{
    // An x and y of -1 ask for the window to be centred. The width of 1400 is cut to 1280, which
    // leaves x at 0; the height of 600 fits, so y is (776 - 600) / 2 = 88 below the visible top.
    mOptions.rec.windowX = -1;
    mOptions.rec.windowY = -1;
    mOptions.rec.windowWidth = 1400;
    mOptions.rec.windowHeight = 600;
    mCenter.post(N::kScreenSizeUpdateNotification);
    EXPECT_EQ(mView.frames, (std::vector<FrameRect> {{0, 24 + 88, 1280, 600}}));
    EXPECT_EQ(mOptions.rec.windowX, 0);
    EXPECT_EQ(mOptions.rec.windowY, 88);
    EXPECT_EQ(mOptions.rec.windowWidth, 1280);

    // Without a screen the window is left as it is, and nothing is recommended for it.
    mView.visible = {};
    // With a screen, one word at size 30 in this mode would bring a recommendation. The missing
    // alert is therefore due to the missing screen.
    mOptions.rec.displayMode = {2, 0, 1, 0};
    mOptions.rec.font.size = 30;
    mCenter.post(N::kScreenSizeUpdateNotification);
    mCenter.post(N::kDisplayRecommendationNotification);
    EXPECT_EQ(mView.frames.size(), 1u);
    EXPECT_TRUE(alertTexts().empty());
}

// The display recommendation.

class Recommendation : public LumWindowPresenterTest {
protected:
    // The mode the display-mode dialog stored, with the colours of a preset (0: none).
    void chooseMode(int mode, int modeOpt, int words, int size, int preset)
    {
        OptRec& rec = mOptions.rec;
        rec.displayMode = {mode, modeOpt, words, 0};
        rec.font.size = size;
        rec.font.margin = 500;
        rec.burst = {1, 10};
        if (preset > 0)
            PresetFontInfo::applyColours(preset - 1, rec.font);
    }
    // Records each margin-widening request and answers it as the margin frame does: it stores
    // the widest column in the options.
    void answerMaximizeMargins(std::int32_t widest)
    {
        mCenter.addObserver(this, N::kMaximizeMarginsNotification, [this, widest](const platform::Notification&) {
            // The font size is noted at the moment of the request, which shows whether the new
            // font was already in the options by then.
            maximizeSawSize = mOptions.rec.font.size;
            mOptions.rec.font.margin = widest;
            ++mOptions.saves;
        });
    }
    // Stays -1 when no widening request arrives.
    std::int32_t maximizeSawSize = -1;
};

TEST_F(Recommendation, FormattedPageWithoutHighlightingTakesTheRecommendedFontColoursAndHeight)
{
    mView.visible = {0, 24, 1280, 776};
    chooseMode(4, 6, 1, 20, 5);
    mView.longest = 300; // the text's lines fit the column
    answerMaximizeMargins(1180);
    // The answer is queued before the post because the alert is asked and answered while the
    // notification is being delivered.
    mSeams.alerts().answerNext(0); // Yes
    mCenter.post(N::kDisplayRecommendationNotification);

    ASSERT_EQ(alertTexts().size(), 1u);
    EXPECT_NE(alertTexts()[0].find("   - Stretch margin width.\n   - Stretch screen height.\n"
                                   "   - Reduce font size to 18.\n   - Change colors"),
        std::string::npos);
    const OptRec& rec = mOptions.rec;
    EXPECT_EQ(rec.font.size, 18);
    EXPECT_EQ(rec.font.backgroundColor, PresetFontInfo::traits(1).backgroundColor);
    EXPECT_EQ(rec.burst, (BurstRec {4, 5}));
    // The window keeps its width and takes the visible height, and the record keeps that frame.
    EXPECT_EQ(mView.frames, (std::vector<FrameRect> {{320, 24, 640, 776}}));
    EXPECT_EQ(rec.windowX, 320);
    // The window's y of 24 is stored as 0, counted from the visible top.
    EXPECT_EQ(rec.windowY, 0);
    EXPECT_EQ(rec.windowHeight, 776);
    // The margin frame widened its column after the record was stored, and that column stays.
    EXPECT_EQ(maximizeSawSize, 18);
    EXPECT_EQ(rec.font.margin, 1180);
    EXPECT_TRUE(mView.fonts.empty()); // no line is longer than the column
}

TEST_F(Recommendation, EyeTrainerTakesTheFontWordsAndTheWholeScreen)
{
    mView.visible = {0, 22, 1024, 746};
    // The visible top is 22 here, so y is 122 to keep matching the stored windowY of 100.
    mView.frame = {100, 122, 640, 480};
    chooseMode(2, 0, 2, 24, 0);
    answerMaximizeMargins(980);
    mSeams.alerts().answerNext(0);
    mCenter.post(N::kDisplayRecommendationNotification);

    ASSERT_EQ(alertTexts().size(), 1u);
    EXPECT_NE(alertTexts()[0].find("   - Stretch screen width.\n   - Stretch margin width.\n"
                                   "   - Reduce font size to 22.\n"
                                   "   - Increase number of words to display/highlight to 3 words.\n"
                                   "   - Stretch screen height.\n"),
        std::string::npos);
    EXPECT_EQ(mOptions.rec.font.size, 22);
    EXPECT_EQ(mOptions.rec.displayMode.modeOptNum, 3);
    EXPECT_EQ(mOptions.rec.displayMode.modeOptCombineRes, 1);
    // Both Width and Height were taken, so the frame equals the visible area exactly.
    EXPECT_EQ(mView.frame, (FrameRect {0, 22, 1024, 746}));
    EXPECT_EQ(mOptions.rec.windowWidth, 1024);
    EXPECT_EQ(mOptions.rec.windowHeight, 746);
    EXPECT_EQ(mOptions.rec.font.margin, 980);
}

TEST_F(Recommendation, NoChangesNothingTheBurstIncluded)
{
    chooseMode(3, 8, 1, 30, 0);
    // The whole record is compared afterwards. Yes would have reduced the font of 30 and replaced
    // the burst of kind 1, so a change made before the answer was known would show up.
    const OptRec before = mOptions.rec;
    mSeams.alerts().answerNext(1); // No
    mCenter.post(N::kDisplayRecommendationNotification);
    EXPECT_EQ(alertTexts().size(), 1u);
    EXPECT_EQ(mOptions.rec, before);
    EXPECT_EQ(mOptions.saves, 0);
    EXPECT_TRUE(mView.frames.empty());
}

TEST_F(Recommendation, NothingToRecommendAsksNothing)
{
    // The screen is as wide as the window and lower than it, the font is under 22 and there are
    // three words already, so none of this mode's conditions holds.
    mView.visible = {0, 24, 640, 456};
    chooseMode(2, 0, 3, 20, 0);
    mCenter.post(N::kDisplayRecommendationNotification);
    EXPECT_TRUE(alertTexts().empty());
    EXPECT_EQ(mOptions.saves, 0);
}

TEST_F(Recommendation, TheWindowsLatestFrameCountsBeforeItsMoveWasStored)
{
    // The window was stretched a moment ago; the options still hold its old size.
    mView.frame = {0, 24, 1280, 776};
    // Option 2/2 looks at font size, height and colours but not at width. The font of 20 is small
    // enough, so the height is what could still be offered, and with the old stored 480 it would
    // be.
    chooseMode(2, 2, 3, 20, 0);
    mCenter.post(N::kDisplayRecommendationNotification);
    EXPECT_TRUE(alertTexts().empty()) << "no height to stretch";
    // The presenter stores the window's current frame before it evaluates the recommendation.
    EXPECT_EQ(mOptions.rec.windowHeight, 776);
}

TEST_F(Recommendation, AFormattedPageLineWiderThanTheColumnWidensTheWindowForIt)
{
    mView.visible = {0, 24, 1280, 776};
    // The window already has the full height, so the height stays at 776 and only the width can
    // change.
    mView.frame = {100, 24, 640, 776};
    chooseMode(4, 7, 3, 24, 0);
    // 900 is more than the column of 500, which sets LongLine. No margin observer is registered in
    // this test, so the column checked below is the one the presenter stored itself.
    mView.longest = 900;
    mSeams.alerts().answerNext(0);
    mCenter.post(N::kDisplayRecommendationNotification);

    ASSERT_EQ(mView.fonts.size(), 1u);
    // The new font must reach the view before the longest line is asked for, or the window would
    // be sized for text at 24 instead of 18.
    EXPECT_EQ(mView.fonts[0].size, 18); // measured in the font it will have
    // The width of 988 is the longest line of 900 plus 88, and the window is centred at x = 146.
    EXPECT_EQ(mView.frames, (std::vector<FrameRect> {{(1280 - 988) / 2, 24, 988, 776}}));
    EXPECT_EQ(mOptions.rec.font.margin, 900); // nobody widened the column afterwards
    EXPECT_EQ(mOptions.rec.windowWidth, 988);
}

// Bookmarks.

TEST_F(LumWindowPresenterTest, BookmarkCommandsNeedATextFromAFile)
{
    // No file name has been set, so each command shows its own alert and neither panel opens.
    mCenter.post(N::kSetBookMarkNotification);
    mCenter.post(N::kGotoBookMarkNotification);
    const std::string notLoaded = LumAlert::errorText(ErrorKeys::kTextNotLoaded);
    EXPECT_EQ(alertTexts(), (std::vector<std::string> {notLoaded, notLoaded}));
    EXPECT_TRUE(mView.namePanels.empty());
    EXPECT_TRUE(mView.gotoPanels.empty());
}

TEST_F(LumWindowPresenterTest, SettingABookmarkNamesItAtTheReadingPosition)
{
    mPresenter.setCurFileName(mStory);
    mView.pos = 321;
    mCenter.post(N::kSetBookMarkNotification);
    // The presenter only passes on the path and the position; adding the bookmark is left to the
    // panel.
    EXPECT_EQ(mView.namePanels, (std::vector<std::pair<std::string, std::int32_t>> {{mStory, 321}}));
    EXPECT_TRUE(alertTexts().empty());
}

TEST_F(LumWindowPresenterTest, GoingToABookmarkByHowManyTheFileHas)
{
    mPresenter.setCurFileName(mStory);
    mCenter.post(N::kGotoBookMarkNotification);
    EXPECT_EQ(alertTexts(), (std::vector<std::string> {LumAlert::errorText(ErrorKeys::kNoBookMarks)}));

    // One: straight there, kept within the text.
    addBookMark("End", 590);
    // The text is now shorter than the bookmark's position of 590, so the move must stop at its
    // end, 500.
    mView.length = 500;
    mCenter.post(N::kGotoBookMarkNotification);
    EXPECT_TRUE(mView.gotoPanels.empty());
    EXPECT_EQ(mView.moves, (std::vector<TextOffset> {500}));
    EXPECT_EQ(mView.percents, 1);

    // More: the user chooses; a cancelled choice goes nowhere.
    addBookMark("Start", 4);
    // With two bookmarks the panel opens. An empty answer means cancel: no move is made and no
    // percentage announced, which is why the count is only 2 after the next choice.
    mView.gotoAnswer = std::nullopt;
    mCenter.post(N::kGotoBookMarkNotification);
    EXPECT_EQ(mView.gotoPanels, (std::vector<std::string> {mStory}));
    EXPECT_EQ(mView.moves.size(), 1u);
    // The panel answers with a position in the text, not with the index of a bookmark; 4 is where
    // "Start" was set.
    mView.gotoAnswer = 4;
    mCenter.post(N::kGotoBookMarkNotification);
    EXPECT_EQ(mView.moves, (std::vector<TextOffset> {500, 4}));
    EXPECT_EQ(mView.percents, 2);
    EXPECT_EQ(alertTexts().size(), 1u);

    // Pasted text has no file, whatever was loaded before.
    mPresenter.setCurFileName({});
    // Two bookmarks still exist for the story, so an alert here shows that an empty name really
    // clears the file set before.
    mCenter.post(N::kGotoBookMarkNotification);
    EXPECT_EQ(alertTexts().back(), LumAlert::errorText(ErrorKeys::kTextNotLoaded));
}

} // namespace
