// The two small dialogs of the drill set editor without widgets: naming a drill (empty, too
// long, not Mac Roman, taken) and choosing or creating the drill set to edit.

#include "training/editors/NewDrillNamePresenter.h"
#include "training/editors/SelectDrillSetPresenter.h"

#include "core/messages/ErrorKeys.h"
#include "core/settings/PrefKeys.h"
#include "platform/files/FileSystem.h"
#include "support/TempDir.h"
#include "training/drills/DrillSessionFilesList.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <map>

namespace {

// Gives each test a temporary data folder with three drill sets and a map that serves as the
// preferences. Every set holds the same single drill, "Alpha", so a new drill of that name clashes
// in "Mine" and the sets differ only by their names.
class DrillSetNamingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mData.seams().useSourceStringTables();
        platform::fs::createFolders(mData.dataFolder() + "Drills3");
        std::vector<DrillEntry> drills(1);
        drills[0].header.name.setText(platform::MacRomanText("Alpha"));
        for (const char* set : {"Mine", "# Given", "Other"})
            mData.root().write(
                std::string("Lumivarro/Drills3/") + set + ".db", DrillSessionFilesList::encodeDrills(drills));
    }
    // Reader and writer both go through mPrefs, so a test can plant a value beforehand and inspect
    // what was stored. They capture the fixture, and the writer takes the value before the key. A
    // key never written reads as an empty string, because operator[] creates it.
    PrefStrings prefs()
    {
        return {[this](const std::string& key) { return mPrefs[key]; },
            [this](const std::string& value, const std::string& key) { mPrefs[key] = value; }};
    }

    lumtest::TempDataFolder mData;
    std::map<std::string, std::string> mPrefs;
};

TEST_F(DrillSetNamingTest, ADrillNameMustBeNewFitAndHaveAMacRomanForm)
{
    const DrillSessionFilesList list("Mine");
    struct Case {
        std::string name;
        const char* refusal; // nullptr: accepted
    };
    // The limit of 79 counts Mac Roman bytes, not UTF-8 bytes: 78 x's plus é take 80 bytes in
    // UTF-8 but 79 in Mac Roman and are accepted, while 79 x's plus é take 80 in Mac Roman and are
    // refused.
    const Case cases[] = {
        {"", ErrorKeys::kBlankName}, {"Alpha", ErrorKeys::kUniqueName},
        {"alpha", nullptr}, // letter case makes names different
        {std::string(79, 'x'), nullptr}, {std::string(80, 'x'), ErrorKeys::kDrillNameTooLong},
        {std::string(79, 'x') + "\u00E9", ErrorKeys::kDrillNameTooLong}, // 80 Mac Roman bytes
        {std::string(78, 'x') + "\u00E9", nullptr},
        {"Snow \u2603", ErrorKeys::kNameCharacterErr}, // the message names the snowman
    };
    for (const auto& c : cases) {
        NewDrillNamePresenter dialog;
        dialog.initializeName("Alpha", &list);
        EXPECT_EQ(dialog.name(), "Alpha");
        dialog.typeName(c.name);
        const SetPanelOutcome outcome = dialog.okButton();
        if (c.refusal) {
            EXPECT_EQ(outcome.kind, SetPanelOutcome::Kind::Message) << c.name;
            EXPECT_EQ(outcome.key, c.refusal) << c.name;
            if (outcome.key == ErrorKeys::kNameCharacterErr) {
                EXPECT_EQ(outcome.values, std::vector<std::string> {"\u2603"});
            }
            // A refused OK leaves the dialog cancelled and without a name, so a caller that looks
            // only at these two does not pick up a rejected name.
            EXPECT_TRUE(dialog.canceled()) << c.name;
            EXPECT_FALSE(dialog.setName()) << c.name;
        } else {
            EXPECT_EQ(outcome.kind, SetPanelOutcome::Kind::Done) << c.name;
            EXPECT_EQ(dialog.setName(), c.name);
        }
    }
    NewDrillNamePresenter dialog;
    dialog.initializeName("Typed", &list);
    EXPECT_EQ(dialog.cancelButton().kind, SetPanelOutcome::Kind::Done);
    EXPECT_TRUE(dialog.canceled());
    EXPECT_FALSE(dialog.setName());
}

TEST_F(DrillSetNamingTest, TheChooserOpensOnTheLastSetIgnoringCaseAndRemembersOnlyOK)
{
    // Sets in catalog order: "# Given", Mine, Other.
    struct Case {
        std::string last;
        int row;
    };
    // "other" and "MINE" find rows 2 and 1 despite their case. "Gone" and the empty string match
    // no set and fall back to row 0, "# Given".
    const Case cases[] = {{"other", 2}, {"Gone", 0}, {"", 0}, {"MINE", 1}};
    for (const auto& c : cases) {
        mPrefs[PrefKeys::kLastDrillInEditor] = c.last;
        SelectDrillSetPresenter chooser(prefs());
        chooser.initialize();
        EXPECT_EQ(chooser.selectedRow(), c.row) << c.last;
        EXPECT_TRUE(chooser.cancel());
        EXPECT_EQ(chooser.cancelButton().kind, SetPanelOutcome::Kind::Done);
        EXPECT_EQ(chooser.getDrillSetName(), "");
        EXPECT_EQ(mPrefs[PrefKeys::kLastDrillInEditor], c.last);
    }
    // The loop's last pass left "MINE" in the preferences, so this chooser already opens on row 1.
    // OK then replaces that with the catalog's spelling, "Mine".
    SelectDrillSetPresenter chooser(prefs());
    chooser.initialize();
    chooser.selectRow(1);
    chooser.selectRow(7); // no such row: the selection stays
    EXPECT_EQ(chooser.okButton().kind, SetPanelOutcome::Kind::Done);
    EXPECT_FALSE(chooser.cancel());
    EXPECT_EQ(chooser.getDrillSetName(), "Mine");
    EXPECT_EQ(mPrefs[PrefKeys::kLastDrillInEditor], "Mine");
}

TEST_F(DrillSetNamingTest, ANewSetIsNamedUntilItIsNewThenMadeAndTheListReadAgain)
{
    SelectDrillSetPresenter chooser(prefs());
    chooser.initialize();
    // Set names clash regardless of case, unlike drill names, so "mine" is refused against "Mine"
    // and a second name is asked for. The queue holds just two answers, so the asking must stop
    // once "Fresh" is accepted.
    std::deque<std::optional<std::string>> typed = {std::string("mine"), std::string("Fresh")};
    std::vector<std::string> shown;
    chooser.createNewSetButton(
        [&] {
            auto name = typed.front();
            typed.pop_front();
            return name;
        },
        [&](const char* key) { shown.push_back(key); });
    EXPECT_EQ(shown, std::vector<std::string> {ErrorKeys::kDrillSetExists});
    EXPECT_EQ(chooser.sets(), (std::vector<std::string> {"# Given", "Fresh", "Mine", "Other"}));
    // Creating "Fresh" does not select it: it stands at row 1.
    EXPECT_EQ(chooser.selectedRow(), 0);
    EXPECT_EQ(lumtest::readAll(mData.dataFolder() + "Drills3/Fresh.db"), "");

    // No name means the user gave up: no set is added and no message is shown, so both counts stay
    // as they were.
    chooser.createNewSetButton([] { return std::nullopt; }, [&](const char* key) { shown.push_back(key); });
    EXPECT_EQ(chooser.sets().size(), 4u);
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(DrillSetNamingTest, WithoutSetsNothingCanBeChosen)
{
    // The folder goes before the chooser is built and initialized, so that it finds no sets. OK
    // then answers Stay instead of Done.
    platform::fs::removeTree(mData.dataFolder() + "Drills3");
    SelectDrillSetPresenter chooser(prefs());
    chooser.initialize();
    EXPECT_FALSE(chooser.okEnabled());
    EXPECT_EQ(chooser.okButton().kind, SetPanelOutcome::Kind::Stay);
    EXPECT_TRUE(chooser.cancel());
}

} // namespace
