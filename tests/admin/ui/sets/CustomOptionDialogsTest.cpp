// The custom option dialogs driven with QTest: the task codes open them for the administrator
// only; the add dialog stores the current options under a typed name, asks before replacing
// one and makes a new set from its button; the remover asks before removing and refuses the
// built-in sets; a damaged set is told and kept aside before the dialogs store into it, and a
// remainder behind a set's records outlives its rewrites. Each dialog is photographed into
// /tmp/admin3-*.png.

#include "admin/tasks/AdminCheck.h"
#include "admin/ui/sets/AddOrReplaceCustomOptionsPanel.h"
#include "admin/ui/sets/CustomOptionCommands.h"
#include "admin/ui/sets/RemoveCustomOptionsPanel.h"

#include "app/LumControl.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/messages/NotificationNames.h"
#include "core/optionsets/CustomOptionsFiles.h"
#include "core/optionsets/CustomOptionsFilesList.h"
#include "core/records/PCRec.h"
#include "core/ui/sets/CreateSetPanel.h"
#include "core/users/LumAdmin.h"
#include "platform/events/NotificationCenter.h"
#include "platform/files/FileErrors.h"
#include "platform/files/FileSystem.h"
#include "support/GuiSteps.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

using lumtest::whenShown;

namespace {

using Names = std::vector<std::string>;
// Positions of the answers handed to answerNext: in the replace question 1 leaves the dialog open
// with nothing stored and 0 goes on with the action.
constexpr int kYes = 0;
constexpr int kNo = 1;

// A failed ASSERT in a void helper returns from the helper alone, so the calling step runs on
// without the click having been made.
void click(QAbstractButton* button)
{
    ASSERT_TRUE(button->isVisible() && button->isEnabled()) << button->text().toStdString();
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

// Selecting the old text first makes the first key replace it. Key events also raise textEdited,
// which setText would not. An empty text would leave the field as it was, since no key arrives to
// replace the selection.
void typeInto(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
}

// Builds a new list from the set's file name on every call, so the tests compare what was stored
// and not what a dialog shows. The names come in the list's own order, which the expected values
// follow: Medium lands between Fast and Slow.
Names optionsOf(const std::string& set)
{
    const CustomOptionsFilesList list(CustomOptionsFiles::instance(), set);
    Names names;
    for (int i = 0; i < list.count(); ++i)
        names.push_back(list.stringAtIndex(i));
    return names;
}

// GoogleTest builds a new fixture for every test, so the data folder and the recorded alerts
// belong to one test, while LumAdmin and CustomOptionsFiles are process-wide instances that SetUp
// has to bring to a known state.
class CustomOptionDialogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mData.seams().useSourceStringTables();
        for (const char* user : {"Admin", "Ann"})
            platform::fs::createFolders(mData.dataFolder() + "Users/" + user);
        // A fatal failure here ends SetUp, and GoogleTest then skips the test body, so no test
        // runs with a half-prepared administrator.
        ASSERT_TRUE(LumAdmin::savePassword("root", "Admin"));
        LumAdmin::instance().setCurrentUserName("Admin");
        platform::fs::createFolders(mData.dataFolder() + "CustomOptions3");
        auto& files = CustomOptionsFiles::instance();
        // The pop-up of the remover lists these in this order, and its test relies on the
        // positions: 0 is the built-in set, 1 is Level 1 and 2 is Level 2, which stays empty.
        for (const char* set : {"#Shipped", "Level 1", "Level 2"})
            ASSERT_TRUE(files.createOptionsSet(set));
        // The file layer accepts an option for the built-in set; the refusal the tests look for
        // comes from the dialogs above it.
        for (const char* option : {"Fast", "Slow"}) {
            ASSERT_TRUE(files.addOption(option, "Level 1"));
            ASSERT_TRUE(files.addOption(option, "#Shipped"));
        }
        // A step that fails before closing its dialog would leave the modal loop running, so the
        // cleanup is scheduled before any test opens one.
        lumtest::closeLeftoverDialogsLater(5000);
    }
    const std::vector<platform::AlertRequest>& shown() const { return mData.seams().alerts().shown(); }
    platform::RecordingAlertPresenter& alerts() { return mData.seams().alerts(); }

    lumtest::TempDataFolder mData;
};

TEST_F(CustomOptionDialogsTest, TheTaskCodesOpenTheDialogsForTheAdministratorOnly)
{
    LumControl control;
    ASSERT_TRUE(control.awakeFromNib());
    CustomOptionCommands* commands = control.customOptionCommands();
    int opened = 0;
    // The step has to be armed before the code is posted: the post returns after the dialog has
    // closed, so nothing placed behind it could press a button.
    whenShown(commands->addOrReplaceCustomOptionsPanel(), [&] {
        ++opened;
        click(commands->addOrReplaceCustomOptionsPanel()->cancelButton());
    });
    platform::NotificationCenter::instance().post(
        NotificationNames::kPerformAdminTaskNotification, platform::NotificationObject::integer(1031));
    whenShown(commands->removeCustomOptionsPanel(), [&] {
        ++opened;
        click(commands->removeCustomOptionsPanel()->doneButton());
    });
    platform::NotificationCenter::instance().post(
        NotificationNames::kPerformAdminTaskNotification, platform::NotificationObject::integer(1450));
    EXPECT_EQ(opened, 2);
    EXPECT_TRUE(shown().empty());

    // The same control stays in use while the user changes, which shows that the right is checked
    // when a task arrives and not once at start.
    LumAdmin::instance().setCurrentUserName("Ann");
    for (int code : {1031, 1450})
        platform::NotificationCenter::instance().post(
            NotificationNames::kPerformAdminTaskNotification, platform::NotificationObject::integer(code));
    ASSERT_EQ(shown().size(), 2u);
    for (const auto& alert : shown())
        EXPECT_EQ(alert.text, LumAlert::errorText(ErrorKeys::kAdminOnly));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The four parts share one commands object and one panel, so a dialog must come up properly after
// an earlier run. Alerts are cleared between parts so that indexes start at 0 again.
TEST_F(CustomOptionDialogsTest, TheAddDialogStoresAsksBeforeReplacingAndMakesANewSet)
{
    CustomOptionCommands commands(nullptr, [] { return AdminCheck::adminCheckOK(); });
    AddOrReplaceCustomOptionsPanel* panel = commands.addOrReplaceCustomOptionsPanel();

    // A new name in the set chosen from the pop-up.
    whenShown(panel, [&] {
        // The dialog is opened below with "level 1", so this also checks that the set is found
        // regardless of case and shown in its stored spelling.
        EXPECT_EQ(panel->optionsSetMenu()->currentText(), QStringLiteral("Level 1"));
        EXPECT_EQ(panel->optionsComboBox()->count(), 2);
        EXPECT_TRUE(lumtest::savePicture(panel, "admin3-add-custom-option"));
        typeInto(panel->optionsComboBox()->lineEdit(), QStringLiteral("Medium"));
        click(panel->okButton());
    });
    commands.displayCustomOptionDialog("level 1");
    EXPECT_EQ(optionsOf("Level 1"), (Names {"Fast", "Medium", "Slow"}));

    // An existing name: No stays open, Yes replaces; the set keeps one option of the name.
    alerts().answerNext(kNo);
    // The answers are used up in order: the first OK meets No and leaves the panel open, the
    // second meets Yes and closes it, which is why the step needs no further click.
    alerts().answerNext(kYes);
    whenShown(panel, [&] {
        typeInto(panel->optionsComboBox()->lineEdit(), QStringLiteral("Fast"));
        click(panel->okButton());
        EXPECT_TRUE(panel->isVisible());
        click(panel->okButton());
    });
    commands.displayCustomOptionDialog("Level 1");
    // No clear came after the first part, so a count of 2 also proves that storing the new name
    // Medium raised no alert.
    ASSERT_EQ(shown().size(), 2u);
    EXPECT_EQ(shown()[0].text,
        "The specified Custom Option already exists. Do you want to replace it with your current option settings?");
    EXPECT_EQ(optionsOf("Level 1"), (Names {"Fast", "Medium", "Slow"}));
    alerts().clear();

    // A built-in set takes no option.
    whenShown(panel, [&] {
        typeInto(panel->optionsComboBox()->lineEdit(), QStringLiteral("Mine"));
        click(panel->okButton());
        EXPECT_TRUE(panel->isVisible());
        click(panel->cancelButton());
    });
    commands.displayCustomOptionDialog("#shipped");
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, LumAlert::errorText(ErrorKeys::kReadOnlySet));
    EXPECT_EQ(optionsOf("#Shipped"), (Names {"Fast", "Slow"}));
    alerts().clear();

    // A new set from the dialog: a duplicate name is told and the create dialog runs again.
    CreateSetPanel* create = panel->createSetPanel();
    int createRuns = 0;
    // A std::function, because the step arms itself again by name. Run 1 types LEVEL 2, which
    // clashes with Level 2 from SetUp although the case differs; run 2 types Level 3 and arms
    // nothing more.
    std::function<void()> fillCreate = [&] {
        ++createRuns;
        typeInto(create->setNameEdit(), createRuns == 1 ? QStringLiteral("LEVEL 2") : QStringLiteral("Level 3"));
        // Armed before the click, because the refused name brings the create dialog up again as a
        // consequence of that click.
        if (createRuns == 1)
            whenShown(create, fillCreate);
        click(create->okButton());
    };
    whenShown(panel, [&] {
        whenShown(create, fillCreate);
        // Returns after both runs of the create dialog, so the lines below see the finished set.
        // It has become the chosen one, and the OK stores First into Level 3 although the dialog
        // was opened for Level 1.
        click(panel->createOptionSetButton());
        EXPECT_EQ(panel->optionsSetMenu()->currentText(), QStringLiteral("Level 3"));
        EXPECT_EQ(panel->optionsComboBox()->count(), 0);
        typeInto(panel->optionsComboBox()->lineEdit(), QStringLiteral("First"));
        click(panel->okButton());
    });
    commands.displayCustomOptionDialog("Level 1");
    EXPECT_EQ(createRuns, 2);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, LumAlert::errorText(ErrorKeys::kDuplicatOptionSetName));
    EXPECT_EQ(optionsOf("Level 3"), Names {"First"});
}

TEST_F(CustomOptionDialogsTest, TheRemoverAsksAndRefusesTheBuiltInSets)
{
    CustomOptionCommands commands(nullptr, [] { return AdminCheck::adminCheckOK(); });
    RemoveCustomOptionsPanel* panel = commands.removeCustomOptionsPanel();
    alerts().answerNext(kYes);
    whenShown(panel, [&] {
        EXPECT_TRUE(lumtest::savePicture(panel, "admin3-remove-custom-options"));
        // The first set is the built-in one.
        EXPECT_EQ(panel->optionsSetMenu()->currentText(), QStringLiteral("#Shipped"));
        // The button is enabled for a built-in set too; the refusal comes as an alert after the
        // press, and no removal question precedes it.
        click(panel->removeOptionsButton());
        panel->optionsSetMenu()->setCurrentIndex(1);
        // A QComboBox emits activated for a user's choice but not for setCurrentIndex, so the
        // handler is called directly with the index.
        panel->OptionsSetMenu(1);
        ASSERT_EQ(panel->optionsView()->count(), 2);
        // Level 1 holds Fast and Slow, so row 1 is Slow, the name the question must carry below.
        panel->optionsView()->setCurrentRow(1);
        click(panel->removeOptionsButton());
        EXPECT_EQ(panel->optionsView()->count(), 1);
        // The pop-up still stands at 1 here: the handler goes by the index it is given.
        panel->OptionsSetMenu(2);
        EXPECT_FALSE(panel->removeOptionsButton()->isEnabled()); // an empty set
        click(panel->doneButton());
    });
    commands.removeCustomOption();
    ASSERT_EQ(shown().size(), 2u);
    EXPECT_EQ(shown()[0].text, LumAlert::errorText(ErrorKeys::kReadOnlySet));
    EXPECT_EQ(shown()[1].text, formatWithStrings(LumAlert::errorText(ErrorKeys::kRemoveCompTest), {"Slow"}));
    EXPECT_EQ(optionsOf("Level 1"), Names {"Fast"});
    EXPECT_EQ(optionsOf("#Shipped"), (Names {"Fast", "Slow"}));
}

TEST_F(CustomOptionDialogsTest, ADamagedSetIsToldAndKeptAsideBeforeTheDialogsStoreIntoIt)
{
    // A set file far over the size any set can reach, under an accented name.
    const std::string set = "Nível 4";
    ASSERT_TRUE(CustomOptionsFiles::instance().createOptionsSet(set));
    const std::string file = CustomOptionsFiles::instance().getFilePath(set);
    // Twice the limit, so the size alone rules the file out. truncate grows the file with zero
    // bytes without the test having to write them.
    const off_t hugeSize = static_cast<off_t>(CustomOptionsFilesList::kMaxSetFileBytes) * 2;
    ASSERT_EQ(::truncate(file.c_str(), hugeSize), 0);
    const std::string told = "The custom option set \"" + set
        + "\" is damaged and cannot be read, so it opens without options. The damaged file has been kept in the "
          "folder \"CustomOptions3\" as "
        + set + ".db.corrupt.";

    CustomOptionCommands commands(nullptr, [] { return AdminCheck::adminCheckOK(); });
    AddOrReplaceCustomOptionsPanel* panel = commands.addOrReplaceCustomOptionsPanel();
    whenShown(panel, [&] {
        // The alert is already recorded when the panel appears, so the administrator learns of the
        // damage before typing a name.
        ASSERT_EQ(shown().size(), 1u) << "told as the dialog opens the set";
        EXPECT_EQ(shown()[0].text, told);
        EXPECT_EQ(panel->optionsSetMenu()->currentText(), QString::fromStdString(set));
        EXPECT_EQ(panel->optionsComboBox()->count(), 0);
        typeInto(panel->optionsComboBox()->lineEdit(), QStringLiteral("Quick"));
        click(panel->okButton());
    });
    commands.displayCustomOptionDialog(set);
    // Storing Quick adds no second alert: once the damaged file is set aside, the set is an
    // ordinary empty one.
    EXPECT_EQ(shown().size(), 1u);
    EXPECT_EQ(optionsOf(set), Names {"Quick"});
    // A missing copy counts as 0 and fails the comparison. The full size shows that the whole
    // damaged file was kept and that the later store did not touch it.
    EXPECT_EQ(platform::fs::fileSize(file + ".corrupt").value_or(0), static_cast<std::uint64_t>(hugeSize));

    // Bytes behind the last whole record of a set stay through the remover's rewrite.
    const std::string level1 = CustomOptionsFiles::instance().getFilePath("Level 1");
    const std::string records = lumtest::readAll(level1);
    ASSERT_TRUE(platform::fs::writeFileAtomically(level1, records + "tail") == platform::kNoErr);
    RemoveCustomOptionsPanel* remover = commands.removeCustomOptionsPanel();
    // Drops the alert about the damaged set, so that the count below covers the remover alone.
    alerts().clear();
    alerts().answerNext(kYes);
    whenShown(remover, [&] {
        remover->optionsSetMenu()->setCurrentIndex(1);
        remover->OptionsSetMenu(1);
        ASSERT_EQ(remover->optionsView()->count(), 2);
        remover->optionsView()->setCurrentRow(0);
        click(remover->removeOptionsButton());
        EXPECT_EQ(remover->optionsView()->count(), 1);
        click(remover->doneButton());
    });
    commands.removeCustomOption();
    ASSERT_EQ(shown().size(), 1u); // the question only
    EXPECT_EQ(optionsOf("Level 1"), Names {"Slow"});
    // Removing row 0 takes out the first kPCRecSize bytes, the record of Fast. What must remain is
    // the record of Slow followed by the four bytes of the tail, unchanged and still at the end.
    EXPECT_EQ(lumtest::readAll(level1), records.substr(kPCRecSize) + "tail");
}

} // namespace
