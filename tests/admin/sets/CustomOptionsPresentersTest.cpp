// The custom option dialogs' rules over real set files: the sets and options preselected,
// the names and sets refused when adding, the question before a replace and the one option a
// replace leaves, a name differing in case added as a new option, a new set made from the add
// dialog, and the remover with its "#" sets and its question.

#include "admin/sets/AddOrReplaceCustomOptionsPresenter.h"
#include "admin/sets/RemoveCustomOptionsPresenter.h"

#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/optionsets/CustomOptionsFiles.h"
#include "core/optionsets/CustomOptionsFilesList.h"
#include "core/settings/StandardOptions.h"
#include "platform/files/FileSystem.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fs = platform::fs;

namespace {

using Names = std::vector<std::string>;
using Kind = SetPanelOutcome::Kind;

// Runs the add and remove presenters of the custom option dialogs against set files in a temporary
// data folder. A presenter is initialized with a set and an option, a button returns an outcome,
// and a Question waits for answer. For adding, a Done outcome only accepts the name; storeOption
// then writes it. The shared CustomOptionsFiles fetches the folder and the current options through
// callbacks, so tests change mCurrent to control what gets stored, and they read the files again
// to check it.
class CustomOptionsPresentersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mData.seams().useSourceStringTables();
        fs::createFolders(setsFolder());
        // Fills mCurrent before any set is made, since adding an option stores these values.
        StandardOptions::defaultWindowOptions(mCurrent);
    }
    std::string setsFolder() const { return mData.dataFolder() + "CustomOptions3/"; }
    // Options are stored with the values mCurrent has at this moment, so a test that needs known
    // values sets them before the call.
    void makeSet(const std::string& set, const Names& options)
    {
        ASSERT_TRUE(mFiles.createOptionsSet(set));
        for (const auto& option : options)
            ASSERT_TRUE(mFiles.addOption(option, set));
    }
    Names optionsOf(const std::string& set) const
    {
        // The list is built anew from the files, so a test sees what was stored and not what a
        // presenter remembers.
        const CustomOptionsFilesList list(mFiles, set);
        Names names;
        for (int i = 0; i < list.count(); ++i)
            names.push_back(list.stringAtIndex(i));
        return names;
    }
    std::int32_t timerOf(const std::string& set, const std::string& option) const
    {
        OptionFileRec rec;
        // EXPECT_TRUE and not ASSERT_TRUE, because gtest's ASSERT macros cannot be used in a
        // function that returns a value.
        EXPECT_TRUE(mFiles.getOptions(rec, set, option));
        return rec.options.timer;
    }

    lumtest::TempDataFolder mData;
    OptRec mCurrent;
    // Both callbacks look at the fixture when they are called, so a later change to mCurrent
    // reaches the next option stored. mFiles is declared after the members they use, so it is
    // destroyed before them.
    CustomOptionsFiles mFiles {[this] { return setsFolder(); }, [this](OptRec& rec) { rec = mCurrent; }};
};

TEST_F(CustomOptionsPresentersTest, TheAddDialogPreselectsTheNamedSetAndTheLastOption)
{
    makeSet("Alpha", {"one"});
    makeSet("beta", {"First", "second", "third"});
    AddOrReplaceCustomOptionsPresenter add(mFiles);
    // The set is found whatever its case, and the name then shown is the stored spelling, "beta".
    add.initialize("BETA", "second");
    EXPECT_EQ(add.sets(), (Names {"Alpha", "beta"}));
    EXPECT_EQ(add.optionsSetName(), "beta");
    EXPECT_EQ(add.options(), (Names {"First", "second", "third"}));
    EXPECT_EQ(add.selectedOption(), 1);

    // An unknown set falls back to the first one, and an option not found there to row 0.
    add.initialize("Nowhere", "Second"); // case counts for options
    EXPECT_EQ(add.optionsSetName(), "Alpha");
    EXPECT_EQ(add.selectedOption(), 0);
    add.OptionsSetMenu(1);
    EXPECT_EQ(add.options().size(), 3u);
}

TEST_F(CustomOptionsPresentersTest, NamesAndSetsThatCannotTakeTheOptionAreRefused)
{
    makeSet("#Built in", {"fast"});
    makeSet("Mine", {});
    // One case for each reason to refuse. The first has an acceptable name, so the refusal comes
    // from the set alone.
    const struct {
        const char* set;
        std::string name;
        const char* key;
    } cases[] = {
        {"#Built in", "new", ErrorKeys::kReadOnlySet},
        {"Mine", "", ErrorKeys::kCustomOptionNameEmpty},
        {"Mine", std::string(63, 'n'), ErrorKeys::kCustomOptionNameTooLong},
        {"Mine", "\xe4\xb8\xad", ErrorKeys::kNameCharacterErr},
    };
    for (const auto& c : cases) {
        AddOrReplaceCustomOptionsPresenter add(mFiles);
        add.initialize(c.set, {});
        const SetPanelOutcome outcome = add.OKButton(c.name);
        EXPECT_EQ(outcome.kind, Kind::Message) << c.key;
        EXPECT_EQ(outcome.key, c.key);
        EXPECT_FALSE(add.result());
        // Storing after a refusal must do nothing, even when the caller does not look at the
        // outcome first.
        EXPECT_FALSE(add.storeOption());
    }
    EXPECT_EQ(optionsOf("#Built in"), Names {"fast"});
    EXPECT_TRUE(optionsOf("Mine").empty());

    // Sixty-two characters are the most a name may have.
    AddOrReplaceCustomOptionsPresenter add(mFiles);
    add.initialize("Mine", {});
    EXPECT_EQ(add.OKButton(std::string(62, 'n')).kind, Kind::Done);
    EXPECT_TRUE(add.storeOption());
    EXPECT_EQ(optionsOf("Mine"), Names {std::string(62, 'n')});

    // Without any set there is nothing to store into.
    fs::removeFile(setsFolder() + "Mine.db");
    fs::removeFile(setsFolder() + "#Built in.db");
    add.initialize("Mine", {});
    EXPECT_EQ(add.OKButton("x").key, ErrorKeys::kCustomOptionNoSet);
}

TEST_F(CustomOptionsPresentersTest, AReplaceAsksFirstAndLeavesOneOptionOfTheName)
{
    mCurrent.timer = 10;
    makeSet("Level", {"Fast", "Slow"});
    // The options were made with a timer of 10, so a timer of 99 can come only from the replace.
    // At the end Fast has 99 and Slow still has 10.
    mCurrent.timer = 99;

    AddOrReplaceCustomOptionsPresenter add(mFiles);
    add.initialize("Level", "Fast");
    SetPanelOutcome asked = add.OKButton("Fast");
    ASSERT_EQ(asked.kind, Kind::Question);
    EXPECT_EQ(asked.text,
        "The specified Custom Option already exists. Do you want to replace it with your current option settings?");
    // No discards the pending name, so OK has to ask again before a replace can go ahead.
    EXPECT_EQ(add.answer(false).kind, Kind::Stay); // No: the dialog stays, the set unchanged
    EXPECT_FALSE(add.result());
    EXPECT_EQ(timerOf("Level", "Fast"), 10);

    ASSERT_EQ(add.OKButton("Fast").kind, Kind::Question);
    EXPECT_EQ(add.answer(true).kind, Kind::Done);
    EXPECT_TRUE(add.result());
    EXPECT_TRUE(add.replaces());
    // The Yes gave permission; the set file changes with this call.
    EXPECT_TRUE(add.storeOption());
    EXPECT_EQ(optionsOf("Level"), (Names {"Fast", "Slow"}));
    EXPECT_EQ(timerOf("Level", "Fast"), 99);
    EXPECT_EQ(timerOf("Level", "Slow"), 10);
}

TEST_F(CustomOptionsPresentersTest, ANameDifferingInCaseIsANewOptionWithoutAQuestion)
{
    makeSet("Level", {"Fast"});
    AddOrReplaceCustomOptionsPresenter add(mFiles);
    add.initialize("level", {});
    // The set "level" is matched to "Level", but for options "fast" and "Fast" are two names, so
    // nothing is replaced and no question comes up.
    EXPECT_EQ(add.OKButton("fast").kind, Kind::Done);
    EXPECT_FALSE(add.replaces());
    EXPECT_TRUE(add.storeOption());
    EXPECT_EQ(optionsOf("Level"), (Names {"Fast", "fast"}));

    // Cancel withdraws the result accepted before, so a further store does nothing.
    EXPECT_EQ(add.CancelButton().kind, Kind::Done);
    EXPECT_FALSE(add.result());
    EXPECT_FALSE(add.storeOption());
}

TEST_F(CustomOptionsPresentersTest, ANewSetFromTheAddDialogIsChosenEmptyAndADuplicateIsRefused)
{
    makeSet("Level", {"Fast"});
    AddOrReplaceCustomOptionsPresenter add(mFiles);
    add.initialize("Level", {});
    // Set names are compared without regard to case, and a refused name leaves the chosen set as
    // it was.
    const SetPanelOutcome duplicate = add.createOptionSet("LEVEL", {});
    EXPECT_EQ(duplicate.kind, Kind::Message);
    EXPECT_EQ(duplicate.key, ErrorKeys::kDuplicatOptionSetName);
    EXPECT_EQ(add.optionsSetName(), "Level");

    EXPECT_EQ(add.createOptionSet("Newer", {}).kind, Kind::Done);
    EXPECT_EQ(add.optionsSetName(), "Newer");
    EXPECT_TRUE(add.options().empty());
    // With no options there is no row to select, which -1 stands for.
    EXPECT_EQ(add.selectedOption(), -1);
    EXPECT_EQ(add.OKButton("First").kind, Kind::Done);
    EXPECT_TRUE(add.storeOption());
    EXPECT_EQ(optionsOf("Newer"), Names {"First"});
}

TEST_F(CustomOptionsPresentersTest, TheRemoverAsksRefusesBuiltInSetsAndIsDisabledOnAnEmptySet)
{
    makeSet("#Shipped", {"fast"});
    makeSet("Empty", {});
    makeSet("Mine", {"a", "b", "c"});
    RemoveCustomOptionsPresenter remove(mFiles);
    remove.initialize("mine", "b");
    EXPECT_EQ(remove.chosenSetName(), "Mine");
    EXPECT_EQ(remove.selectedRow(), 1);
    EXPECT_TRUE(remove.removeEnabled());

    const SetPanelOutcome asked = remove.RemoveButton();
    ASSERT_EQ(asked.kind, Kind::Question);
    EXPECT_EQ(asked.text, formatWithStrings(LumAlert::errorText(ErrorKeys::kRemoveCompTest), {"b"}));
    EXPECT_EQ(remove.answer(false).kind, Kind::Stay);
    EXPECT_EQ(optionsOf("Mine"), (Names {"a", "b", "c"}));
    // The row is still selected after the No, so this answer removes "b" without another press of
    // Remove.
    remove.answer(true);
    EXPECT_EQ(optionsOf("Mine"), (Names {"a", "c"}));
    EXPECT_EQ(remove.options(), (Names {"a", "c"}));

    // A built-in set can be chosen and looked at; the refusal comes when Remove is pressed, before
    // any question.
    remove.initialize("#shipped", {});
    const SetPanelOutcome refused = remove.RemoveButton();
    EXPECT_EQ(refused.kind, Kind::Message);
    EXPECT_EQ(refused.key, ErrorKeys::kReadOnlySet);
    EXPECT_EQ(optionsOf("#Shipped"), Names {"fast"});

    remove.initialize("Empty", {});
    EXPECT_FALSE(remove.removeEnabled());
    // Pressing Remove on an empty set is harmless: the dialog stays, without a question or a
    // message.
    EXPECT_EQ(remove.RemoveButton().kind, Kind::Stay);
    remove.initialize("Gone", {}); // no such set: the first
    EXPECT_EQ(remove.chosenSetName(), "#Shipped");
}

} // namespace
