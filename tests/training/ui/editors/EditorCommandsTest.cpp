// The editors from their task codes: 1022, 1351 and 1353 tell anyone but the administrator
// and open nothing; for the administrator they open the test editor and the drill text editor
// afresh each time, and the drill set chooser followed by the drill set editor on the chosen
// set (nothing after Cancel).

#include "training/ui/editors/EditorCommands.h"

#include "app/LumControl.h"
#include "core/MacRomanFields.h"
#include "core/control/Edition.h"
#include "core/control/TaskDispatch.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/ui/editors/SpellCheckedTextView.h"
#include "core/users/LumAdmin.h"
#include "platform/files/FileSystem.h"
#include "support/GuiSteps.h"
#include "support/ModalScript.h"
#include "support/TempDir.h"
#include "training/drills/DrillSessionFilesList.h"
#include "training/ui/editors/CreateEditCompTestPanel.h"
#include "training/ui/editors/CreateEditDrillTextPanel.h"
#include "training/ui/editors/DrillEditorPanel.h"
#include "training/ui/editors/SelectDrillSetPanel.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>

namespace {

using lumtest::ModalScript;

// The tests that loop over these codes cover the refusal and the leaving of the dispatcher, so a
// command with a new code has to be added here to be covered by both.
constexpr int kCodes[] = {1022, 1351, 1353};

// Signs in Admin and puts down one drill set, Mine, whose file is empty. The dispatcher and the
// signed-in user are shared by the whole process, so a test creates its own commands, registers
// them and then dispatches codes. A dispatch returns when the dialogs it opened are closed, which
// is why the script with their steps is started first.
class EditorCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mData.seams().useSourceStringTables();
        platform::fs::createFolders(mData.dataFolder() + "Drills3");
        // No bytes at all is a set without drills, the same content the editor leaves when it
        // saves one with nothing in it.
        mData.root().write("Lumivarro/Drills3/Mine.db", "");
        logOn("Admin");
    }
    // Replaces whoever was signed in before. The user's folder is made first, so the name that
    // becomes current has its folder.
    void logOn(const std::string& name)
    {
        platform::fs::createFolders(mData.dataFolder() + "Users/" + name);
        LumAdmin::instance().setCurrentUserName(name);
    }
    const std::vector<platform::AlertRequest>& shown() const { return mData.seams().alerts().shown(); }

    lumtest::TempDataFolder mData;
};

TEST_F(EditorCommandsTest, AnyoneButTheAdministratorIsToldAndNothingOpens)
{
    if (Edition::isSingleUser(LUM_EDITION))
        GTEST_SKIP() << "the single user is the administrator";
    LumControl control; // registers the commands as the program does
    // Signed on after the commands were registered, so the refusal shows that the user is looked
    // at when the code is dispatched.
    logOn("Ada");
    for (int code : kCodes) {
        // Cleared on each pass, so that a count of one means this code was refused once.
        mData.seams().alerts().clear();
        lumtest::closeLeftoverDialogsLater(200);
        // True says that a command took the code, even though it did no more than tell the user.
        EXPECT_TRUE(TaskDispatch::instance().dispatch(TaskDispatch::Kind::Admin, code)) << code;
        ASSERT_EQ(shown().size(), 1u) << code;
        EXPECT_EQ(shown()[0].text, LumAlert::errorText(ErrorKeys::kAdminOnly)) << code;
    }
}

TEST_F(EditorCommandsTest, TheTextEditorsOpenEmptyEveryTime)
{
    EditorCommands commands(nullptr, [] { return true; });
    commands.registerTasks();
    ModalScript script;
    // The steps are taken in order, one for each dialog: two openings of the test editor, then the
    // drill text editor. The first leaves typed text behind, which would still be there in the
    // second if the panel were shown again without being emptied.
    script.then<CreateEditCompTestPanel>([this](CreateEditCompTestPanel* editor) {
        EXPECT_EQ(editor->textView()->toPlainText(), QString());
        editor->textView()->setFocus();
        QTest::keyClicks(editor->textView(), QStringLiteral("Left unsaved"));
        mData.seams().alerts().answerNext(1); // No to the save question
        QTest::mouseClick(editor->button(QStringLiteral("DoneButton")), Qt::LeftButton);
    });
    script.then<CreateEditCompTestPanel>([](CreateEditCompTestPanel* editor) {
        EXPECT_EQ(editor->textView()->toPlainText(), QString());
        EXPECT_EQ(editor->titleText()->text(), QStringLiteral("Test Set: Not Specified, Test: Not Specified"));
        QTest::mouseClick(editor->button(QStringLiteral("DoneButton")), Qt::LeftButton);
    });
    script.then<CreateEditDrillTextPanel>([](CreateEditDrillTextPanel* editor) {
        EXPECT_EQ(
            editor->titleText()->text(), QStringLiteral("Drill Text Set: Not Specified, Drill Text: Not Specified"));
        QTest::keyClick(editor, Qt::Key_Escape); // Escape is Done
    });
    script.start();
    EXPECT_TRUE(TaskDispatch::instance().dispatch(TaskDispatch::Kind::Admin, 1022));
    EXPECT_TRUE(TaskDispatch::instance().dispatch(TaskDispatch::Kind::Admin, 1022));
    EXPECT_TRUE(TaskDispatch::instance().dispatch(TaskDispatch::Kind::Admin, 1351));
    EXPECT_TRUE(script.finished());
    // The commands keep the panels after they close, so they can still be asked.
    EXPECT_FALSE(commands.createEditCompTestPanel()->isVisible());
    EXPECT_FALSE(commands.createEditDrillTextPanel()->isVisible());
}

TEST_F(EditorCommandsTest, TheDrillEditorOpensOnTheChosenSetAndNotAfterCancel)
{
    EditorCommands commands(nullptr, [] { return true; });
    commands.registerTasks();
    ModalScript script;
    script.then<SelectDrillSetPanel>([](SelectDrillSetPanel* chooser) {
        // The chooser lists one set, Mine, and OK takes it without a row being clicked first.
        ASSERT_EQ(chooser->drillSetTableView()->count(), 1);
        QTest::mouseClick(chooser->okButton(), Qt::LeftButton);
    });
    script.then<DrillEditorPanel>([](DrillEditorPanel* editor) {
        EXPECT_EQ(editor->descriptionText()->text(), QStringLiteral("Drill Set: Mine"));
        QTest::mouseClick(editor->cancelButton(), Qt::LeftButton);
    });
    // For the second dispatch. No editor step follows, so after Escape the dispatch has to end
    // with the chooser alone.
    script.then<SelectDrillSetPanel>([](SelectDrillSetPanel* chooser) { QTest::keyClick(chooser, Qt::Key_Escape); });
    script.start();
    EXPECT_TRUE(TaskDispatch::instance().dispatch(TaskDispatch::Kind::Admin, 1353));
    EXPECT_TRUE(TaskDispatch::instance().dispatch(TaskDispatch::Kind::Admin, 1353));
    EXPECT_TRUE(script.finished());
    EXPECT_FALSE(commands.drillEditorPanel()->isVisible());
    EXPECT_EQ(lumtest::readAll(mData.dataFolder() + "Drills3/Mine.db"), "");
}

TEST_F(EditorCommandsTest, ADamagedSetIsToldAndKeptAsideBeforeTheEditorOpensItEmpty)
{
    // One whole drill, then a header cut short: OK in the editor must not be what loses it.
    DrillEntry whole;
    lumtest::putText(whole.header.name, "Warm-up");
    whole.sessions.resize(1);
    // The first drill can be read and the 100 bytes after it cannot, being too few for another
    // header. The set is then treated as damaged as a whole: the editor lists no drill, not even
    // Warm-up.
    const std::string damaged = DrillSessionFilesList::encodeDrills({whole}) + std::string(100, 'x');
    mData.root().write("Lumivarro/Drills3/Mine.db", damaged);
    const std::string told = "The drill set \"Mine\" is damaged and cannot be read, so it opens without drills. "
                             "The damaged file has been kept in the folder \"Drills3\" as Mine.db.corrupt.";
    EditorCommands commands(nullptr, [] { return true; });
    commands.registerTasks();
    ModalScript script;
    script.then<SelectDrillSetPanel>(
        [](SelectDrillSetPanel* chooser) { QTest::mouseClick(chooser->okButton(), Qt::LeftButton); });
    script.then<DrillEditorPanel>([this, &told](DrillEditorPanel* editor) {
        ASSERT_EQ(shown().size(), 1u) << "told before the editor opens";
        EXPECT_EQ(shown()[0].text, told);
        EXPECT_EQ(editor->drillTableView()->count(), 0);
        // OK writes the empty list over Mine.db. The drill survives only in the copy put aside
        // before the editor opened.
        QTest::mouseClick(editor->okButton(), Qt::LeftButton);
    });
    script.then<SelectDrillSetPanel>([](SelectDrillSetPanel* chooser) { QTest::keyClick(chooser, Qt::Key_Escape); });
    script.start();
    EXPECT_TRUE(TaskDispatch::instance().dispatch(TaskDispatch::Kind::Admin, 1353));
    EXPECT_TRUE(TaskDispatch::instance().dispatch(TaskDispatch::Kind::Admin, 1353));
    EXPECT_TRUE(script.finished());
    // Still one: opening the chooser a second time brings no further alert.
    EXPECT_EQ(shown().size(), 1u);
    EXPECT_EQ(lumtest::readAll(mData.dataFolder() + "Drills3/Mine.db.corrupt"), damaged);
    EXPECT_EQ(lumtest::readAll(mData.dataFolder() + "Drills3/Mine.db"), "");
}

TEST_F(EditorCommandsTest, TheCommandsLeaveTheDispatcherWhenTheyGo)
{
    {
        // The inner block ends the commands' life, and their end has to take the codes out of the
        // dispatcher. A handler left there would be called on an object that is gone.
        EditorCommands commands(nullptr, [] { return true; });
        commands.registerTasks();
    }
    for (int code : kCodes)
        EXPECT_FALSE(TaskDispatch::instance().dispatch(TaskDispatch::Kind::Admin, code)) << code;
}

} // namespace
