/*
 * Drives the picker, save, remove and create-set logic without a window, against real files in a
 * temporary data folder. A test opens a presenter on a set, calls the method of a button and
 * checks the outcome: Done for a finished dialog, Stay for one that goes on, Message or Question
 * for something to show first. A Question is settled by a later answer() on the same presenter,
 * and result() then tells whether the dialog was confirmed. Sets of the drill text store are
 * chosen by index in catalog order, so 0 is "#Built in" and 3 is Empty.
 */
#include "training/pickers/CompTestStore.h"
#include "training/pickers/CreateSetLoop.h"
#include "training/pickers/DrillTextStore.h"
#include "training/pickers/RemoveTextPresenter.h"
#include "training/pickers/SaveTextPresenter.h"
#include "training/pickers/TextPickerPresenter.h"

#include "core/messages/ErrorKeys.h"
#include "platform/files/FileSystem.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>

namespace {

class TextPresentersTest : public ::testing::Test {
protected:
    TextPresentersTest()
    {
        mData.seams().useSourceStringTables();
        for (const char* file : {"Alpha/One.txt", "Alpha/Two.txt", "Beta/Three.txt", "#Built in/Four.txt"})
            mData.root().write(std::string("Lumivarro/DrillText/") + file, "text");
        // The other sets get their folders from the files written into them; a set without items
        // needs its folder made by itself.
        mData.root().mkdir("Lumivarro/DrillText/Empty");
    }
    // Backs the presenters' preferences with mPrefs. The writer takes the value first and the key
    // second. Reading a key that was never set gives "", and both callbacks hold this fixture, so
    // they must not outlive it.
    PrefStrings prefs()
    {
        return {[this](const std::string& key) { return mPrefs[key]; },
            [this](const std::string& value, const std::string& key) { mPrefs[key] = value; }};
    }
    lumtest::TempDataFolder mData;
    DrillTextStore mStore;
    std::map<std::string, std::string> mPrefs;
};

} // namespace

// An unknown set falls back to the first set and an unknown item to the first item of the set that
// was found. With "Gone" and "Two" the set becomes "#Built in", which has no Two, so the item
// becomes Four.
TEST_F(TextPresentersTest, PickerOpensOnTheRememberedSetAndItemIgnoringCase)
{
    struct Case {
        std::string set, item;
        std::string expectedSet, expectedItem;
    };
    // Sets in catalog order: "#Built in", Alpha, Beta, Empty.
    const Case cases[] = {
        {"alpha", "TWO", "Alpha", "Two"},
        {"Beta", "Gone", "Beta", "Three"},
        {"Gone", "Two", "#Built in", "Four"},
        {"", "", "#Built in", "Four"},
    };
    for (const auto& c : cases) {
        // Replaces the whole map, since OK in the case before has written its own choice there.
        mPrefs = {{"SetKey", c.set}, {"TextKey", c.item}};
        TextPickerPresenter picker(mStore, prefs());
        picker.initializeWithSetPref("SetKey", "TextKey");
        // An assertion that stops the test, because selectedItem() is dereferenced below.
        ASSERT_TRUE(picker.okEnabled()) << c.set;
        EXPECT_EQ(picker.choice().chosenSetName(), c.expectedSet);
        EXPECT_EQ(picker.choice().selectedItem()->name, c.expectedItem);
        EXPECT_EQ(mPrefs["SetKey"], c.set); // changed only on OK
        EXPECT_EQ(picker.okButton().kind, SetPanelOutcome::Kind::Done);
        EXPECT_TRUE(picker.result());
        EXPECT_EQ(mPrefs["SetKey"], c.expectedSet);
        EXPECT_EQ(mPrefs["TextKey"], c.expectedItem);
        EXPECT_EQ(picker.fileName(), mData.dataFolder() + "DrillText/" + c.expectedSet + "/" + c.expectedItem + ".txt");
    }
}

// A remembered set is kept even when it has no items: the picker opens on Empty rather than moving
// on to a set that could be confirmed, and OK then answers Stay.
TEST_F(TextPresentersTest, PickerOnAnEmptySetCannotBeConfirmed)
{
    mPrefs = {{"S", "Empty"}};
    TextPickerPresenter picker(mStore, prefs());
    picker.initializeWithSetPref("S", "T");
    EXPECT_FALSE(picker.okEnabled());
    EXPECT_EQ(picker.okButton().kind, SetPanelOutcome::Kind::Stay);
    // Index 1 is Alpha, whose items make OK available again.
    picker.loadItemsByIndex(1);
    EXPECT_TRUE(picker.okEnabled());
    // Cancel drops the choice although an item was selected: no file name comes out and the
    // preference still holds the old set.
    EXPECT_EQ(picker.cancelButton().kind, SetPanelOutcome::Kind::Done);
    EXPECT_FALSE(picker.result());
    EXPECT_EQ(picker.fileName(), "");
    EXPECT_EQ(mPrefs["S"], "Empty");
}

// The first loop gives each name a fresh presenter and one press of OK; the part after it follows
// a single presenter through no and then yes. A refusal carries an error key, while a Question
// leaves the key empty.
TEST_F(TextPresentersTest, SaveDialogRefusesBuiltInSetsAndBadNamesAndAsksBeforeReplacing)
{
    struct Case {
        std::string set, name;
        SetPanelOutcome::Kind kind;
        std::string key;
    };
    const Case cases[] = {
        {"#Built in", "New", SetPanelOutcome::Kind::Message, ErrorKeys::kReadOnlySet},
        {"Alpha", "", SetPanelOutcome::Kind::Message, ErrorKeys::kBlankName},
        {"Alpha", "..", SetPanelOutcome::Kind::Message, ErrorKeys::kSetNameNotAllowed},
        {"Alpha", "a/b", SetPanelOutcome::Kind::Message, ErrorKeys::kSetNameNotAllowed},
        {"Alpha", "Two", SetPanelOutcome::Kind::Question, ""},
        {"Alpha", "two", SetPanelOutcome::Kind::Done, ""}, // another name to the store's folder listing
        {"Alpha", "New", SetPanelOutcome::Kind::Done, ""},
    };
    for (const auto& c : cases) {
        SaveTextPresenter save(mStore);
        save.initializeSetName(c.set, std::nullopt);
        // Typing has to follow initializeSetName(), which may fill in a name of its own from the
        // set.
        save.typeName(c.name);
        const SetPanelOutcome outcome = save.okButton();
        EXPECT_EQ(outcome.kind, c.kind) << c.set << "/" << c.name;
        EXPECT_EQ(outcome.key, c.key) << c.name;
        EXPECT_EQ(save.result(), c.kind == SetPanelOutcome::Kind::Done);
    }
    SaveTextPresenter save(mStore);
    save.initializeSetName("Alpha", "Two");
    ASSERT_EQ(save.okButton().kind, SetPanelOutcome::Kind::Question);
    // A no returns to the dialog without a result, and the next OK must ask again instead of
    // remembering the answer.
    EXPECT_EQ(save.answer(false).kind, SetPanelOutcome::Kind::Stay);
    EXPECT_FALSE(save.result());
    ASSERT_EQ(save.okButton().kind, SetPanelOutcome::Kind::Question);
    EXPECT_EQ(save.answer(true).kind, SetPanelOutcome::Kind::Done);
    EXPECT_EQ(save.setName(), "Alpha");
    // The save dialog hands back the bare name, without the folder and ".txt" that the picker's
    // fileName() includes.
    EXPECT_EQ(save.fileName(), "Two");
}

// Opening on a set with items and no given name offers the first item, here One. After that a
// typed name survives a change of set, a click on a row and a new start on a set that has nothing
// to offer.
TEST_F(TextPresentersTest, SaveDialogFillsTheNameOnlyFromASetWithItems)
{
    SaveTextPresenter save(mStore);
    save.initializeSetName("Alpha", std::nullopt);
    EXPECT_EQ(save.name(), "One");
    EXPECT_EQ(save.choice().selectedRow(), 0);
    save.typeName("Typed");
    save.chooseSet(2); // Beta: the name stays
    EXPECT_EQ(save.name(), "Typed");
    save.selectRow(0);
    EXPECT_EQ(save.name(), "Typed");
    save.initializeSetName("Empty", std::nullopt);
    EXPECT_EQ(save.name(), "Typed");
    EXPECT_EQ(save.choice().chosenSetName(), "Empty");
    // The set is not there, so the dialog opens on the first one, as the picker does.
    save.initializeSetName("Missing", std::string("Four"));
    EXPECT_EQ(save.choice().chosenSetName(), "#Built in");
    EXPECT_EQ(save.name(), "Four");
}

// Starts on the built-in set, where removal is refused and the file stays, then goes on to Alpha
// and its first item, One.
TEST_F(TextPresentersTest, RemoverAsksRemovesAndReloads)
{
    RemoveTextPresenter remover(mStore);
    remover.initialize();
    EXPECT_EQ(remover.removeButton().key, ErrorKeys::kReadOnlySet);
    EXPECT_TRUE(platform::fs::exists(mData.dataFolder() + "DrillText/#Built in/Four.txt"));

    remover.chooseSet(1);
    const SetPanelOutcome asked = remover.removeButton();
    ASSERT_EQ(asked.kind, SetPanelOutcome::Kind::Question);
    EXPECT_NE(asked.text.find("\"One\""), std::string::npos);
    EXPECT_EQ(remover.answer(false).kind, SetPanelOutcome::Kind::Stay);
    EXPECT_EQ(remover.choice().items().size(), 2u);
    // This yes follows the no directly, with no second removeButton(), and still removes One. The
    // outcome is Stay, since the remover remains open for further removals.
    EXPECT_EQ(remover.answer(true).kind, SetPanelOutcome::Kind::Stay);
    // Must stop the test on a wrong size, because items()[0] is read next. With One gone, Two
    // moves up to row 0 and becomes the selection.
    ASSERT_EQ(remover.choice().items().size(), 1u);
    EXPECT_EQ(remover.choice().items()[0].name, "Two");
    EXPECT_EQ(remover.choice().selectedRow(), 0);
    EXPECT_FALSE(platform::fs::exists(mData.dataFolder() + "DrillText/Alpha/One.txt"));

    remover.chooseSet(3); // Empty: nothing to remove, nothing asked
    EXPECT_FALSE(remover.removeEnabled());
    EXPECT_EQ(remover.removeButton().kind, SetPanelOutcome::Kind::Stay);
}

// The same presenter works on the test store. There T.sty and T.tst form a single item T, so one
// question and one yes must delete both files; a leftover would be half a test.
TEST_F(TextPresentersTest, TestRemoverDeletesStoryAndQuiz)
{
    mData.root().write("Lumivarro/Tests/Set/T.sty", "s");
    mData.root().write("Lumivarro/Tests/Set/T.tst", "q");
    CompTestStore tests;
    RemoveTextPresenter remover(tests);
    remover.initialize();
    ASSERT_EQ(remover.removeButton().kind, SetPanelOutcome::Kind::Question);
    remover.answer(true);
    EXPECT_TRUE(remover.choice().items().empty());
    EXPECT_FALSE(platform::fs::exists(mData.dataFolder() + "Tests/Set/T.sty"));
    EXPECT_FALSE(platform::fs::exists(mData.dataFolder() + "Tests/Set/T.tst"));
}

// Each case scripts the user's replies, with nullopt for cancel, and lists the messages expected
// in between. Names are compared ignoring case, so "alpha" and "ALPHA" both clash with Alpha. The
// cases share one folder and successful runs add to it, so every new name may be used just once.
TEST_F(TextPresentersTest, CreateSetLoopAsksAgainAfterADuplicateAndAnswersNothingAfterCancel)
{
    struct Case {
        std::vector<std::optional<std::string>> answers;
        std::optional<std::string> expected;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {{std::string("Gamma")}, std::string("Gamma"), {}},
        {{std::nullopt}, std::nullopt, {}},
        {{std::string("alpha"), std::nullopt}, std::nullopt, {ErrorKeys::kDuplicateDrillTextSet}},
        {{std::string("ALPHA"), std::string("Delta")}, std::string("Delta"), {ErrorKeys::kDuplicateDrillTextSet}},
    };
    for (const auto& c : cases) {
        // A copy, because the case is const and each reply is taken off the front.
        std::deque<std::optional<std::string>> answers(c.answers.begin(), c.answers.end());
        std::vector<std::string> shown;
        const auto name = CreateSetLoop::run(
            mStore,
            [&] {
                auto next = answers.front();
                answers.pop_front();
                return next;
            },
            [&](const char* key) { shown.push_back(key); });
        EXPECT_EQ(name, c.expected);
        EXPECT_EQ(shown, c.shown);
        // Nothing left over means the loop asked as often as scripted and did not stop early.
        EXPECT_TRUE(answers.empty());
        // The loop creates the folder itself; after a cancel there is no name to look for.
        if (c.expected) {
            EXPECT_TRUE(platform::fs::isDirectory(mData.dataFolder() + "DrillText/" + *c.expected));
        }
    }
}
