// The display-mode dialog's rules: the options each mode offers, the rows of a mode and
// option, the count's limits and label, the remainder switch, and what OK stores.
#include "reading/FakeSpeech.h"
#include "reading/options/SetDisplayModePresenter.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Copies the presenter's range into a vector, so that a whole list can be compared at once and an
// unknown mode simply gives an empty one.
std::vector<std::int32_t> optionsOf(int mode)
{
    const auto options = SetDisplayModePresenter::optionsOfMode(mode);
    return {options.begin(), options.end()};
}

TEST(DisplayModeTables, EachModeOffersItsOptionsInRowOrder)
{
    // The position in the list is the row and the number is the option, and the two differ: modes
    // 0 and 1 have no option 1, so their row 1 is option 2.
    EXPECT_EQ(optionsOf(0), (std::vector<std::int32_t> {0, 2, 3, 4, 5}));
    EXPECT_EQ(optionsOf(1), (std::vector<std::int32_t> {0, 2, 3, 4, 5}));
    EXPECT_EQ(optionsOf(2), (std::vector<std::int32_t> {0, 1, 2}));
    EXPECT_EQ(optionsOf(3), (std::vector<std::int32_t> {6, 7, 8, 9}));
    EXPECT_EQ(optionsOf(4), (std::vector<std::int32_t> {6, 7, 8, 9}));
    // Modes outside 0 to 4 give an empty list, not the list of a neighbouring mode.
    EXPECT_TRUE(optionsOf(5).empty());
    EXPECT_TRUE(optionsOf(-1).empty());
    // The separate question whether a mode offers an option has to agree with the lists, so a new
    // option must be known to both.
    for (int mode = 0; mode < 5; ++mode)
        for (std::int32_t option : optionsOf(mode))
            EXPECT_TRUE(displayModeOffersOption(mode, option)) << mode << " " << option;
}

TEST(DisplayModeTables, RowsAndOptionsOfEveryCombination)
{
    struct Case {
        int mode;
        std::int32_t option;
        int row;
    };
    // The row is the option's position in its mode's list: option 5 of mode 0 is the fifth in 0,
    // 2, 3, 4, 5 and gives row 4. An option the mode does not offer, such as 1 in mode 0 or 9 in
    // mode 1, gives row 0, and so does the unknown mode 7.
    const Case cases[] = {{0, 0, 0}, {0, 1, 0}, {0, 2, 1}, {0, 5, 4}, {1, 3, 2}, {1, 9, 0}, {2, 0, 0}, {2, 1, 1},
        {2, 2, 2}, {2, 3, 0}, {3, 6, 0}, {3, 9, 3}, {4, 8, 2}, {4, 0, 0}, {7, 1, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(SetDisplayModePresenter::rowFromMode(c.mode, c.option), c.row) << c.mode << " " << c.option;
    // The way back, from row to option: row 4 of mode 0 is option 5.
    EXPECT_EQ(SetDisplayModePresenter::optionFromModeIndex(0, 4), 5);
    EXPECT_EQ(SetDisplayModePresenter::optionFromModeIndex(2, 1), 1);
    EXPECT_EQ(SetDisplayModePresenter::optionFromModeIndex(4, 3), 9);
    EXPECT_EQ(SetDisplayModePresenter::optionFromModeIndex(2, 3), 0); // past the list
    EXPECT_EQ(SetDisplayModePresenter::optionFromModeIndex(5, 0), 0); // no such mode
    // Anything out of range gives option 0, even in mode 3, whose own options start at 6. A caller
    // cannot take 0 as proof that the row was valid.
    EXPECT_EQ(SetDisplayModePresenter::optionFromModeIndex(3, -1), 0);
}

TEST(DisplayModeTables, NamesLabelsAndDescriptionKeys)
{
    EXPECT_STREQ(SetDisplayModePresenter::modeName(2), "Eye Trainer");
    EXPECT_STREQ(SetDisplayModePresenter::modeDescriptionKey(3), "UnformattedPage");
    EXPECT_STREQ(SetDisplayModePresenter::modeDescriptionKey(5), "");
    EXPECT_STREQ(SetDisplayModePresenter::optionName(8), "Highlight Eye Fixations on Single Line");
    EXPECT_STREQ(SetDisplayModePresenter::optionCountLabel(1), "Eye Fixations (per margin width)");
    EXPECT_STREQ(SetDisplayModePresenter::optionCountLabel(5), "Phrases");
    // Option 6 has no count and so no label; 10 lies past the last option. Both give an empty
    // string and not a null pointer.
    EXPECT_STREQ(SetDisplayModePresenter::optionCountLabel(6), "");
    EXPECT_STREQ(SetDisplayModePresenter::optionCountLabel(10), "");
}

class DisplayModePresenterTest : public testing::Test {
protected:
    // The record has to be filled before initializing, which reads it. A test may call this again
    // to start over with the same presenter.
    void open(std::int32_t mode, std::int32_t option, std::int32_t count, std::uint8_t residual = 0)
    {
        store.rec.displayMode = {mode, option, count, residual};
        presenter.initialize();
    }
    FakeOptionsStore store;
    SetDisplayModePresenter presenter {store};
};

TEST_F(DisplayModePresenterTest, OpensOnTheStoredModeOptionCountAndSwitch)
{
    open(2, 1, 3, 1);
    EXPECT_EQ(presenter.modeRow(), 2);
    EXPECT_EQ(presenter.optionRow(), 1);
    EXPECT_EQ(presenter.optionRowCount(), 3);
    EXPECT_EQ(presenter.count(), 3);
    EXPECT_TRUE(presenter.countShown());
    EXPECT_STREQ(presenter.countLabel(), "Eye Fixations (per margin width)");
    EXPECT_EQ(presenter.minValue(), 2);
    EXPECT_EQ(presenter.maxValue(), 4);
    // The state of the switch and whether it is offered are separate: the stored 1 stays checked
    // although eye fixations do not show the switch.
    EXPECT_TRUE(presenter.residualChecked());
    EXPECT_FALSE(presenter.displayResidual()); // never for eye fixations
    EXPECT_STREQ(presenter.descriptionKey(), "EyeTrainer");
}

TEST_F(DisplayModePresenterTest, TheCountLimitsOfEachOption)
{
    struct Case {
        int mode;
        int row;
        std::int32_t min;
        std::int32_t max;
        bool shown;
    };
    // Cases name rows, not options: row 2 of mode 3 is option 8, with the 2 to 4 of eye fixations,
    // and row 3 of mode 4 is option 9, with 1 to 20. Row 0 of mode 3 is option 6, which takes no
    // count; its hidden field has the wide range 0 to 100.
    const Case cases[]
        = {{0, 0, 1, 20, true}, {2, 1, 2, 4, true}, {0, 1, 1, 20, true}, {0, 2, 1, 5, true}, {0, 3, 1, 5, true},
            {1, 4, 1, 5, true}, {3, 0, 0, 100, false}, {4, 1, 1, 20, true}, {3, 2, 2, 4, true}, {4, 3, 1, 20, true}};
    open(0, 0, 1);
    for (const Case& c : cases) {
        // The mode goes first, because a row has a meaning only within the list of the selected
        // mode.
        presenter.selectMode(c.mode);
        presenter.selectOption(c.row);
        EXPECT_EQ(presenter.minValue(), c.min) << c.mode << " " << c.row;
        EXPECT_EQ(presenter.maxValue(), c.max) << c.mode << " " << c.row;
        EXPECT_EQ(presenter.countShown(), c.shown) << c.mode << " " << c.row;
    }
}

TEST_F(DisplayModePresenterTest, ChoosingAPageModeShowsNoHighlightingWithoutCountAndOkStoresOptionSix)
{
    open(0, 0, 7);
    // Changing the mode selects row 0 of the new list, here option 6. The hidden count keeps its
    // 7, as that lies within the 0 to 100 of this option.
    presenter.selectMode(4);
    EXPECT_EQ(presenter.optionRowCount(), 4);
    EXPECT_EQ(presenter.optionRow(), 0);
    EXPECT_EQ(presenter.selectedOption(), 6);
    EXPECT_FALSE(presenter.countShown());
    EXPECT_STREQ(presenter.countLabel(), "");
    EXPECT_FALSE(presenter.displayResidual());
    presenter.ok();
    EXPECT_EQ(store.rec.displayMode.mode, 4);
    EXPECT_EQ(store.rec.displayMode.modeOpt, 6);
    EXPECT_EQ(store.rec.displayMode.modeOptNum, 7); // as the hidden field last held it
    EXPECT_FALSE(presenter.canceled());
}

TEST_F(DisplayModePresenterTest, TheRemainderSwitchIsOfferedWhereARemainderCanJoinTheChunkBefore)
{
    struct Case {
        int mode;
        int row;
        bool offered; // with a count of 2
    };
    // With a count of 2 the switch is offered for options 0 and 2 of mode 2 and for options 7 and
    // 9 of the page modes. Eye fixations (options 1 and 8), option 6 and the first two modes do
    // without it.
    const Case cases[] = {{2, 0, true}, {2, 1, false}, {2, 2, true}, {3, 0, false}, {3, 1, true}, {3, 2, false},
        {4, 3, true}, {0, 0, false}, {1, 1, false}};
    for (const Case& c : cases) {
        open(0, 0, 1);
        presenter.selectMode(c.mode);
        presenter.selectOption(c.row);
        // The count is typed but its editing never ends, so the switch has to follow the text as
        // it changes.
        presenter.countChanged("2");
        EXPECT_EQ(presenter.displayResidual(), c.offered) << c.mode << " " << c.row;
        // Chunks of one leave no remainder, so the switch goes away at 1. For the eye-fixation
        // rows the minimum of 2 stops the step, and there the switch stays away because of the
        // option.
        presenter.countStepped(-1);
        EXPECT_FALSE(presenter.displayResidual()) << "a count of 1: " << c.mode << " " << c.row;
    }
}

TEST_F(DisplayModePresenterTest, TheCountIsClampedWhenEditedSteppedOrTheOptionChanges)
{
    open(0, 3, 2); // sentences, 1 to 5
    // Typing may pass the limits for a while, since a number is entered digit by digit; the end of
    // editing brings 9 down to 5.
    presenter.countChanged("9");
    EXPECT_EQ(presenter.count(), 9); // while typing
    presenter.countEdited();
    EXPECT_EQ(presenter.count(), 5);
    presenter.countStepped(1);
    EXPECT_EQ(presenter.count(), 5);
    presenter.countChanged("-4");
    presenter.countEdited();
    EXPECT_EQ(presenter.count(), 1);
    presenter.countStepped(-1);
    EXPECT_EQ(presenter.count(), 1);
    // The count is 1 at this point, below the new option's minimum, so choosing eye fixations has
    // to raise it to 2 without any editing.
    presenter.selectMode(2);
    presenter.selectOption(1); // eye fixations, 2 to 4
    EXPECT_EQ(presenter.count(), 2);
}

TEST_F(DisplayModePresenterTest, OkClampsATypedCountAndStoresTheSwitchAsChecked)
{
    open(0, 0, 1);
    presenter.selectMode(2);
    presenter.selectOption(2);
    // Editing is left unfinished, so OK does the limiting: 40 becomes 20, the most this option
    // allows.
    presenter.countChanged("40");
    presenter.setResidual(true);
    store.rec.speed = 612; // changed elsewhere while the dialog was open
    presenter.ok();
    // The whole record is compared: mode 2, option 2 (here also row 2), the limited count and the
    // checked switch.
    EXPECT_EQ(store.rec.displayMode, (DisplayModeRec {2, 2, 20, 1}));
    EXPECT_EQ(store.rec.speed, 612);
    EXPECT_EQ(store.saves, 1);
}

TEST_F(DisplayModePresenterTest, WithoutASelectedModeOrOptionOkIsOffAndStoresNothing)
{
    open(1, 2, 1);
    // Row -1 means that nothing is selected. OK turns off, and comes back as soon as a valid row
    // is chosen.
    presenter.selectOption(-1);
    EXPECT_FALSE(presenter.okEnabled());
    presenter.selectOption(1);
    EXPECT_TRUE(presenter.okEnabled());
    // Without a mode there is no option list either, so the row count drops to 0.
    presenter.selectMode(-1);
    EXPECT_FALSE(presenter.okEnabled());
    EXPECT_EQ(presenter.optionRowCount(), 0);
    // OK may still be called while it is off. It then saves nothing and leaves the dialog counted
    // as canceled, which is what a caller can ask afterwards.
    presenter.ok();
    EXPECT_EQ(store.saves, 0);
    EXPECT_TRUE(presenter.canceled());
}

TEST_F(DisplayModePresenterTest, CancelStoresNothing)
{
    open(0, 0, 1);
    presenter.selectMode(3);
    presenter.cancel();
    EXPECT_TRUE(presenter.canceled());
    // The mode chosen above stays in the presenter and never reaches the store.
    EXPECT_EQ(store.saves, 0);
}

} // namespace
