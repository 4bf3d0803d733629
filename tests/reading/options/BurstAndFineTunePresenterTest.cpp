// The burst and fine-tune dialogs' rules: the kinds each display mode offers, clamping of
// amounts, delays and word length, and what OK stores and posts.
#include "reading/FakeSpeech.h"
#include "reading/PostRecorder.h"
#include "reading/options/BurstOptionsPresenter.h"
#include "reading/options/FineTunePresenter.h"

#include <gtest/gtest.h>

namespace {

using Kinds = std::array<bool, BurstOptionsPresenter::kKindCount>;

// The offered kinds, the opening kind and the warning are static functions of the mode, the option
// and the stored kind, so they are checked here without a store or a presenter. In these rows
// options 6 and 9 leave just the last kind, option 8 leaves kinds 2 and 4, and the other options
// leave all five.
TEST(BurstKinds, TheKindsOfferedAndSelectedByDisplayMode)
{
    struct Case {
        std::int32_t mode;
        std::int32_t option;
        int stored;
        Kinds offered;
        int selected;
        bool warning;
    };
    constexpr Kinds all {true, true, true, true, true};
    constexpr Kinds flashes {false, false, false, false, true};
    constexpr Kinds lineEndsAndFlashes {false, false, true, false, true};
    // A stored kind is kept when the combination offers it, otherwise an offered one takes its
    // place: mode 3, option 8 with kind 0 stored opens on 2, while mode 4, option 8 with kind 4
    // stored stays on 4. The warning is expected in exactly the rows where some kind is withheld.
    const Case cases[] = {
        {0, 0, 3, all, 3, false},
        {1, 5, 1, all, 1, false},
        {2, 1, 0, all, 0, false},
        {3, 6, 0, flashes, 4, true}, // whatever kind was stored
        {4, 9, 2, flashes, 4, true},
        {4, 6, 4, flashes, 4, true},
        {3, 8, 0, lineEndsAndFlashes, 2, true},
        {4, 8, 4, lineEndsAndFlashes, 4, true},
        {4, 8, 2, lineEndsAndFlashes, 2, true},
        {3, 7, 1, all, 1, false},
        {4, 7, 4, all, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + "/" + std::to_string(c.option) + " stored " + std::to_string(c.stored));
        EXPECT_EQ(BurstOptionsPresenter::kindsOffered(c.mode, c.option), c.offered);
        EXPECT_EQ(BurstOptionsPresenter::kindOnOpening(c.stored, c.mode, c.option), c.selected);
        EXPECT_EQ(BurstOptionsPresenter::warningFor(c.mode, c.option), c.warning);
    }
}

class BurstPresenterTest : public testing::Test {
protected:
    // Fills the record first and initializes afterwards, because the presenter takes its starting
    // state from the record at that call. The last two display-mode fields are fixed, since the
    // burst rules take just the mode and the option.
    void open(std::int32_t mode, std::int32_t option, std::int32_t kind, std::int32_t amount)
    {
        store.rec.displayMode = {mode, option, 1, 0};
        store.rec.burst = {kind, amount};
        presenter.initialize();
    }
    FakeOptionsStore store;
    platform::NotificationCenter center;
    // The recorder and the presenter are both built from members declared above them, and members
    // are constructed in declaration order, so the store and the center have to stay first.
    PostRecorder recorder {center};
    BurstOptionsPresenter presenter {store, center};
};

TEST_F(BurstPresenterTest, AKindNotOfferedCannotBeChosen)
{
    // Mode 3 with option 8 offers kinds 2 and 4. The stored 0 is not among them, so the dialog
    // opens on 2.
    open(3, 8, 0, 5);
    EXPECT_EQ(presenter.selectedKind(), 2);
    EXPECT_STREQ(presenter.amountLabel(), "Phrases");
    EXPECT_TRUE(presenter.warningShown());
    // A refused choice leaves both the selection and the label as they were; it does not fall back
    // to another kind.
    presenter.selectKind(1);
    EXPECT_EQ(presenter.selectedKind(), 2);
    presenter.selectKind(4);
    EXPECT_EQ(presenter.selectedKind(), 4);
    EXPECT_STREQ(presenter.amountLabel(), "Flashes");
    // A number past the last kind is refused in the same way as a kind that is not offered.
    presenter.selectKind(9);
    EXPECT_EQ(presenter.selectedKind(), 4);
}

TEST_F(BurstPresenterTest, TheAmountLabelFollowsTheKind)
{
    open(0, 0, 0, 3);
    // Indexed by kind. Kinds 2 and 3 share a label, so the label alone does not tell which kind is
    // selected.
    const char* labels[] = {"Sentences", "Words", "Phrases", "Phrases", "Flashes"};
    for (int kind = 0; kind < BurstOptionsPresenter::kKindCount; ++kind) {
        presenter.selectKind(kind);
        EXPECT_STREQ(presenter.amountLabel(), labels[kind]) << kind;
    }
    EXPECT_FALSE(presenter.warningShown());
}

TEST_F(BurstPresenterTest, TheAmountStaysWithinOneTo999)
{
    open(0, 0, 1, 3);
    // Typing and the end of editing are separate calls, and the limits are checked after the
    // second one: "1000" is one too many and becomes 999, "-2" becomes 1.
    const std::pair<const char*, std::int32_t> typed[] = {{"0", 1}, {"1000", 999}, {"-2", 1}, {"17", 17}};
    for (const auto& [text, expected] : typed) {
        presenter.amountChanged(text);
        presenter.amountEdited();
        EXPECT_EQ(presenter.amount(), expected) << text;
    }
    // A step needs no end of editing to be limited: 999 + 1 stays 999, and below, 1 - 1 stays 1.
    presenter.amountChanged("999");
    presenter.amountStepped(1);
    EXPECT_EQ(presenter.amount(), 999);
    presenter.amountChanged("1");
    presenter.amountStepped(-1);
    EXPECT_EQ(presenter.amount(), 1);
    presenter.amountStepped(1);
    EXPECT_EQ(presenter.amount(), 2);
}

TEST_F(BurstPresenterTest, OkStoresKindAndClampedAmountAndPostsTheOptionsUpdate)
{
    open(0, 0, 0, 3);
    presenter.selectKind(3);
    presenter.amountChanged("4000"); // editing never ended
    // The speed changes after the dialog was opened. OK must write the burst fields into the
    // record as it now stands; saving a copy taken at opening would bring the old speed back.
    store.rec.speed = 777;
    presenter.ok();
    EXPECT_EQ(store.rec.burst, (BurstRec {3, 999}));
    EXPECT_EQ(store.rec.speed, 777);
    EXPECT_FALSE(presenter.canceled());
    EXPECT_EQ(recorder.posts, std::vector<std::string> {"OptionsUpdateNotification"});
}

TEST_F(BurstPresenterTest, CancelStoresAndPostsNothing)
{
    open(0, 0, 0, 3);
    presenter.selectKind(1);
    presenter.cancel();
    EXPECT_TRUE(presenter.canceled());
    // The save counter shows that the store was not written at all, which comparing the record's
    // values could not tell.
    EXPECT_EQ(store.saves, 0);
    EXPECT_TRUE(recorder.posts.empty());
}

class FineTunePresenterTest : public testing::Test {
protected:
    void SetUp() override
    {
        DelayRec& d = store.rec.delay;
        // Seven numbers, then seven switches. The numbers all differ, so a value read from the
        // wrong field fails a test: 410 belongs to the sentence ending and 450 to the minimum. The
        // switches mix zeros and ones for the same reason, with the first one, the fixed rate,
        // off.
        d = {400, 8, 410, 420, 430, 440, 450, 0, 1, 0, 1, 0, 0, 1};
        presenter.initialize();
    }
    FakeOptionsStore store;
    platform::NotificationCenter center;
    PostRecorder recorder {center};
    FineTunePresenter presenter {store, center};
};

TEST_F(FineTunePresenterTest, OpensOnTheRecordsDelaysAndTheirSwitches)
{
    EXPECT_FALSE(presenter.fixedRate());
    EXPECT_TRUE(presenter.delayOn(FineTunePresenter::kLongWord));
    EXPECT_FALSE(presenter.delayOn(FineTunePresenter::kSentenceEnding));
    EXPECT_TRUE(presenter.delayOn(FineTunePresenter::kPunctuation));
    EXPECT_TRUE(presenter.delayOn(FineTunePresenter::kMinimum));
    EXPECT_EQ(presenter.delay(FineTunePresenter::kSentenceEnding), 410);
    EXPECT_EQ(presenter.delay(FineTunePresenter::kMinimum), 450);
    EXPECT_EQ(presenter.wordLength(), 8);
    EXPECT_TRUE(presenter.wordLengthEnabled());
    // The switch governs whether the field can be edited, not its content: the sentence ending is
    // off, yet still reports 410.
    EXPECT_FALSE(presenter.delayEnabled(FineTunePresenter::kSentenceEnding));
    // The word length has no switch of its own. It is enabled together with the long-word delay,
    // so turning that off disables it.
    presenter.setDelayOn(FineTunePresenter::kLongWord, false);
    EXPECT_FALSE(presenter.wordLengthEnabled());
    EXPECT_EQ(presenter.wordLength(), 8); // disabled fields keep their values
}

TEST_F(FineTunePresenterTest, DelaysStayWithin100To32000AndWordLengthWithin5To80)
{
    // Both lower misses, "0" and "50", come up to 100, and 32001 comes down by one. "750" shows
    // that a value inside the range passes unchanged.
    const std::pair<const char*, std::int32_t> delays[] = {{"50", 100}, {"32001", 32000}, {"0", 100}, {"750", 750}};
    for (const auto& [text, expected] : delays) {
        presenter.delayChanged(FineTunePresenter::kBeginningOfPage, text);
        presenter.delayEdited(FineTunePresenter::kBeginningOfPage);
        EXPECT_EQ(presenter.delay(FineTunePresenter::kBeginningOfPage), expected) << text;
    }
    const std::pair<const char*, std::int32_t> lengths[] = {{"3", 5}, {"99", 80}, {"12", 12}};
    for (const auto& [text, expected] : lengths) {
        presenter.wordLengthChanged(text);
        presenter.wordLengthEdited();
        EXPECT_EQ(presenter.wordLength(), expected) << text;
    }
    // 450 + 40000 is 40450, held at 32000. The next step starts from the limited value, so -50
    // gives 31950 and not 40400.
    presenter.delayStepped(FineTunePresenter::kMinimum, 40000);
    EXPECT_EQ(presenter.delay(FineTunePresenter::kMinimum), 32000);
    presenter.delayStepped(FineTunePresenter::kMinimum, -50);
    EXPECT_EQ(presenter.delay(FineTunePresenter::kMinimum), 31950);
    // The field holds 12 from the last typed length, so the step would reach -88 and is held at 5.
    presenter.wordLengthStepped(-100);
    EXPECT_EQ(presenter.wordLength(), 5);
}

TEST_F(FineTunePresenterTest, OkStoresEveryValueClampedThenPostsTheUpdateAndWhetherAnySwitchIsOn)
{
    presenter.delayChanged(FineTunePresenter::kSentenceEnding, "20"); // disabled, never entered
    // Neither this field nor the delay above gets its end-of-editing call, so the limits have to
    // be applied by OK itself: 200 becomes 80, and 20 becomes 100 although that delay is switched
    // off.
    presenter.wordLengthChanged("200");
    // The long-word and minimum switches remain on, which is why the second post still says YES.
    presenter.setDelayOn(FineTunePresenter::kPunctuation, false);
    presenter.ok();
    const DelayRec& d = store.rec.delay;
    EXPECT_EQ(d.sentenceDelay, 100);
    EXPECT_EQ(d.wordLength, 80);
    EXPECT_EQ(d.bPuctuationDelay, 0);
    EXPECT_EQ(d.bLongWordDelay, 1);
    EXPECT_EQ(d.minimumDelay, 450);
    // The order is part of the check: the options update goes out before the fine-tune state.
    EXPECT_EQ(recorder.posts, (std::vector<std::string> {"OptionsUpdateNotification", "FineTuneOnNotification=YES"}));
    EXPECT_FALSE(presenter.canceled());
}

TEST_F(FineTunePresenterTest, TheFixedRateAloneCountsAsFineTuningAndAllOffDoesNot)
{
    // Turns off each delay switch, so that the fixed rate is the sole thing left that can make the
    // answer YES.
    for (int i = 0; i < FineTunePresenter::kDelayCount; ++i)
        presenter.setDelayOn(static_cast<FineTunePresenter::Delay>(i), false);
    presenter.setFixedRate(true);
    presenter.ok();
    EXPECT_EQ(store.rec.delay.bFixed, 1);
    EXPECT_EQ(recorder.posts.back(), "FineTuneOnNotification=YES");
    // Emptied so that the last post read below comes from the second OK.
    recorder.posts.clear();
    // Opens again on the record just stored, with the fixed rate on and the delays off. Turning
    // the rate off then leaves no switch on, and the answer becomes NO.
    presenter.initialize();
    presenter.setFixedRate(false);
    presenter.ok();
    EXPECT_EQ(recorder.posts.back(), "FineTuneOnNotification=NO");
}

TEST_F(FineTunePresenterTest, CancelStoresNothing)
{
    presenter.setFixedRate(true);
    presenter.cancel();
    EXPECT_TRUE(presenter.canceled());
    // No save and no post: the switch changed above lives in the presenter until OK.
    EXPECT_EQ(store.saves, 0);
    EXPECT_TRUE(recorder.posts.empty());
}

} // namespace
