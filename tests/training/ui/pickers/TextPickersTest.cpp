// The test and drill text pickers, save dialogs and removers themselves, driven with QTest:
// the pickers' preselection and the save dialog's refusals as tables, the create-set loop
// through the shared create-set dialog, the remover's questions, and pictures of each.

#include "training/ui/pickers/LoadCompTestStory.h"
#include "training/ui/pickers/LoadDrillTextPanel.h"
#include "training/ui/pickers/LumPanels.h"
#include "training/ui/pickers/RemoveCompTestPanel.h"
#include "training/ui/pickers/RemoveDrillTextPanel.h"
#include "training/ui/pickers/SaveCompTestPanel.h"
#include "training/ui/pickers/SaveDrillTextPanel.h"

#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/ui/sets/CreateSetPanel.h"
#include "platform/files/FileSystem.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>

namespace {

// Each test gets a new fixture, so files, preferences and recorded alerts start afresh and no test
// depends on another having run.
class TextPickersTest : public ::testing::Test {
protected:
    // The layout fixes the numbers used below: drill sets list as "#Built in", Alpha, Beta, Empty
    // at indices 0 to 3, and Alpha holds One at row 0 and Two at row 1. Adding or renaming a file
    // here shifts those expectations.
    void SetUp() override
    {
        mData.seams().useSourceStringTables();
        for (const char* file : {"Alpha/One.txt", "Alpha/Two.txt", "Beta/Three.txt", "#Built in/Four.txt"})
            mData.root().write(std::string("Lumivarro/DrillText/") + file, "text");
        // A set with no texts, needed to see the confirm buttons go disabled.
        mData.root().mkdir("Lumivarro/DrillText/Empty");
        // Two files with one base name make a single test, so the lists show one entry for them.
        for (const char* file : {"Set/Story.sty", "Set/Story.tst"})
            mData.root().write(std::string("Lumivarro/Tests/") + file, "text");
    }
    // Backs the pickers' preferences with mPrefs, read at call time, so a test may change the map
    // after building the picker. The lambdas hold the fixture pointer and must not outlive it. An
    // absent key reads as an empty string, and the setter takes the value before the key.
    PrefStrings prefs()
    {
        return {[this](const std::string& key) { return mPrefs[key]; },
            [this](const std::string& value, const std::string& key) { mPrefs[key] = value; }};
    }
    static void showAndWait(QDialog& dialog)
    {
        dialog.show();
        dialog.activateWindow();
        // ASSERT needs a function returning void, and a failure leaves only this helper, not the
        // calling test.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }
    // Sends real key events instead of setting the text, so the field reacts as it would to a
    // user. The old content is selected first so that typing replaces it.
    static void typeInto(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        field->selectAll();
        // An empty string would send no keys and leave the old text in place, so the selection is
        // deleted instead.
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Backspace);
        else
            QTest::keyClicks(field, text);
    }
    // Writes to a fixed path per name, so a later run overwrites the picture; each call needs its
    // own name to keep its image.
    static void picture(QDialog& dialog, const char* name)
    {
        const QString file = QStringLiteral("/tmp/training1-%1.png").arg(QLatin1String(name));
        EXPECT_TRUE(dialog.grab().toImage().save(file));
    }
    const std::vector<platform::AlertRequest>& alerts() const { return mData.seams().alerts().shown(); }
    // Gives an empty string when nothing has been shown, so a comparison fails cleanly instead of
    // reading past an empty list.
    std::string lastAlert() const { return alerts().empty() ? std::string() : alerts().back().text; }

    lumtest::TempDataFolder mData;
    std::map<std::string, std::string> mPrefs;
};

} // namespace

TEST_F(TextPickersTest, PickerOpensOnTheRememberedChoice)
{
    struct Case {
        std::string set, item;
        std::string expectedSet;
        int expectedRow;
    };
    // Matching ignores case: "alpha" and "TWO" select Alpha, row 1. A missing text falls back to
    // row 0 of its set, and a missing set to the first set in the menu.
    const Case cases[] = {
        {"alpha", "TWO", "Alpha", 1},
        {"Beta", "Gone", "Beta", 0},
        {"Gone", "", "#Built in", 0},
    };
    LoadDrillTextPanel picker(nullptr, prefs());
    showAndWait(picker);
    for (const auto& c : cases) {
        // Replaces the whole map, so nothing the picker stored for the previous case carries over.
        mPrefs = {{"LastDrillTextSetForLoading", c.set}, {"LastDrillTextForLoading", c.item}};
        picker.initializeWithSetPref("LastDrillTextSetForLoading", "LastDrillTextForLoading");
        EXPECT_EQ(picker.setMenu()->currentText().toStdString(), c.expectedSet) << c.set;
        EXPECT_EQ(picker.itemList()->currentRow(), c.expectedRow) << c.item;
        EXPECT_TRUE(picker.okButton()->isEnabled());
    }
    picture(picker, "load-drill-text");

    picker.setMenu()->setCurrentIndex(3); // Empty
    EXPECT_FALSE(picker.okButton()->isEnabled());
    picker.setMenu()->setCurrentIndex(1); // Alpha
    ASSERT_TRUE(picker.okButton()->isEnabled());
    picker.itemList()->setCurrentRow(1);
    QTest::mouseClick(picker.okButton(), Qt::LeftButton);
    EXPECT_TRUE(picker.result());
    EXPECT_EQ(picker.drillSetName(), "Alpha");
    EXPECT_EQ(picker.drillTextFileName(), mData.dataFolder() + "DrillText/Alpha/Two.txt");
    // The last table row left "Gone" and an empty string here, so these values can only have been
    // written by the picker since then.
    EXPECT_EQ(mPrefs["LastDrillTextSetForLoading"], "Alpha");
    EXPECT_EQ(mPrefs["LastDrillTextForLoading"], "Two");
}

TEST_F(TextPickersTest, TestPickerConfirmsWithADoubleClick)
{
    LoadCompTestStory picker(nullptr, prefs());
    // No preference is stored yet, so the picker has to settle on the only set and test by itself.
    picker.initializeWithSetPref("LastTestSetSavedInEditor", "LastTestSavedInEditor");
    showAndWait(picker);
    picture(picker, "load-comp-test");
    QListWidget* list = picker.itemList();
    ASSERT_EQ(list->count(), 1);
    const QRect rect = list->visualItemRect(list->item(0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center()); // a double click starts with a press
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    EXPECT_TRUE(picker.result());
    EXPECT_EQ(picker.testStoryFileName(), mData.dataFolder() + "Tests/Set/Story.sty");
    EXPECT_EQ(picker.testStorySetName(), "Set");
    EXPECT_EQ(mPrefs["LastTestSavedInEditor"], "Story");
}

TEST_F(TextPickersTest, SaveDialogRefusesAndAsksBeforeReplacing)
{
    struct Case {
        int set; // index in the pop-up: "#Built in", Alpha, Beta, Empty
        const char* name;
        const char* refusal; // nullptr: accepted
    };
    // "New" is refused in set 0 yet accepted in set 2, which shows that the set and not the name
    // caused the first refusal. The names ".." and "a/b" would act as paths rather than plain file
    // names.
    const Case cases[] = {
        {0, "New", ErrorKeys::kReadOnlySet},
        {1, "", ErrorKeys::kBlankName},
        {1, "..", ErrorKeys::kSetNameNotAllowed},
        {1, "a/b", ErrorKeys::kSetNameNotAllowed},
        {2, "New", nullptr},
    };
    SaveDrillTextPanel save;
    showAndWait(save);
    for (const auto& c : cases) {
        save.initializeSetName(std::nullopt, std::nullopt);
        save.setMenu()->setCurrentIndex(c.set);
        typeInto(save.nameEdit(), QString::fromUtf8(c.name));
        // Alerts accumulate over the whole test, so each case compares with the count just before
        // its click.
        const std::size_t before = alerts().size();
        QTest::mouseClick(save.okButton(), Qt::LeftButton);
        if (c.refusal) {
            ASSERT_EQ(alerts().size(), before + 1) << c.name;
            EXPECT_EQ(lastAlert(), LumAlert::errorText(c.refusal));
            EXPECT_FALSE(save.result());
        } else {
            EXPECT_EQ(alerts().size(), before);
            EXPECT_TRUE(save.result());
            EXPECT_EQ(save.drillSetName(), "Beta");
            // The save dialog reports the bare name, unlike the load picker, which gives the full
            // path.
            EXPECT_EQ(save.drillTextFileName(), "New");
        }
    }

    // Names an existing text, so confirming must ask first. The Beta case left result() true, so
    // the false expected after No also shows that the earlier outcome does not linger.
    save.initializeSetName(std::string("Alpha"), std::string("Two"));
    EXPECT_EQ(save.nameEdit()->text().toStdString(), "Two");
    EXPECT_EQ(save.itemList()->currentRow(), 1);
    picture(save, "save-drill-text");
    // The answer has to be queued before the click, because the question is asked and answered
    // while the click is being handled. The number is the button's index.
    mData.seams().alerts().answerNext(1); // No: keep the old text
    QTest::mouseClick(save.okButton(), Qt::LeftButton);
    EXPECT_NE(lastAlert().find("\"Two\""), std::string::npos);
    EXPECT_FALSE(save.result());
    mData.seams().alerts().answerNext(0); // Yes
    QTest::mouseClick(save.okButton(), Qt::LeftButton);
    EXPECT_TRUE(save.result());
    EXPECT_EQ(save.drillTextFileName(), "Two");
}

TEST_F(TextPickersTest, NewSetFromTheSaveDialogAsksAgainAfterADuplicate)
{
    SaveCompTestPanel save;
    save.initializeSetName(std::nullopt, std::nullopt);
    showAndWait(save);
    typeInto(save.nameEdit(), QStringLiteral("My test"));
    picture(save, "save-comp-test");

    // The save dialog opens this same shared instance, so the pointer lets the timer recognise it
    // as the active modal window.
    CreateSetPanel* create = LumPanels::instance().createNewSetPanel();
    std::deque<QString> names
        = {QStringLiteral("set"), QStringLiteral("Second")}; // "set" is there already, ignoring case
    int pictures = 0;
    // Declared after the variables its lambda captures by reference, so it is destroyed before
    // them.
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        // Ticks also arrive before the dialog is up or after the last name is used; those do
        // nothing.
        if (QApplication::activeModalWidget() != create || !create->isVisible() || names.empty())
            return;
        if (pictures++ == 0)
            picture(*create, "create-comp-test-set");
        typeInto(create->setNameEdit(), names.front());
        // Removed before the click, since a tick arriving while the click is still being handled
        // must find the next name and not type this one twice.
        names.pop_front();
        QTest::mouseClick(create->okButton(), Qt::LeftButton);
    });
    // Must run before the click below, which does not return until the create-set dialog is
    // finished; from then on only the timer can press anything.
    driver.start(20);
    QTest::mouseClick(save.newSetButton(), Qt::LeftButton);
    driver.stop();

    // Both names were used: "set" was refused and the dialog came back for "Second". A leftover
    // name would mean that it did not ask again.
    EXPECT_TRUE(names.empty());
    ASSERT_FALSE(alerts().empty());
    EXPECT_EQ(alerts().front().text, LumAlert::errorText(ErrorKeys::kCompTestSetExists));
    EXPECT_TRUE(platform::fs::isDirectory(mData.dataFolder() + "Tests/Second"));
    EXPECT_EQ(save.setMenu()->currentText().toStdString(), "Second");
    EXPECT_EQ(save.nameEdit()->text().toStdString(), "My test"); // the name as typed
}

TEST_F(TextPickersTest, CancelledNewSetLeavesTheSaveDialogAsItWas)
{
    SaveDrillTextPanel save;
    save.initializeSetName(std::string("Beta"), std::nullopt);
    showAndWait(save);
    CreateSetPanel* create = LumPanels::instance().createNewSetPanel();
    // An empty string stands for pressing Cancel, so "alpha" is tried and refused because of
    // Alpha, and the next tick gives up.
    std::deque<QString> steps = {QStringLiteral("alpha"), QString()}; // a duplicate, then Cancel
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget() != create || !create->isVisible() || steps.empty())
            return;
        const QString next = steps.front();
        steps.pop_front();
        if (next.isEmpty()) {
            QTest::mouseClick(create->cancelButton(), Qt::LeftButton);
            return;
        }
        typeInto(create->setNameEdit(), next);
        QTest::mouseClick(create->okButton(), Qt::LeftButton);
    });
    driver.start(20);
    QTest::mouseClick(save.newSetButton(), Qt::LeftButton);
    driver.stop();
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(lastAlert(), LumAlert::errorText(ErrorKeys::kDuplicateDrillTextSet));
    // The selection from before the click survives both the refusal and the cancel.
    EXPECT_EQ(save.setMenu()->currentText().toStdString(), "Beta");
    EXPECT_FALSE(platform::fs::exists(mData.dataFolder() + "DrillText/alpha"));
}

TEST_F(TextPickersTest, RemoverRefusesBuiltInSetsAndRemovesAfterYes)
{
    RemoveDrillTextPanel remover;
    remover.initialize();
    showAndWait(remover);
    picture(remover, "remove-drill-text");
    // The remover opens on the first set, "#Built in", so this click meets the read-only refusal
    // without choosing a set.
    QTest::mouseClick(remover.removeButton(), Qt::LeftButton);
    EXPECT_EQ(lastAlert(), LumAlert::errorText(ErrorKeys::kReadOnlySet));
    EXPECT_TRUE(platform::fs::exists(mData.dataFolder() + "DrillText/#Built in/Four.txt"));

    remover.setMenu()->setCurrentIndex(1); // Alpha
    mData.seams().alerts().answerNext(1); // No
    QTest::mouseClick(remover.removeButton(), Qt::LeftButton);
    EXPECT_EQ(remover.itemList()->count(), 2);
    mData.seams().alerts().answerNext(0); // Yes
    QTest::mouseClick(remover.removeButton(), Qt::LeftButton);
    // One was at row 0 and is gone; Two moves up and is selected, so the remover stays usable
    // without another click.
    ASSERT_EQ(remover.itemList()->count(), 1);
    EXPECT_EQ(remover.itemList()->currentRow(), 0);
    EXPECT_FALSE(platform::fs::exists(mData.dataFolder() + "DrillText/Alpha/One.txt"));

    const std::size_t before = alerts().size();
    remover.setMenu()->setCurrentIndex(3); // Empty: nothing asked
    EXPECT_FALSE(remover.removeButton()->isEnabled());
    EXPECT_EQ(alerts().size(), before);
}

TEST_F(TextPickersTest, TestRemoverDeletesStoryAndQuiz)
{
    RemoveCompTestPanel remover;
    remover.initialize();
    showAndWait(remover);
    picture(remover, "remove-comp-test");
    // Queues Yes for the question that the click raises.
    mData.seams().alerts().answerNext(0);
    QTest::mouseClick(remover.removeButton(), Qt::LeftButton);
    EXPECT_EQ(remover.itemList()->count(), 0);
    EXPECT_FALSE(remover.removeButton()->isEnabled());
    EXPECT_FALSE(platform::fs::exists(mData.dataFolder() + "Tests/Set/Story.sty"));
    // The list showed a single entry, but both files behind it must go, or a quiz would be left
    // without its story.
    EXPECT_FALSE(platform::fs::exists(mData.dataFolder() + "Tests/Set/Story.tst"));
}
