// The custom option chooser's rules: the sets and options listed, the last choice found
// again (the set ignoring case, the option exactly), and OK applying the option's record.
#include "reading/options/SelectCustomOptionsPresenter.h"
#include "core/optionsets/CustomOptionsFiles.h"
#include "core/settings/PrefKeys.h"
#include "core/settings/StandardOptions.h"
#include "platform/files/FileSystem.h"
#include "reading/FakeSpeech.h"
#include "reading/PostRecorder.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <map>

namespace {

class SelectCustomOptionsPresenterTest : public testing::Test {
protected:
    void SetUp() override
    {
        mData.seams().useSourceStringTables();
        // The folder of the sets is made first, because the sets below are created inside it.
        platform::fs::createFolders(setsFolder());
        // A full default record is the base, so the options stored below are complete and differ
        // from each other in the speed.
        StandardOptions::defaultWindowOptions(mCurrent);
        // Two sets; the options of each are told apart by their speed.
        for (const auto& [set, options] : std::map<std::string, std::vector<std::pair<std::string, int>>> {
                 {"Class B", {{"Slow", 200}, {"Fast", 600}, {"fast", 650}}},
                 {"alpha", {{"Only", 300}}},
             }) {
            ASSERT_TRUE(mFiles.createOptionsSet(set));
            for (const auto& [name, speed] : options) {
                // Adding an option stores whatever the record callback hands over at that moment,
                // so the speed has to be set before the call.
                mCurrent.speed = speed;
                ASSERT_TRUE(mFiles.addOption(name, set));
            }
        }
        // A set without options, for the cases where there is nothing to select.
        ASSERT_TRUE(mFiles.createOptionsSet("Empty"));
    }

    std::string setsFolder() const { return mData.dataFolder() + "CustomOptions3/"; }
    std::vector<std::string> optionNames() const
    {
        std::vector<std::string> names;
        for (int row = 0; row < presenter.optionCount(); ++row)
            names.push_back(presenter.optionName(row));
        return names;
    }

    // Declared first, so it is built before the members that ask for its folder and destroyed
    // after them.
    lumtest::TempDataFolder mData;
    OptRec mCurrent;
    // The first callback names the folder, and the second supplies the record that a new option is
    // saved from. Both read members of the fixture when called, not when created.
    CustomOptionsFiles mFiles {[this] { return setsFolder(); }, [this](OptRec& rec) { rec = mCurrent; }};
    // Stands in for the preferences. Reading a missing key through the map gives an empty string,
    // which is how a choice never made looks to the presenter.
    std::map<std::string, std::string> prefs;
    FakeOptionsStore store;
    FakeSpeechPreferences speech;
    platform::NotificationCenter center;
    PostRecorder recorder {center};
    PresetOptionsMenu menu {store, speech, center};
    // The presenter needs the files, the menu and the two preference callbacks, so it comes last.
    // An option chosen here is applied through the same menu as a preset.
    SelectCustomOptionsPresenter presenter {mFiles, menu, [this](const std::string& key) { return prefs[key]; },
        [this](const std::string& value, const std::string& key) { prefs[key] = value; }};
};

TEST_F(SelectCustomOptionsPresenterTest, OpensOnTheLastSetIgnoringCaseAndItsLastOptionExactly)
{
    prefs[PrefKeys::kLastCustOptSet] = "class b";
    prefs[PrefKeys::kLastCustOption] = "fast";
    presenter.initialize();
    // Sets are sorted ignoring case, which puts "alpha" before "Class B".
    EXPECT_EQ(presenter.setNames(), (std::vector<std::string> {"alpha", "Class B", "Empty"}));
    EXPECT_EQ(presenter.setIndex(), 1);
    // Options are sorted by their bytes, capitals first, so "Fast" and "fast" are separate rows. A
    // search ignoring case would stop at row 0 instead of 2.
    EXPECT_EQ(optionNames(), (std::vector<std::string> {"Fast", "Slow", "fast"}));
    EXPECT_EQ(presenter.selectedRow(), 2);
}

TEST_F(SelectCustomOptionsPresenterTest, AnOptionNameDifferingInCaseIsNotFoundAndTheFirstRowIsSelected)
{
    prefs[PrefKeys::kLastCustOptSet] = "Class B";
    prefs[PrefKeys::kLastCustOption] = "SLOW";
    presenter.initialize();
    // The set is found, but "SLOW" is not "Slow", which is row 1. The selection falls to row 0,
    // "Fast".
    EXPECT_EQ(presenter.selectedRow(), 0);
}

TEST_F(SelectCustomOptionsPresenterTest, ARemovedSetOpensTheChooserOnTheFirstSet)
{
    // No option is remembered either, so both the set and the option fall back to the first one.
    prefs[PrefKeys::kLastCustOptSet] = "Gone";
    presenter.initialize();
    EXPECT_EQ(presenter.setIndex(), 0);
    EXPECT_EQ(optionNames(), std::vector<std::string> {"Only"});
    EXPECT_EQ(presenter.selectedRow(), 0);
}

TEST_F(SelectCustomOptionsPresenterTest, OkAppliesTheOptionRemembersTheChoiceAndAnnouncesLikeAPreset)
{
    presenter.initialize();
    // With nothing remembered the chooser opened on "alpha". Index 1 is "Class B", with the rows
    // "Fast", "Slow" and "fast".
    presenter.loadOptionsByIndex(1);
    presenter.selectRow(1); // "Slow"
    ASSERT_TRUE(presenter.ok());
    EXPECT_EQ(store.rec.speed, 200);
    EXPECT_EQ(store.saves, 1);
    EXPECT_EQ(prefs[PrefKeys::kLastCustOptSet], "Class B");
    EXPECT_EQ(prefs[PrefKeys::kLastCustOption], "Slow");
    // The full list is compared, so an extra, missing or reordered post fails. The options update
    // comes last, after the posts about size, speed and fine-tuning.
    EXPECT_EQ(recorder.posts,
        (std::vector<std::string> {"ScreenSizeUpdateNotification", "TargetSpeedUnitNotification=0",
            "TargetSpeedLimitsNotification", "UpdateTargetSpeedNotification", "FineTuneOnNotification=NO",
            "OptionsUpdateNotification"}));
}

TEST_F(SelectCustomOptionsPresenterTest, WithNothingSelectedOkIsOffAndChangesNothing)
{
    presenter.initialize();
    presenter.loadOptionsByIndex(2); // "Empty"
    EXPECT_EQ(presenter.optionCount(), 0);
    // An empty set selects -1 and not row 0, as there is no row to select.
    EXPECT_EQ(presenter.selectedRow(), -1);
    EXPECT_FALSE(presenter.okEnabled());
    EXPECT_FALSE(presenter.ok());
    presenter.loadOptionsByIndex(1);
    // The same state in a set that does have options: taking the selection away turns OK off
    // again.
    presenter.selectRow(-1);
    EXPECT_FALSE(presenter.okEnabled());
    EXPECT_FALSE(presenter.ok());
    EXPECT_EQ(store.saves, 0);
    // A refused OK must not be remembered as the last choice.
    EXPECT_TRUE(prefs[PrefKeys::kLastCustOption].empty());
    EXPECT_TRUE(recorder.posts.empty());
}

TEST_F(SelectCustomOptionsPresenterTest, WithoutAnySetThePopUpAndTheListStayEmpty)
{
    // The sets go before the presenter is initialized, so it finds none at all.
    for (const char* set : {"Class B", "alpha", "Empty"})
        ASSERT_TRUE(mFiles.removeOptionsSet(set));
    presenter.initialize();
    EXPECT_TRUE(presenter.setNames().empty());
    // Index -1 marks that no set is chosen, and OK then fails instead of reaching for a first set.
    EXPECT_EQ(presenter.setIndex(), -1);
    EXPECT_EQ(presenter.optionCount(), 0);
    EXPECT_FALSE(presenter.ok());
}

TEST_F(SelectCustomOptionsPresenterTest, SetsAddedMeanwhileAreSeenAtTheNextOpening)
{
    presenter.initialize();
    ASSERT_TRUE(mFiles.createOptionsSet("Beta"));
    // The names are read at initializing and kept, so the new set does not appear while the
    // chooser is open.
    EXPECT_EQ(presenter.setNames().size(), 3U);
    presenter.initialize();
    EXPECT_EQ(presenter.setNames(), (std::vector<std::string> {"alpha", "Beta", "Class B", "Empty"}));
}

} // namespace
