// The rules of the five set dialogs, without a display: texts made from the kind name, the
// name checks, the delete dialog's refusal and confirmation, and the export file check.

#include "core/sets/CreateSetPresenter.h"
#include "core/sets/DeleteSetPresenter.h"
#include "core/sets/DuplicateSetPresenter.h"
#include "core/sets/ExportSetPresenter.h"
#include "core/sets/ImportSetPresenter.h"

#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "platform/files/FileSystem.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Kind = SetPanelOutcome::Kind;

namespace {

// The test framework builds a new object of this class for each test, so no test sees files that
// another one left in the data folder.
class SetPanelPresentersTest : public ::testing::Test {
protected:
    void SetUp() override { mData.seams().useSourceStringTables(); }
    lumtest::TempDataFolder mData;
};

} // namespace

// Each row gives one name to four fresh dialogs, so nothing carries over from the row before. The
// order of the checks shows in names that break two rules: "# " also holds a blank but gets the
// key for "#", and ".." also starts with a dot but gets SetNameNotAllowed instead of HiddenName.
TEST_F(SetPanelPresentersTest, NameChecksRunInTheirOrderWithEachDialogsKeys)
{
    struct Case {
        std::string name;
        std::string create, duplicate, importSet, importGameText; // empty: accepted
    };
    const std::string tooLong(81, 'x');
    const Case cases[] = {
        {"", "BlankName", "BlankName", "BlankName", "BlankName"},
        {"#Mine", "SetCreate", "SetCreate", "SetImport", "GameImport"},
        {"# ", "SetCreate", "SetCreate", "SetImport", "GameImport"}, // "#" is checked before the blank
        {" Mine", "StartWithBlank2", "StartWithBlank2", "StartWithBlank1", "StartWithBlank1"},
        {"level 1", "", "DuplicateSetName", "", ""}, // only the duplicate dialog knows the sets
        {"a/b", "SetNameNotAllowed", "SetNameNotAllowed", "SetNameNotAllowed", "SetNameNotAllowed"},
        {"..", "SetNameNotAllowed", "SetNameNotAllowed", "SetNameNotAllowed", "SetNameNotAllowed"},
        {".hid", "HiddenName", "HiddenName", "HiddenName", "HiddenName"}, // no list would show it
        {tooLong, "SetNameNotAllowed", "SetNameNotAllowed", "SetNameNotAllowed", "SetNameNotAllowed"},
        {"Level 3", "", "", "", ""},
    };
    // An accepted name gives an empty string, to match the empty cells of the table.
    auto keyOf = [](const SetPanelOutcome& o) { return o.kind == Kind::Done ? std::string() : o.key; };
    for (const Case& c : cases) {
        CreateSetPresenter create;
        create.initializeName("Drill");
        create.typeName(c.name);
        EXPECT_EQ(keyOf(create.okButton()), c.create) << c.name;
        // Only an accepted name ends the cancelled state. This also tells Done from another
        // outcome that happens to have an empty key.
        EXPECT_EQ(create.canceled(), !c.create.empty()) << c.name;

        DuplicateSetPresenter duplicate;
        // The row "level 1" collides with "Level 1" here, so names are compared without regard to
        // letter case.
        duplicate.initializeList({"Level 1", "Level 2"}, "Drill");
        duplicate.typeNewName(c.name);
        EXPECT_EQ(keyOf(duplicate.okButton()), c.duplicate) << c.name;

        ImportSetPresenter importSet;
        // The import dialog gets its name when it is initialized, not by typing. The last argument
        // tells a set from a game text, which changes the key for "#Mine" from SetImport to
        // GameImport.
        importSet.initialize("Drill", c.name, true);
        EXPECT_EQ(keyOf(importSet.okButton()), c.importSet) << c.name;
        ImportSetPresenter importGameText;
        importGameText.initialize("Eye-Span", c.name, false);
        EXPECT_EQ(keyOf(importGameText.okButton()), c.importGameText) << c.name;
    }
}

// The texts are compared letter for letter, so a change of wording has to be made here too.
TEST_F(SetPanelPresentersTest, TextsAreMadeFromTheKindName)
{
    CreateSetPresenter create;
    create.initializeName("Drill Text");
    EXPECT_EQ(create.texts().title, "Create Drill Text Set");
    EXPECT_EQ(create.texts().description, "Enter new Drill Text set name.");
    EXPECT_EQ(create.texts().setText, "New Drill Text set name:");

    DuplicateSetPresenter duplicate;
    duplicate.initializeList({}, "Drill");
    EXPECT_EQ(duplicate.texts().title, "Duplicate Drill Set");
    EXPECT_EQ(duplicate.texts().setText, "Drill set that will be duplicated:");
    EXPECT_EQ(duplicate.texts().newSetText, "New Drill set name:");

    DeleteSetPresenter remove;
    remove.initializeList({}, "Custom Options", true);
    EXPECT_EQ(remove.texts().title, "Remove Custom Options Set");
    EXPECT_EQ(remove.texts().setText, "Custom Options set that will be removed:");
    // The same presenter is initialized again, and its texts must all follow the new kind. For a
    // game text the title no longer holds the kind name; the description does.
    remove.initializeList({}, "Flash Card", false);
    EXPECT_EQ(remove.texts().title, "Remove Game Text");
    EXPECT_EQ(remove.texts().description, "Select the Flash Card game text that you want to remove.");

    ExportSetPresenter exporter;
    exporter.initializeList({}, "Comprehension Test", true);
    EXPECT_EQ(exporter.texts().title, "Export Comprehension Test Set");
    EXPECT_EQ(exporter.texts().description, "Select Comprehension Test set that you want to export");
    exporter.initializeList({}, "Eye-Span", false);
    EXPECT_EQ(exporter.texts().setText, "Game Text to be export: Eye-Span");

    ImportSetPresenter importer;
    importer.initialize("Drill", "Level 9", true);
    EXPECT_EQ(importer.texts().title, "Import Drill Set");
    EXPECT_EQ(importer.texts().setText, "Drill set name:");
    // The name passed in can be read at once, before OK is pressed.
    EXPECT_EQ(importer.name(), "Level 9");
    importer.initialize("Eye-Span", "", false);
    EXPECT_EQ(importer.texts().description, "Import Eye-Span Game Text");
    EXPECT_EQ(importer.texts().setText, "Specify new Game Text name:");
}

TEST_F(SetPanelPresentersTest, ResultsAreEmptyWhenCancelledOrBlank)
{
    CreateSetPresenter create;
    create.initializeName("Drill");
    EXPECT_EQ(create.okButton().key, ErrorKeys::kBlankName);
    EXPECT_FALSE(create.setName().has_value());
    // After a refused name the dialog can be used again without being initialized: a new name and
    // another OK are enough.
    create.typeName("Fast");
    EXPECT_EQ(create.okButton().kind, Kind::Done);
    EXPECT_EQ(create.setName(), "Fast");
    create.initializeName("Drill"); // each run starts afresh
    EXPECT_TRUE(create.canceled());
    EXPECT_EQ(create.name(), "");

    DuplicateSetPresenter duplicate;
    duplicate.initializeList({"A", "B"}, "Drill");
    duplicate.chooseSet(1);
    duplicate.typeNewName("C");
    // Cancel ends with Done just as an accepted OK does, so the kind alone does not tell them
    // apart. A caller has to ask canceled() or look for an empty result.
    EXPECT_EQ(duplicate.cancelButton().kind, Kind::Done);
    EXPECT_TRUE(duplicate.canceled());
    EXPECT_FALSE(duplicate.toSetName().has_value());
    // The source set stays readable after a cancel, since the choice at index 1 is kept; only the
    // new name is withheld.
    EXPECT_EQ(duplicate.fromSetName(), "B");
}

TEST_F(SetPanelPresentersTest, DeleteRefusesABuiltInNameBeforeAskingAndRemovesOnlyOnYes)
{
    DeleteSetPresenter remove;
    remove.initializeList({"# Standard", "Mine"}, "Custom Options", true);
    // No set was chosen, so OK works on the first entry. Its "#" marks it as built in, and the
    // refusal comes instead of the question.
    EXPECT_EQ(remove.okButton().key, ErrorKeys::kRemoveReadOnlySet);
    remove.chooseSet(1);
    // OK removes nothing by itself. It hands back a question, and the reply goes in through
    // answer().
    const SetPanelOutcome asked = remove.okButton();
    ASSERT_EQ(asked.kind, Kind::Question);
    EXPECT_EQ(asked.text,
        "Remove \"Mine\"? This Custom Options set and everything in it will be deleted. This cannot be undone.");
    // A No keeps the dialog open and gives no name, so a caller that acts on setName() has nothing
    // to remove.
    EXPECT_EQ(remove.answer(false).kind, Kind::Stay);
    EXPECT_TRUE(remove.canceled());
    EXPECT_FALSE(remove.setName().has_value());
    // The chosen set outlives the No, so a Yes can follow without choosing again.
    EXPECT_EQ(remove.answer(true).kind, Kind::Done);
    EXPECT_EQ(remove.setName(), "Mine");

    remove.initializeList({"#Builtin", "Mine"}, "Eye-Span", false);
    EXPECT_EQ(remove.okButton().key, ErrorKeys::kRemoveReadOnlyGameText);
    remove.chooseSet(1);
    EXPECT_EQ(remove.okButton().text, "Remove the game text \"Mine\"? It will be deleted. This cannot be undone.");

    // With an empty list there is nothing to select. OK is disabled, and pressing it all the same
    // changes nothing and asks no question.
    remove.initializeList({}, "Drill", true);
    EXPECT_FALSE(remove.okEnabled());
    EXPECT_EQ(remove.okButton().kind, Kind::Stay);
}

TEST_F(SetPanelPresentersTest, ExportAcceptsAFileOutsideTheDataFolderOrInItsExchangeFolderOnly)
{
    platform::fs::createFolders(mData.dataFolder() + "ImportExport");
    lumtest::TempDir outside;
    ExportSetPresenter exporter;
    exporter.initializeList({"Level 2", "Level 3"}, "Drill", true);
    exporter.chooseSet(1);
    // Exporting takes two steps: OK asks for a file, with a folder and a name made from the chosen
    // set plus ".exp", and exportFileChosen() takes the reply. Only an accepted file ends the
    // dialog.
    const SetPanelOutcome ask = exporter.okButton();
    ASSERT_EQ(ask.kind, Kind::ChooseExportFile);
    EXPECT_EQ(ask.folder, mData.dataFolder() + "ImportExport");
    EXPECT_EQ(ask.proposedName, "Level 3.exp");
    EXPECT_TRUE(exporter.canceled()) << "asking for a file does not end the dialog's cancelled state";

    // An empty optional means that no file was picked. The dialog stays open, and another file can
    // still be given.
    EXPECT_EQ(exporter.exportFileChosen(std::nullopt).kind, Kind::Stay);
    EXPECT_TRUE(exporter.canceled());
    // Tests lies inside the data folder but is not the exchange folder, so the path is refused and
    // not kept as the file name.
    const SetPanelOutcome refused = exporter.exportFileChosen(mData.dataFolder() + "Tests/Level 3.exp");
    EXPECT_EQ(refused.key, ErrorKeys::kInvalidExport);
    EXPECT_EQ(refused.severity, 0);
    EXPECT_TRUE(exporter.canceled());
    EXPECT_FALSE(exporter.fileName().has_value());

    // One path for each permitted place. The file is handed over without pressing OK first, and
    // the set is the first in the list because none was chosen.
    for (const std::string& good : {mData.dataFolder() + "ImportExport/Level 3.exp", outside.path() + "/Level 3.exp"}) {
        exporter.initializeList({"Level 3"}, "Drill", true);
        EXPECT_FALSE(exporter.fileName().has_value()) << "the previous file is dropped";
        EXPECT_EQ(exporter.exportFileChosen(good).kind, Kind::Done) << good;
        EXPECT_FALSE(exporter.canceled());
        EXPECT_EQ(exporter.fileName(), good);
        EXPECT_EQ(exporter.setName(), "Level 3");
    }
    // A later choice replaces the accepted file even without a new start, and the missing
    // extension is added to the name that is kept.
    EXPECT_EQ(exporter.exportFileChosen(outside.path() + "/Level 3").kind, Kind::Done);
    EXPECT_EQ(exporter.fileName(), outside.path() + "/Level 3.exp");
}

TEST_F(SetPanelPresentersTest, ExportAddsTheExtensionOnlyWhenTheNameLacksItInAnyLetterCase)
{
    lumtest::TempDir outside;
    // The folder name holds ".exp" itself, so a search through the whole path would wrongly find
    // an extension for "Wöche". Its letters outside ASCII must also come through unchanged.
    const std::string dir = outside.path() + "/Übungen.exp.d/";
    // An extension that is present keeps its own letter case. It counts only at the very end and
    // with its dot: "Week.EXP.bak", "Week.expo" and "Week_exp" all get ".exp" added.
    const std::pair<std::string, std::string> cases[] = {
        {"Week.EXP", "Week.EXP"},
        {"Week.Exp", "Week.Exp"},
        {"Week.exp", "Week.exp"},
        {"Wöche", "Wöche.exp"},
        {"Week.EXP.bak", "Week.EXP.bak.exp"},
        {"Week.expo", "Week.expo.exp"},
        {"Week_exp", "Week_exp.exp"},
    };
    ExportSetPresenter exporter;
    for (const auto& [chosen, kept] : cases) {
        exporter.initializeList({"Level 3"}, "Drill", true);
        ASSERT_EQ(exporter.exportFileChosen(dir + chosen).kind, Kind::Done) << chosen;
        EXPECT_EQ(exporter.fileName(), dir + kept) << chosen;
    }
}
