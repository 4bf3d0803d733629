// The game-text commands from their task codes and the game text editor with its two
// dialogs, driven with QTest: the administrator check of every command, the remove dialog of
// the right game, the import's name question and check, and a text typed, saved and opened.

#include "games/ui/texts/GameTextCommands.h"
#include "games/ui/texts/EditGameTextPanel.h"
#include "games/ui/texts/OpenGameTextPanel.h"
#include "games/ui/texts/SaveGameTextPanel.h"

#include "app/LumControl.h"
#include "core/control/Edition.h"
#include "core/control/TaskDispatch.h"
#include "core/messages/DisplayKeys.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/ui/sets/DeleteSetPanel.h"
#include "core/ui/sets/ExportSetPanel.h"
#include "core/ui/sets/ImportSetPanel.h"
#include "core/users/LumAdmin.h"
#include "games/texts/GameTextFileUtils.h"
#include "platform/files/FileSystem.h"
#include "platform/text/StringTables.h"
#include "support/GuiSteps.h"
#include "support/ModalScript.h"
#include "support/TempDir.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using lumtest::ModalScript;

// Saves a picture of the widget under /tmp to be looked at by eye. The result of save is dropped,
// so a picture that cannot be written fails no test.
void grab(QWidget* w, const char* name)
{
    w->grab().save(QStringLiteral("/tmp/admintasks-%1.png").arg(QString::fromLatin1(name)));
}

// Googletest builds a new fixture object for each test, so every test starts with its own mData.
// LumAdmin and the string tables are reached through instance() and outlive a test, which is why
// SetUp sets the user and the tables again instead of relying on the test before.
class GameTextCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The expected messages are looked up by key in the string tables, so the tables must be
        // in place before a test compares a text.
        mData.seams().useSourceStringTables();
        // The tests write their texts straight into Library/Game1 to Library/Game5, so these
        // folders have to exist before a test body runs.
        for (int game = 1; game <= 5; ++game)
            platform::fs::createFolders(mData.dataFolder() + "Library/Game" + std::to_string(game));
        platform::fs::createFolders(mData.dataFolder() + "ImportExport");
        logOn("Admin");
    }
    // Makes the user's folder before the name becomes the current one. A second call within a test
    // replaces the user, as Ada replaces Admin in the first test.
    void logOn(const std::string& name)
    {
        platform::fs::createFolders(mData.dataFolder() + "Users/" + name);
        LumAdmin::instance().setCurrentUserName(name);
    }
    // The parts are joined as they are, so the data folder's path has to end in a slash: game 4
    // and "Capitals" give Library/Game4/Capitals below it.
    std::string gameFile(int game, const std::string& name) const
    {
        return mData.dataFolder() + "Library/Game" + std::to_string(game) + "/" + name;
    }
    // The recorded alerts add up over a test, so a test with several parts clears them before it
    // counts again.
    const std::vector<platform::AlertRequest>& shown() const { return mData.seams().alerts().shown(); }

    lumtest::TempDataFolder mData;
};

// Goes through the dispatcher instead of a GameTextCommands object, so the registration of the
// codes is tested along with the refusal.
TEST_F(GameTextCommandsTest, EveryOneOfTheTwentyCommandsTellsAnyoneButTheAdministratorAndOpensNothing)
{
    // In a single-user edition there is no other user to refuse, so the test has nothing to show
    // there.
    if (Edition::isSingleUser(LUM_EDITION))
        GTEST_SKIP() << "the single user is the administrator";
    LumControl control; // registers the commands as the program does
    logOn("Ada");
    for (int code = 1420; code <= 1439; ++code) {
        // Without this the count below would grow by one with each code and fail at the second.
        mData.seams().alerts().clear();
        // A dialog that opened would wait for an answer; close any so that the test ends.
        lumtest::closeLeftoverDialogsLater(200);
        // A refused command still counts as handled: dispatch answers true because the code is
        // registered, and the refusal shows in the alert alone.
        EXPECT_TRUE(TaskDispatch::instance().dispatch(TaskDispatch::Kind::Admin, code)) << code;
        // Fatal on purpose, since the next line reads element 0 of the list.
        ASSERT_EQ(shown().size(), 1u) << code;
        EXPECT_EQ(shown()[0].text, LumAlert::errorText(ErrorKeys::kAdminOnly)) << code;
    }
}

// Each game has four codes in a row from 1420 on, so the distance from 1420 divided by 4 gives the
// game less one, and the remainder gives the command. For 1427 the distance is 7, hence game 2 and
// command 3; for 1433 it is 13, hence game 4 and command 1.
TEST_F(GameTextCommandsTest, TaskCodesNameTheirGameAndCommand)
{
    EXPECT_EQ(GameTextCommands::commandOfTaskCode(1420), (std::pair<std::int32_t, int> {1, 0}));
    EXPECT_EQ(GameTextCommands::commandOfTaskCode(1427), (std::pair<std::int32_t, int> {2, 3}));
    EXPECT_EQ(GameTextCommands::commandOfTaskCode(1433), (std::pair<std::int32_t, int> {4, 1}));
    EXPECT_EQ(GameTextCommands::commandOfTaskCode(1437), (std::pair<std::int32_t, int> {5, 1}));
    // Game 0 stands for a code outside the range. The lower end needs its own test: for 1419 the
    // distance is -1, which integer division by 4 turns into 0, the same quotient that game 1 has.
    EXPECT_EQ(GameTextCommands::commandOfTaskCode(1440).first, 0);
    EXPECT_EQ(GameTextCommands::commandOfTaskCode(1419).first, 0);
}

// Codes 1433 and 1437 are both command 1, for games 4 and 5. Each of the two folders holds one
// differently named text, so a list read from the wrong folder shows at once.
TEST_F(GameTextCommandsTest, RemoveOffersTheTextsOfTheCodesGameAndRemovesTheChosenOne)
{
    GameTextCommands commands(nullptr, [] { return true; });
    platform::fs::writeFileAtomically(gameFile(4, "Capitals"), "x\r\n");
    platform::fs::writeFileAtomically(gameFile(5, "Search One"), "x\r\n");
    for (int code : {1433, 1437}) {
        SCOPED_TRACE(code);
        ModalScript script;
        QStringList offered;
        QString description;
        // The step runs while runTaskCode is waiting in the modal dialog. It copies what the
        // dialog shows into locals, because the checks are made after the dialog has closed.
        script.then<DeleteSetPanel>([&](DeleteSetPanel* d) {
            for (int i = 0; i < d->setNameMenu()->count(); ++i)
                offered << d->setNameMenu()->itemText(i);
            description = d->descriptionText()->text();
            d->CancelButton();
        });
        // The script has to be started before the command, since runTaskCode does not return until
        // the dialog is answered.
        script.start();
        EXPECT_TRUE(commands.runTaskCode(code));
        EXPECT_TRUE(script.finished());
        EXPECT_EQ(offered, QStringList {code == 1433 ? QStringLiteral("Capitals") : QStringLiteral("Search One")});
        EXPECT_TRUE(description.contains(code == 1433 ? QStringLiteral("Flash Card") : QStringLiteral("Search/Scan")))
            << description.toStdString();
    }
    EXPECT_TRUE(platform::fs::exists(gameFile(4, "Capitals"))); // cancelled: nothing removed
}

// Runs code 1422, command 2 of game 1, three times: with a name in use, with a faulty text and
// with no file chosen. The chooser is replaced between the runs, while the commands object stays
// the same.
TEST_F(GameTextCommandsTest, ImportProposesTheFileNameAsksAgainForANameInUseAndChecksTheText)
{
    GameTextCommands commands(nullptr, [] { return true; });
    platform::fs::writeFileAtomically(gameFile(1, "capitals"), "a b c d\r\n");
    // The name proposed later is this file's name without folder and extension, "Capitals", which
    // differs from the existing "capitals" in its first letter's case alone.
    const std::string good = mData.dataFolder() + "ImportExport/Capitals.exp";
    platform::fs::writeFileAtomically(good, GameTextFileUtils::exportImage(1, "e f g h\r\n"));
    // Stands in for the file dialog, which the script has no step for, and checks that the dialog
    // would open in the ImportExport folder.
    commands.setImportFileChooser([&](QWidget*, const QString& folder) {
        EXPECT_EQ(folder.toStdString(), mData.dataFolder() + "ImportExport");
        return std::optional<std::string>(good);
    });

    // The proposed name is in use (in another case): told, asked again; cancelled at last.
    std::vector<QString> proposed;
    ModalScript script;
    script.then<ImportSetPanel>([&](ImportSetPanel* d) {
        proposed.push_back(d->setNameEdit()->text());
        d->OKButton();
    });
    // A second step of the same type is needed because OK on a name in use shows an alert and then
    // asks again; the cancel here is what ends the command.
    script.then<ImportSetPanel>([&](ImportSetPanel* d) {
        proposed.push_back(d->setNameEdit()->text());
        d->CancelButton();
    });
    script.start();
    EXPECT_TRUE(commands.runTaskCode(1422));
    EXPECT_TRUE(script.finished());
    ASSERT_EQ(proposed.size(), 2u);
    EXPECT_EQ(proposed[0], QStringLiteral("Capitals"));
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, LumAlert::errorText(ErrorKeys::kGameTextFile));
    // The text in use keeps its old words, and no second file that differs in case appears beside
    // it.
    EXPECT_EQ(lumtest::readAll(gameFile(1, "capitals")), "a b c d\r\n");
    EXPECT_FALSE(platform::fs::exists(gameFile(1, "Capitals")));

    // A text that breaks the game's line format is refused with the check's message.
    const std::string bad = mData.dataFolder() + "ImportExport/Short.exp";
    // Three words where game 1 wants four. The name "Short" is free, so the run gets past the name
    // question and stops at the text check.
    platform::fs::writeFileAtomically(bad, GameTextFileUtils::exportImage(1, "a b c\r\n"));
    commands.setImportFileChooser([&](QWidget*, const QString&) { return std::optional<std::string>(bad); });
    mData.seams().alerts().clear();
    ModalScript second;
    second.then<ImportSetPanel>([&](ImportSetPanel* d) { d->OKButton(); });
    second.start();
    commands.runTaskCode(1422);
    EXPECT_TRUE(second.finished());
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, "Line contains fewer than 4 words:\n\na b c");
    EXPECT_FALSE(platform::fs::exists(gameFile(1, "Short")));

    // A cancelled open dialog does nothing.
    commands.setImportFileChooser([](QWidget*, const QString&) { return std::nullopt; });
    mData.seams().alerts().clear();
    commands.runTaskCode(1422);
    EXPECT_TRUE(shown().empty());
}

// One run of code 1420 carries the whole round: type, save under a new name, open, done. The
// script's steps follow the order in which the dialogs come to the front, so the editor has three
// steps, with the save and open dialogs between them.
TEST_F(GameTextCommandsTest, TheEditorSavesATypedTextUnderANewNameAndOpensItAgain)
{
    GameTextCommands commands(nullptr, [] { return true; });
    platform::fs::writeFileAtomically(gameFile(1, "# Built In"), "one two six ten\r\n");
    std::string heading, description;
    // Starting values that the dialog would not give, so that the -1 and the empty field checked
    // below are known to have been read from it.
    int saveRow = 99;
    QString saveField = QStringLiteral("unset");
    QStringList openNames;
    QString reopened;
    ModalScript script;
    script.then<EditGameTextPanel>([&](EditGameTextPanel* e) {
        heading = e->gameTypeText()->text().toStdString();
        description = e->gameDescriptionText()->text().toStdString();
        EXPECT_EQ(e->titleText()->text(), QStringLiteral("Game Text: Not Specified"));
        QTest::keyClicks(e->textView(), QStringLiteral("red green blue gold"));
        EXPECT_TRUE(e->presenter().isTextChanged());
        grab(e, "editor");
        // SaveButton opens a modal dialog and would hold this step until that closes. Posting the
        // call lets the step return first, so the script can move on to the save dialog. The
        // editor is the timer's context, so the call is dropped should the editor be gone.
        QTimer::singleShot(0, e, [e] { e->SaveButton(); });
    });
    script.then<SaveGameTextPanel>([&](SaveGameTextPanel* s) {
        saveRow = s->gameTextList()->currentRow();
        saveField = s->gameTextEdit()->text();
        QTest::keyClicks(s->gameTextEdit(), QStringLiteral("Colours"));
        grab(s, "save");
        s->OKButton();
    });
    script.then<EditGameTextPanel>([&](EditGameTextPanel* e) {
        if (e->presenter().isTextChanged())
            return; // not saved yet; never reached when the save went through
        QTimer::singleShot(0, e, [e] { e->OpenButton(); });
    });
    script.then<OpenGameTextPanel>([&](OpenGameTextPanel* o) {
        for (int i = 0; i < o->gameTextList()->count(); ++i)
            openNames << o->gameTextList()->item(i)->text();
        // The names were collected in row order, so an index in openNames is also the row in the
        // list.
        o->gameTextList()->setCurrentRow(openNames.indexOf(QStringLiteral("Colours")));
        grab(o, "open");
        o->OKButton();
    });
    script.then<EditGameTextPanel>([&](EditGameTextPanel* e) {
        reopened = e->textView()->toPlainText();
        EXPECT_EQ(e->titleText()->text(), QStringLiteral("Game Text: Colours"));
        e->DoneButton();
    });
    script.start();
    commands.runTaskCode(1420);
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(heading, "Create and Edit Eye-Span Game Text");
    EXPECT_EQ(description, platform::StringTables::instance().text(DisplayKeys::kTable, DisplayKeys::kEyeSpanDescript));
    EXPECT_EQ(saveRow, -1); // no name yet: no row chosen, the field empty
    EXPECT_EQ(saveField, QString());
    // The line was typed without a line end. The file gets one, and the reopened text further down
    // is again without it.
    EXPECT_EQ(lumtest::readAll(gameFile(1, "Colours")), "red green blue gold\r\n");
    // The order of the list is not under test; sorting makes the comparison independent of it.
    openNames.sort();
    EXPECT_EQ(openNames, (QStringList {QStringLiteral("# Built In"), QStringLiteral("Colours")}));
    EXPECT_EQ(reopened, QStringLiteral("red green blue gold"));
    EXPECT_TRUE(shown().empty());
}

// Code 1435 is command 3 of game 4. The cancelled run comes first, so the missing target proves
// that cancelling wrote nothing; the second run then creates the file.
TEST_F(GameTextCommandsTest, ExportWritesTheChosenTextOfTheCodesGameAndACancelChangesNothing)
{
    GameTextCommands commands(nullptr, [] { return true; });
    platform::fs::writeFileAtomically(gameFile(4, "Capitals"), "\"a\" \"\" \"c\" \"d\" \"e\" \"f\"\r\n");
    const std::string target = mData.dataFolder() + "ImportExport/Capitals.exp";
    // Set once on the panel that the commands object hands out, the chooser serves both runs.
    commands.exportSetPanel()->setExportFileChooser(
        [&](QWidget*, const QString&, const QString&) { return std::optional<std::string>(target); });
    ModalScript cancel;
    cancel.then<ExportSetPanel>([](ExportSetPanel* d) { d->CancelButton(); });
    cancel.start();
    commands.runTaskCode(1435);
    EXPECT_TRUE(cancel.finished());
    EXPECT_FALSE(platform::fs::exists(target));

    ModalScript ok;
    ok.then<ExportSetPanel>([](ExportSetPanel* d) { d->OKButton(); });
    ok.start();
    commands.runTaskCode(1435);
    EXPECT_TRUE(ok.finished());
    // The expected file is built from the stored text by the same exportImage that the import test
    // uses for its input.
    EXPECT_EQ(lumtest::readAll(target), GameTextFileUtils::exportImage(4, lumtest::readAll(gameFile(4, "Capitals"))));
    EXPECT_TRUE(shown().empty());
}

// Drives the editor without a script, since the check fails before a dialog could block. Game 2
// wants five words a line: the first line has them, the second has four.
TEST_F(GameTextCommandsTest, AFaultySaveSelectsTheOffendingLineInTheEditorAndWritesNothing)
{
    EditGameTextPanel editor;
    editor.setGameNameFromNumber(2, "five words");
    editor.initialize();
    editor.show();
    // The three trailing blanks matter for the selection. The second line begins at character 13
    // of the typed text, but at 10 if the blanks were trimmed first, so an offset taken from
    // trimmed text would select the wrong characters.
    QTest::keyClicks(editor.textView(), QStringLiteral("a b c d e   "));
    QTest::keyClick(editor.textView(), Qt::Key_Return);
    QTest::keyClicks(editor.textView(), QStringLiteral("f g h i"));
    editor.SaveButton(); // fails its check before any dialog opens
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, "Line contains fewer than 5 words:\n\nf g h i");
    EXPECT_EQ(editor.textView()->textCursor().selectedText(), QStringLiteral("f g h i"));
    // After the failed save the text still counts as changed.
    EXPECT_TRUE(editor.presenter().isTextChanged());
    grab(&editor, "editor-fault");
}

// The dialog is shown without being run modally, so OKButton returns here and the test can see
// that the dialog is still open and holds no result.
TEST_F(GameTextCommandsTest, TheSaveDialogRefusesABuiltInNameAndStays)
{
    platform::fs::writeFileAtomically(gameFile(3, "# Built In"), "x\r\n");
    SaveGameTextPanel save;
    // Passing the current name selects its row and fills the field, so OK is pressed on the
    // built-in name without typing.
    save.initializeWithGameNumber(3, std::string("# Built In"));
    EXPECT_EQ(save.gameTextList()->currentRow(), 0);
    EXPECT_EQ(save.gameTextEdit()->text(), QStringLiteral("# Built In"));
    save.show();
    save.OKButton();
    EXPECT_TRUE(save.isVisible());
    EXPECT_FALSE(save.result());
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, LumAlert::errorText(ErrorKeys::kReadOnlyGameText));
}

} // namespace
