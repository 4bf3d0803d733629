// The administrator's set commands driven with QTest: a non-administrator sees only the
// administrator message, a create refuses a taken name and keeps it in the field, a new custom
// option set asks whether to add an option, a new drill set offers its editor, and an import
// proposes the file's name.

#include "admin/ui/sets/SetManagementCommands.h"
#include "admin/tasks/AdminCheck.h"

#include "app/LumControl.h"
#include "core/exchange/ExportFileLayout.h"
#include "core/exchange/ExportSectionHeader.h"
#include "core/messages/DisplayKeys.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/messages/NotificationNames.h"
#include "core/optionsets/CustomOptionsFiles.h"
#include "core/optionsets/CustomOptionsFilesList.h"
#include "core/optionsets/CustomOptionsSets.h"
#include "core/ui/sets/CreateSetPanel.h"
#include "core/ui/sets/ImportSetPanel.h"
#include "core/users/LumAdmin.h"
#include "platform/events/NotificationCenter.h"
#include "platform/files/FileSystem.h"
#include "platform/text/StringTables.h"
#include "support/GuiSteps.h"
#include "support/TempDir.h"
#include "training/drills/DrillSessionSets.h"
#include "training/drilltexts/DrillTextSets.h"
#include "training/ui/editors/DrillSetImportConflictPanel.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using lumtest::whenShown;

namespace {

// Values for answerNext: after 0 the commands call the follow-up callback, after 1 they leave it
// out.
constexpr int kYes = 0;
constexpr int kNo = 1;

// Checks first that a user could press the button, since a mouse event sent to a disabled widget
// would simply have no effect and the test would fail later at a less telling place.
void click(QAbstractButton* button)
{
    ASSERT_TRUE(button->isVisible() && button->isEnabled()) << button->text().toStdString();
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

// Replaces what the field proposes, such as the file name in the import dialog, instead of adding
// to it.
void typeInto(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
}

// Both accessors reach the same recorder inside mData: shown() is a live view that grows with
// every alert, and alerts() is used to queue answers and to clear the record.
class SetManagementCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mData.seams().useSourceStringTables();
        // The set folders must exist before a command runs, and the hidden-name test lists four of
        // them and expects them empty. ImportExport takes the files that the import tests write
        // themselves.
        for (const char* folder :
            {"Users/Admin", "Users/Ann", "Tests", "DrillText", "Drills3", "CustomOptions3", "ImportExport"})
            platform::fs::createFolders(mData.dataFolder() + folder);
        ASSERT_TRUE(LumAdmin::savePassword("root", "Admin"));
        LumAdmin::instance().setCurrentUserName("Admin");
        lumtest::closeLeftoverDialogsLater(5000);
    }
    const std::vector<platform::AlertRequest>& shown() const { return mData.seams().alerts().shown(); }
    platform::RecordingAlertPresenter& alerts() { return mData.seams().alerts(); }

    lumtest::TempDataFolder mData;
};

TEST_F(SetManagementCommandsTest, ANonAdministratorSeesOnlyTheAdministratorMessage)
{
    LumControl control;
    ASSERT_TRUE(control.awakeFromNib());
    // Changed after the control has been set up as administrator, so the refusals depend on who is
    // logged on when a code arrives.
    LumAdmin::instance().setCurrentUserName("Ann");
    const std::vector<int> codes {1022, 1351, 1352, 1353, 1451, 1452, 1453, 1454, 1455, 1460, 1461, 1462, 1463, 1464,
        1470, 1471, 1472, 1473, 1474, 1479, 1480, 1481, 1482, 1483, 1484};
    for (int code : codes)
        platform::NotificationCenter::instance().post(
            NotificationNames::kPerformAdminTaskNotification, platform::NotificationObject::integer(code));
    // One alert for each of the 25 codes: a code that nothing handles would leave the count at 24,
    // and one that gave a second message would raise it to 26.
    ASSERT_EQ(shown().size(), codes.size());
    for (const auto& alert : shown())
        EXPECT_EQ(alert.text, LumAlert::errorText(ErrorKeys::kAdminOnly));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// One create panel serves two kinds of set here, drill text sets through 1460 and custom option
// sets through 1451, so a name left from the last command must not get in the way of the next.
TEST_F(SetManagementCommandsTest, ACreateRefusesATakenNameAndKeepsItInTheField)
{
    std::vector<std::string> addedTo;
    // The last argument is the callback that receives the name of a new custom option set when the
    // user agrees to add an option. The one before it, empty here, is the counterpart for editing
    // a new drill set.
    SetManagementCommands commands(
        nullptr, [] { return AdminCheck::adminCheckOK(); }, {},
        [&](const std::string& set) { addedTo.push_back(set); });
    CreateSetPanel* create = commands.createSetPanel();
    // A first drill text set, then one whose name differs only in case.
    whenShown(create, [&] {
        typeInto(create->setNameEdit(), QStringLiteral("Week"));
        click(create->okButton());
    });
    commands.performSetCommand(1460);
    int runs = 0;
    // Handles both showings of the dialog. The first types WEEK, which clashes with Week, and arms
    // the step again before OK; the return keeps it from running the checks meant for the second,
    // where the refused name must still stand in the field.
    std::function<void()> step = [&] {
        ++runs;
        if (runs == 1) {
            typeInto(create->setNameEdit(), QStringLiteral("WEEK"));
            whenShown(create, step);
            click(create->okButton());
            return;
        }
        EXPECT_EQ(create->setNameEdit()->text(), QStringLiteral("WEEK"));
        EXPECT_TRUE(lumtest::savePicture(create, "admin3-create-set"));
        click(create->cancelButton());
    };
    // Removes anything the first create recorded, so that the single alert counted below is the
    // refusal.
    alerts().clear();
    whenShown(create, step);
    commands.performSetCommand(1460);
    EXPECT_EQ(runs, 2);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, LumAlert::errorText(ErrorKeys::kDuplicateDrillTextSet));
    // Still the one set named Week: neither the refused attempt nor the cancelled second showing
    // made another.
    EXPECT_EQ(DrillTextSets().count(), 1);

    // A new custom option set asks about a first option; No leaves it empty.
    alerts().clear();
    alerts().answerNext(kNo);
    whenShown(create, [&] {
        typeInto(create->setNameEdit(), QStringLiteral("Level"));
        click(create->okButton());
    });
    commands.performSetCommand(1451);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(
        shown()[0].text, platform::StringTables::instance().text(DisplayKeys::kTable, DisplayKeys::kAddCustomOption));
    // The question was answered with No, so the set exists, as the next lines check, but the
    // callback was not called.
    EXPECT_TRUE(addedTo.empty());
    EXPECT_EQ(CustomOptionsSets().count(), 1);
    EXPECT_EQ(CustomOptionsFilesList(CustomOptionsFiles::instance(), "Level").count(), 0);
    alerts().answerNext(kYes);
    whenShown(create, [&] {
        typeInto(create->setNameEdit(), QStringLiteral("Level 2"));
        click(create->okButton());
    });
    commands.performSetCommand(1451);
    // The comparison covers the whole list: Level 2 arrives once, and Level from the run before is
    // absent.
    EXPECT_EQ(addedTo, std::vector<std::string> {"Level 2"});
}

TEST_F(SetManagementCommandsTest, ANameBeginningWithAPointIsRefusedForEveryKindOfSetAndNothingIsWritten)
{
    // No list shows such a name, so a set made with it could be neither used nor removed.
    struct Case {
        // The two codes sit side by side so that a pointer to member can pick one of them for the
        // dialog being tried.
        int createCode, importCode;
        const char* folder;
    };
    const Case cases[] = {
        {1480, 1483, "Tests"},
        {1451, 1454, "CustomOptions3"},
        {1460, 1463, "DrillText"},
        {1470, 1473, "Drills3"},
    };
    // A drill set's import reads the file before it asks for the name.
    const std::string file = mData.dataFolder() + "ImportExport/Week 1.exp";
    platform::fs::writeFileAtomically(
        file, ExportFileLayout::section(makeExportSectionHeader(22, 1, platform::MacRomanText("Week 1"), 0), ""));
    SetManagementCommands commands(nullptr, [] { return AdminCheck::adminCheckOK(); }, {}, {});
    // Stands in for the file dialog, which would otherwise wait for a user. Each of the four
    // import commands gets the same file.
    commands.setImportFileChooser([&](QWidget*, const QString&) { return std::optional<std::string>(file); });
    struct Dialog {
        QDialog* dialog;
        QLineEdit* field;
        QPushButton* ok;
        // Tells which code of a Case opens this dialog. For the Tests row, c.*d.code yields 1480
        // with the create dialog and 1483 with the import dialog, so four cases and two dialogs
        // make eight runs.
        int Case::*code;
    };
    const Dialog dialogs[] = {
        {commands.createSetPanel(), commands.createSetPanel()->setNameEdit(), commands.createSetPanel()->okButton(),
            &Case::createCode},
        {commands.importSetPanel(), commands.importSetPanel()->setNameEdit(), commands.importSetPanel()->okButton(),
            &Case::importCode},
    };
    for (const Case& c : cases) {
        for (const Dialog& d : dialogs) {
            alerts().clear();
            // Noted inside the step, because the dialog is closed again by the time
            // performSetCommand returns.
            bool stayedOpen = false;
            whenShown(d.dialog, [&] {
                typeInto(d.field, QStringLiteral(".hid"));
                click(d.ok);
                stayedOpen = d.dialog->isVisible();
                // The refused name leaves the dialog open, so it has to be closed here or
                // performSetCommand would not return.
                d.dialog->reject();
            });
            commands.performSetCommand(c.*d.code);
            EXPECT_TRUE(stayedOpen) << c.folder;
            ASSERT_EQ(shown().size(), 1u) << c.folder;
            EXPECT_EQ(shown()[0].text, LumAlert::errorText(ErrorKeys::kHiddenName)) << c.folder;
            // Listed after every attempt, so a file left behind is reported for the kind of set
            // that wrote it.
            const auto entries = platform::fs::list(mData.dataFolder() + c.folder);
            ASSERT_TRUE(entries) << c.folder;
            // The message after << is evaluated when the check fails, so front() is not called on
            // an empty list.
            EXPECT_TRUE(entries->empty()) << c.folder << " holds " << entries->front().name;
        }
    }
}

TEST_F(SetManagementCommandsTest, ANewDrillSetOffersItsEditorAndAnImportProposesTheFilesName)
{
    std::vector<std::string> edited;
    // The third argument receives the name of a new drill set once the user answers Yes to the
    // message that it was created.
    SetManagementCommands commands(
        nullptr, [] { return AdminCheck::adminCheckOK(); }, [&](const std::string& set) { edited.push_back(set); }, {});
    CreateSetPanel* create = commands.createSetPanel();
    alerts().answerNext(kYes);
    whenShown(create, [&] {
        typeInto(create->setNameEdit(), QStringLiteral("Drills A"));
        click(create->okButton());
    });
    commands.performSetCommand(1470);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, LumAlert::errorText(ErrorKeys::kDrillSetCreated));
    EXPECT_EQ(edited, std::vector<std::string> {"Drills A"});

    const std::string file = mData.dataFolder() + "ImportExport/Week 1.exp";
    // The content is deliberately no export file: the dialog for drill texts still opens and
    // proposes a name, so that name comes from the file's path.
    platform::fs::writeFileAtomically(file, std::string("not an export file"));
    commands.setImportFileChooser([&](QWidget*, const QString&) { return std::optional<std::string>(file); });
    ImportSetPanel* import = commands.importSetPanel();
    QString proposed;
    // This first showing reads the proposal and backs out; the second one below accepts it.
    whenShown(import, [&] {
        proposed = import->setNameEdit()->text();
        EXPECT_TRUE(lumtest::savePicture(import, "admin3-import-set"));
        import->reject();
    });
    commands.performSetCommand(1463);
    EXPECT_EQ(proposed, QStringLiteral("Week 1.exp"));

    // A file that is no export file imports nothing and says why.
    alerts().clear();
    // The proposed name is accepted unchanged, so the alert that follows is about the file and not
    // about the name.
    whenShown(import, [&] { click(import->okButton()); });
    commands.performSetCommand(1463);
    EXPECT_FALSE(shown().empty());
    EXPECT_EQ(DrillTextSets().count(), 0);
}

TEST_F(SetManagementCommandsTest, ADrillImportCarryingAnExistingSetShowsTheReportFirstAndCancelImportsNothing)
{
    // Builds a section with an empty body. The file below is simply two of them joined, so the
    // type and the name are all that the sections differ in.
    const auto section = [](std::uint32_t type, const std::string& name) {
        return ExportFileLayout::section(makeExportSectionHeader(type, 1, platform::MacRomanText(name), 0), "");
    };
    // An empty file is enough to make Fast an existing custom option set, which the second section
    // of the import then clashes with.
    platform::fs::writeFileAtomically(mData.dataFolder() + "CustomOptions3/Fast.db", std::string());
    const std::string file = mData.dataFolder() + "ImportExport/Drills.exp";
    platform::fs::writeFileAtomically(file, section(22, "Drills") + section(20, "Fast"));

    SetManagementCommands commands(nullptr, [] { return AdminCheck::adminCheckOK(); }, {}, {});
    commands.setImportFileChooser([&](QWidget*, const QString&) { return std::optional<std::string>(file); });
    DrillSetImportConflictPanel* report = commands.drillSetImportConflictPanel();
    ImportSetPanel* import = commands.importSetPanel();
    bool named = false;
    QString proposed;
    // Armed before the first command but not reached there, since the report is cancelled. It
    // stays armed and runs in the second command, which is why only the report gets a new step
    // further down.
    whenShown(import, [&] {
        named = true;
        proposed = import->setNameEdit()->text();
        click(import->okButton());
    });
    QString shownReport;
    whenShown(report, [&] {
        // Copied while the report is on screen and checked after the command has returned.
        shownReport = report->textView()->toPlainText();
        EXPECT_TRUE(lumtest::savePicture(report, "admin3-drill-import-report"));
        click(report->cancelButton());
    });
    commands.performSetCommand(1473);
    EXPECT_TRUE(shownReport.contains(QStringLiteral("Fast")));
    EXPECT_FALSE(named); // Cancel ends the import before any name is asked
    EXPECT_EQ(DrillSessionSets().count(), 0);

    // Going on asks for the name, which drops the extension for drill sets.
    whenShown(report, [&] { click(report->doneButton()); });
    commands.performSetCommand(1473);
    EXPECT_TRUE(named);
    // The file is Drills.exp; the drill text import keeps the extension in its proposal, as in
    // Week 1.exp above.
    EXPECT_EQ(proposed, QStringLiteral("Drills"));
    // The clash with Fast does not stop the drill set itself from being made once the user goes
    // on.
    EXPECT_EQ(DrillSessionSets().count(), 1);
}

} // namespace
