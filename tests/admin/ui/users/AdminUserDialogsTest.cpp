// The administrator's user dialogs driven with QTest: the commands from the Admin menu and from
// their task codes, adding a user with a password, the import dialog with its delimiter and
// file, the class dialog with its create-class sheet, removing users, passwords and logons.
// Each dialog is photographed into /tmp/admin-*.png.

#include "admin/ui/users/AddToClassesPanel.h"
#include "admin/ui/users/AddUserPanel.h"
#include "admin/ui/users/AdminUserCommands.h"
#include "admin/ui/users/CreateClassPanel.h"
#include "admin/ui/users/ImportUserListPanel.h"
#include "admin/ui/users/RemoveUserPanel.h"
#include "admin/ui/users/RemoveUserPasswordPanel.h"
#include "admin/ui/users/ViewLogonsPanel.h"

#include "app/LumControl.h"
#include "app/MenuLayout.h"
#include "core/control/Edition.h"
#include "core/messages/DisplayKeys.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/messages/NotificationNames.h"
#include "core/ui/sets/DeleteSetPanel.h"
#include "core/users/Classes.h"
#include "core/users/LumAdmin.h"
#include "games/ui/texts/GameTextCommands.h"
#include "platform/events/NotificationCenter.h"
#include "platform/files/FileSystem.h"
#include "platform/text/StringTables.h"
#include "support/GuiSteps.h"
#include "support/TempDir.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using lumtest::whenShown;

namespace {

using Names = std::vector<std::string>;

// Index of the agreeing button, as given to answerNext. It has to be queued before the click that
// raises the question, because the alert is answered within that click.
constexpr int kYes = 0;

// Grabs the widget as it stands at the moment of the call, so it belongs before the click that
// closes the dialog. A picture that can't be written fails the test but lets the remaining steps
// run.
void picture(QWidget* widget, const char* name)
{
    EXPECT_TRUE(widget->grab().toImage().save(QStringLiteral("/tmp/admin-%1.png").arg(QLatin1String(name))));
}

// Sends a real mouse click, so a hidden or disabled button counts as a failure instead of being
// pressed through its slot. The ASSERT leaves this helper alone: the calling step goes on with its
// next line.
void click(QAbstractButton* button)
{
    ASSERT_TRUE(button->isVisible() && button->isEnabled()) << button->text().toStdString();
    // Near the left end: a radio button is wider than its indicator and text, which alone take clicks.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

// Replaces the field's content by key events, so the panel reacts as it does to typing, which
// setText would not bring about in full (no textEdited signal). The selection makes the first key
// overwrite the old text: "mATH" followed by "Art" leaves "Art". An empty text sends no keys and
// leaves the old content standing.
void typeInto(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
}

// Titles from top to bottom, so a comparison with a Names value checks the order of the rows as
// well as their content.
Names rowsOf(const QListWidget* list)
{
    Names rows;
    for (int i = 0; i < list->count(); ++i)
        rows.push_back(list->item(i)->text().toStdString());
    return rows;
}

// Selects by a click and not by setCurrentRow, so the panel gets the same signals as from a user.
// The row must exist, since item() gives null outside the list.
void selectRow(QListWidget* list, int row)
{
    // visualItemRect answers in viewport coordinates, which is why the click below goes to the
    // viewport and not to the list itself.
    const QRect cell = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
}

// Gives each test a fresh data folder with an administrator and two users. Ann has a password and
// Bob has none, a difference that the lists of the later dialogs depend on.
class AdminUserDialogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mData.seams().useSourceStringTables();
        // A folder below Users/ is what makes a user here. The folders come before the passwords
        // that are saved for two of them.
        for (const char* user : {"Admin", "Ann", "Bob"})
            platform::fs::createFolders(usersDir() + user);
        ASSERT_TRUE(LumAdmin::savePassword("root", "Admin"));
        ASSERT_TRUE(LumAdmin::savePassword("ann", "Ann"));
        // The commands check the current user, so the tests begin as the administrator; one of
        // them switches to Ann to see the refusals.
        LumAdmin::instance().setCurrentUserName("Admin");
        // The dialogs run modally inside the call that opens them, so a step that breaks off
        // before its closing click would otherwise keep the test waiting.
        lumtest::closeLeftoverDialogsLater(5000);
    }
    // Relies on dataFolder() ending with a separator, as none is added here.
    std::string usersDir() const { return mData.dataFolder() + "Users/"; }
    // The alerts pile up over the whole test, questions and errors alike, so the sizes and indexes
    // expected below count from the start of the test and not from the last click.
    const std::vector<platform::AlertRequest>& shown() const { return mData.seams().alerts().shown(); }
    std::string errorText(const char* key) const { return LumAlert::errorText(key); }

    lumtest::TempDataFolder mData;
};

TEST_F(AdminUserDialogsTest, TheAdminMenuAndTheTaskCodeOpenTheAddUsersDialogForTheAdministratorOnly)
{
    LumControl control;
    ASSERT_TRUE(control.awakeFromNib());
    AddUserPanel* panel = control.adminUserCommands()->addUserPanel();
    // The numbers are tags: the submenus 600 and 610 lead to the item 611. The result is null when
    // the edition's menu lacks the item.
    QAction* addUsers = MenuLayout::findItem(control.menu(), {600, 610}, 611);
    if (Edition::isSingleUser(LUM_EDITION)) {
        EXPECT_EQ(addUsers, nullptr); // the single-user edition has no such item
    } else {
        ASSERT_NE(addUsers, nullptr);
        bool opened = false;
        // The step has to be registered before the trigger, because trigger() returns only after
        // the dialog has closed. The flag proves that the step ran at all; without it a dialog
        // that never opened would pass unnoticed.
        whenShown(panel, [&] {
            opened = true;
            click(panel->doneButton());
        });
        addUsers->trigger();
        EXPECT_TRUE(opened);
        EXPECT_FALSE(panel->isVisible());
    }

    // The task code is tried in the single-user edition too: there the menu item is missing, but
    // the code still opens the dialog.
    bool openedByCode = false;
    whenShown(panel, [&] {
        openedByCode = true;
        click(panel->doneButton());
    });
    // post() delivers before it returns, and the dialog runs within it, so the flag can be checked
    // on the next line.
    platform::NotificationCenter::instance().post(
        NotificationNames::kPerformAdminTaskNotification, platform::NotificationObject::integer(1032));
    EXPECT_TRUE(openedByCode);
    EXPECT_TRUE(shown().empty());

    if (Edition::isSingleUser(LUM_EDITION))
        return;
    // From here on the same notification comes from a user who isn't the administrator. The
    // single-user edition has left the test by now.
    LumAdmin::instance().setCurrentUserName("Ann");
    for (int code : {1032, 1019, 1020, 1021, 1028})
        platform::NotificationCenter::instance().post(
            NotificationNames::kPerformAdminTaskNotification, platform::NotificationObject::integer(code));
    // One refusal for each of the five codes. The list was empty before the loop, so a code that
    // did nothing, or one that alerted twice, would change the count.
    ASSERT_EQ(shown().size(), 5u);
    for (const auto& alert : shown())
        EXPECT_EQ(alert.text, errorText(ErrorKeys::kAdminOnly));
    // A refused task must not leave a dialog open behind its alert.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(AdminUserDialogsTest, TheGameTextTaskCodesReachTheGameTextCommands)
{
    platform::fs::createFolders(mData.dataFolder() + "Library/Game4");
    LumControl control;
    ASSERT_TRUE(control.awakeFromNib());
    // This panel belongs to the game text commands and not to the user commands, yet it is reached
    // through the same notification; the code alone decides which group answers.
    DeleteSetPanel* remove = control.gameTextCommands()->deleteSetPanel();
    bool opened = false;
    whenShown(remove, [&] {
        opened = true;
        // Rejecting ends the modal run without a deletion, which lets the post below return.
        remove->reject();
    });
    platform::NotificationCenter::instance().post(
        NotificationNames::kPerformAdminTaskNotification, platform::NotificationObject::integer(1433));
    EXPECT_TRUE(opened);
    EXPECT_TRUE(shown().empty());
}

TEST_F(AdminUserDialogsTest, TheImportItemOfTheEditionsThatOfferItOpensTheImportDialog)
{
    // The edition is passed here instead of being taken from LUM_EDITION, as the item 614 has to
    // exist for this test.
    LumControl control(4);
    ASSERT_TRUE(control.awakeFromNib());
    QAction* importList = MenuLayout::findItem(control.menu(), {600, 610}, 614);
    ASSERT_NE(importList, nullptr);
    // The import dialog hangs on the add-users panel, which owns the way to it even when the menu
    // opens it directly.
    ImportUserListPanel* import = control.adminUserCommands()->addUserPanel()->importUserListPanel();
    bool opened = false;
    whenShown(import, [&] {
        opened = true;
        click(import->cancelButton());
    });
    importList->trigger();
    EXPECT_TRUE(opened);
    // The menu goes straight to the import dialog, without showing the add-users dialog
    // underneath.
    EXPECT_FALSE(control.adminUserCommands()->addUserPanel()->isVisible());
}

TEST_F(AdminUserDialogsTest, AddingAUserWithAPasswordAndOneWithoutAndTheChoiceResetAtTheNextOpening)
{
    AdminUserCommands commands(nullptr, nullptr);
    // The same panel object serves both openings below, so whatever the first run leaves in it
    // would show up in the second.
    AddUserPanel* panel = commands.addUserPanel();
    whenShown(panel, [&] {
        // Admin has a folder as well but isn't listed.
        EXPECT_EQ(rowsOf(panel->userListTableView()), (Names {"Ann", "Bob"}));
        EXPECT_TRUE(panel->userCreatePassword()->isChecked());
        EXPECT_FALSE(panel->password1()->isEnabled());
        EXPECT_EQ(panel->focusWidget(), panel->userName());

        typeInto(panel->userName(), QStringLiteral("Kim"));
        // This choice has to come before the typing: the password fields are disabled until it is
        // made.
        click(panel->adminCreatePassword());
        EXPECT_TRUE(panel->password1()->isEnabled());
        EXPECT_TRUE(panel->password2()->isEnabled());
        typeInto(panel->password1(), QStringLiteral("s3cret"));
        typeInto(panel->password2(), QStringLiteral("s3cret"));
        picture(panel, "add-users");
        // Adding keeps the dialog open and readies it for the next name: the list is refreshed,
        // the name and password fields are emptied and the focus returns to the name.
        click(panel->addButton());
        EXPECT_EQ(rowsOf(panel->userListTableView()), (Names {"Ann", "Bob", "Kim"}));
        EXPECT_TRUE(panel->userName()->text().isEmpty());
        EXPECT_TRUE(panel->password1()->text().isEmpty());
        EXPECT_EQ(panel->focusWidget(), panel->userName());

        // Return adds the name typed; a name in use is told and stays for correcting.
        typeInto(panel->userName(), QStringLiteral("bob"));
        QTest::keyClick(panel->userName(), Qt::Key_Return);
        ASSERT_EQ(shown().size(), 1u);
        // "bob" collides with "Bob", so names are compared without regard to case.
        EXPECT_EQ(shown()[0].text, errorText(ErrorKeys::kUserNameExists));
        EXPECT_EQ(panel->userName()->text(), QStringLiteral("bob"));
        // Escape is Done.
        QTest::keyClick(panel, Qt::Key_Escape);
    });
    // Opens the dialog and runs the step above inside the call; what was stored can be checked
    // once it returns.
    commands.addUsers();
    EXPECT_TRUE(LumAdmin::isPasswordCorrect("s3cret", "Kim"));

    // The first run ended with the administrator's choice checked and "bob" still in the name
    // field. Both must be gone now.
    whenShown(panel, [&] {
        EXPECT_TRUE(panel->userCreatePassword()->isChecked());
        EXPECT_FALSE(panel->password1()->isEnabled());
        EXPECT_TRUE(panel->userName()->text().isEmpty());
        typeInto(panel->userName(), QStringLiteral("Lee"));
        click(panel->addButton());
        click(panel->doneButton());
    });
    commands.addUsers();
    EXPECT_TRUE(LumAdmin::doesUserExist("Lee"));
    // Under the default choice the user is created without a password, so existing and having a
    // password are two separate checks.
    EXPECT_FALSE(LumAdmin::doesPasswordExistForUser("Lee"));
}

TEST_F(AdminUserDialogsTest, TheImportDialogReadsTheChosenFileWithTheChosenDelimiter)
{
    // The fields are name, password and class, and "none" stands for a missing one. The first line
    // gives Cy the password "cy-pw" and the class Morning; the second gives Dee neither.
    const std::string list = mData.root().write("staff.txt", "Cy\tcy-pw\tMorning\r\nDee\tnone\tnone\r\n");
    AdminUserCommands commands(nullptr, nullptr);
    AddUserPanel* panel = commands.addUserPanel();
    ImportUserListPanel* import = panel->importUserListPanel();
    import->setFileChooser([&](QWidget*) { return QString::fromStdString(list);
});
// The steps are nested like the dialogs: the inner one is registered while the add-users dialog is
// up, just before the click that opens the import dialog over it.
whenShown(panel, [&] {
    whenShown(import, [&] {
        EXPECT_TRUE(import->semicolonRadio()->isChecked());
        // The delimiter must be chosen before browsing, since the file is read as soon as it is
        // picked: the result text is already there after the next click, before OK.
        click(import->tabRadio());
        click(import->browseButton());
        EXPECT_EQ(import->resultText()->text(), QStringLiteral("2 users imported from \"staff.txt\"."));
        picture(import, "import-user-list");
        click(import->okButton());
    });
    // Returns once the import dialog has closed, so the rows read next are those after the import.
    click(panel->importButton());
    // Back in the add-users dialog, which lists the new users.
    EXPECT_EQ(rowsOf(panel->userListTableView()), (Names {"Ann", "Bob", "Cy", "Dee"}));
    click(panel->doneButton());
});
commands.addUsers();
EXPECT_TRUE(shown().empty());
EXPECT_TRUE(LumAdmin::isPasswordCorrect("cy-pw", "Cy"));
EXPECT_FALSE(LumAdmin::doesPasswordExistForUser("Dee"));
const Classes classes;
// A count of one shows that Dee's "none" was not taken for the name of a class.
ASSERT_EQ(classes.count(), 1);
EXPECT_EQ(classes.getClassNameAtIndex(0), "Morning");
EXPECT_EQ(classes.getUserAtIndex(0, 0), "Cy");
} // namespace

// The buttons of the dialog's lower row that the administrator can see, by their titles.
Names closingButtons(const ImportUserListPanel* dialog)
{
    Names titles;
    // The search takes push buttons only, which leaves out the delimiter radios, and gives them in
    // the order of the dialog's children; the expected titles depend on that order. isVisibleTo
    // asks whether a button would show with its dialog, whatever the dialog's own state.
    for (const QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button != dialog->browseButton() && button->isVisibleTo(dialog))
            titles.push_back(button->text().toStdString());
    return titles;
}

TEST_F(AdminUserDialogsTest, AfterAnImportTheDialogOffersCloseAloneAndARefusedFileChangesNothing)
{
    // The second line has one field instead of three. The first line is valid, which makes it
    // possible to see whether a refusal undoes or prevents the good lines too.
    const std::string refused = mData.root().write("refused.txt", "Zoë;none;none\nJosé\n");
    const std::string list = mData.root().write("accented.txt", "Zoë;none;none\nJosé;clé;Matinée\n");
    ImportUserListPanel dialog(3, nullptr);
    std::string chosen;
    // The chooser captures the variable by reference, so assigning to it decides which file the
    // next browse click gets.
    dialog.setFileChooser([&](QWidget*) { return QString::fromStdString(chosen); });
    bool closedByReturn = false;
    whenShown(&dialog, [&] {
        EXPECT_EQ(closingButtons(&dialog), (Names {"Cancel", "OK"}));
        // A file refused for its second line imports nothing: there is still an import to come.
        chosen = refused;
        click(dialog.browseButton());
        ASSERT_EQ(shown().size(), 1u);
        // Zoë's line was fine and came first, yet she isn't created: a file is imported as a whole
        // or not at all.
        EXPECT_FALSE(LumAdmin::doesUserExist("Zoë"));
        EXPECT_EQ(closingButtons(&dialog), (Names {"Cancel", "OK"}));

        chosen = list;
        click(dialog.browseButton());
        // Still the one alert from the refused file; the successful import reports through the
        // result text instead.
        EXPECT_EQ(shown().size(), 1u);
        EXPECT_EQ(dialog.resultText()->text(), QStringLiteral("2 users imported from \"accented.txt\"."));
        EXPECT_EQ(closingButtons(&dialog), (Names {"Close"}));
        // The remaining Close button is the OK button under another title. It takes over the
        // default from the browse button, so that Return closes the dialog and doesn't ask for
        // another file.
        EXPECT_TRUE(dialog.okButton()->isDefault());
        EXPECT_FALSE(dialog.browseButton()->isDefault());
        picture(&dialog, "dialog-user-list-done");
        QTest::keyClick(&dialog, Qt::Key_Return);
        // The outcome is noted first and the dialog then closed by force if need be, so a failure
        // shows up as a failed check and not as an exec() that never ends.
        closedByReturn = !dialog.isVisible();
        if (!closedByReturn)
            dialog.reject();
    });
    // Each run needs initialize() before exec(): it puts the buttons and the default back to the
    // state before an import.
    dialog.initialize();
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_TRUE(closedByReturn);
    EXPECT_TRUE(LumAdmin::doesUserExist("Zoë"));
    EXPECT_TRUE(LumAdmin::isPasswordCorrect("clé", "José"));

    // The next run starts before its import again.
    whenShown(&dialog, [&] {
        EXPECT_EQ(closingButtons(&dialog), (Names {"Cancel", "OK"}));
        EXPECT_TRUE(dialog.browseButton()->isDefault());
        click(dialog.cancelButton());
    });
    dialog.initialize();
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
}

TEST_F(AdminUserDialogsTest, TheClassDialogMovesAUserCreatesAClassThroughItsSheetAndWritesOnOK)
{
    {
        // Writes the starting state, Ann in Math, to the stored classes before the dialog is
        // opened. Without updateClasses() the changes would stay in this object.
        Classes file;
        file.addClass("Math");
        file.addUser("Ann", "Math");
        ASSERT_TRUE(file.updateClasses());
    }
    AdminUserCommands commands(nullptr, nullptr);
    AddToClassesPanel* panel = commands.addUsersToClassesPanel();
    CreateClassPanel* sheet = panel->createClassPanel();
    whenShown(panel, [&] {
        EXPECT_EQ(rowsOf(panel->userTableView()), (Names {"Ann", "Bob"}));
        EXPECT_EQ(rowsOf(panel->classTableView()), Names {"Math"});
        EXPECT_EQ(rowsOf(panel->usersInClassTableView()), Names {"Ann"});
        // Row 1 is Bob. The class Math was selected on opening, so the assignment needs no click
        // in the class list.
        selectRow(panel->userTableView(), 1);
        click(panel->assignUserToClassButton());
        EXPECT_EQ(rowsOf(panel->usersInClassTableView()), (Names {"Ann", "Bob"}));
        EXPECT_EQ(panel->usersInClassTableView()->currentRow(), 1);

        // Registered here because the sheet opens from within the class dialog, at the click on
        // the add button further down.
        whenShown(sheet, [&] {
            EXPECT_FALSE(sheet->errorMessageText()->isVisible());
            click(sheet->createButton());
            EXPECT_TRUE(sheet->errorMessageText()->isVisible());
            EXPECT_EQ(sheet->errorMessageText()->text().toStdString(), errorText(ErrorKeys::kEmptyName));
            typeInto(sheet->classNameText(), QStringLiteral("mATH"));
            EXPECT_FALSE(sheet->errorMessageText()->isVisible()); // typing hides it
            click(sheet->createButton());
            // "mATH" is refused because of "Math": class names, like user names, are compared
            // without regard to case.
            EXPECT_EQ(sheet->errorMessageText()->text().toStdString(), errorText(ErrorKeys::kDuplicateName));
            picture(sheet, "create-class");
            typeInto(sheet->classNameText(), QStringLiteral("Art"));
            QTest::keyClick(sheet->classNameText(), Qt::Key_Return);
        });
        click(panel->addClassButton());
        EXPECT_FALSE(sheet->isVisible());
        // The new class goes to the end and becomes the selected one, hence the empty member list
        // and the disabled take-out button.
        EXPECT_EQ(rowsOf(panel->classTableView()), (Names {"Math", "Art"}));
        EXPECT_EQ(panel->classTableView()->currentRow(), 1);
        EXPECT_TRUE(rowsOf(panel->usersInClassTableView()).empty());
        EXPECT_FALSE(panel->deleteUserInClassButton()->isEnabled());

        // Take-out acts on the member selected in the class's list.
        selectRow(panel->classTableView(), 0);
        selectRow(panel->usersInClassTableView(), 0);
        click(panel->deleteUserInClassButton());
        // Ann leaves although Bob is the one last selected in the list of users.
        EXPECT_EQ(rowsOf(panel->usersInClassTableView()), Names {"Bob"});
        picture(panel, "classes");
        click(panel->okButton());
    });
    commands.assignUsersToClasses();
    EXPECT_TRUE(shown().empty());
    // A new Classes object reads the stored state, so these checks cover what OK wrote and not
    // what the panel holds.
    const Classes file;
    ASSERT_EQ(file.count(), 2);
    EXPECT_EQ(file.getClassNameAtIndex(1), "Art");
    ASSERT_EQ(file.userCountAtClassIndex(0), 1);
    EXPECT_EQ(file.getUserAtIndex(0, 0), "Bob");

    // Cancel drops what was done.
    whenShown(panel, [&] {
        click(panel->deleteClassButton());
        EXPECT_EQ(rowsOf(panel->classTableView()), Names {"Art"});
        click(panel->cancelButton());
    });
    commands.assignUsersToClasses();
    EXPECT_EQ(Classes().count(), 2);
}

TEST_F(AdminUserDialogsTest, TheRemovalDialogRemovesEveryUserButTheAdministratorAfterYes)
{
    AdminUserCommands commands(nullptr, nullptr);
    RemoveUserPanel* panel = commands.removeUserPanel();
    whenShown(panel, [&] {
        // The three radios choose what is removed: 0 the selected user, 1 a class's users, 2 all
        // users.
        EXPECT_TRUE(panel->removeTypeRadio(0)->isChecked());
        EXPECT_EQ(rowsOf(panel->userListTableView()), (Names {"Ann", "Bob"}));
        EXPECT_EQ(panel->userListTableView()->currentRow(), 0);
        picture(panel, "remove-users");
        // Return does not remove anybody.
        QTest::keyClick(panel->userListTableView(), Qt::Key_Return);
        EXPECT_TRUE(shown().empty());

        click(panel->removeTypeRadio(1));
        EXPECT_EQ(panel->focusWidget(), panel->classesListTableView());
        click(panel->removeButton()); // there are no classes
        ASSERT_EQ(shown().size(), 1u);
        EXPECT_EQ(shown()[0].text, errorText(ErrorKeys::kNoClassesErr));

        click(panel->removeTypeRadio(2));
        // The answer is queued first because the question is put during the click.
        mData.seams().alerts().answerNext(kYes);
        click(panel->removeButton());
        ASSERT_EQ(shown().size(), 2u);
        // Index 1, since the complaint about missing classes is still at index 0.
        EXPECT_EQ(shown()[1].text,
            platform::StringTables::instance().text(DisplayKeys::kTable, DisplayKeys::kRemoveAllUsers));
        EXPECT_TRUE(rowsOf(panel->userListTableView()).empty());
        click(panel->doneButton());
    });
    commands.removeUsers();
    EXPECT_FALSE(LumAdmin::doesUserExist("Ann"));
    EXPECT_FALSE(LumAdmin::doesUserExist("Bob"));
    // Removing all users spares the administrator, who was never in the list, and leaves his
    // password working.
    EXPECT_TRUE(LumAdmin::isPasswordCorrect("root", "Admin"));
}

TEST_F(AdminUserDialogsTest, ThePasswordAndLogonDialogsActOnTheSelectedUserWhoThenLeavesTheList)
{
    // The logon dialog lists locked users, so Bob is locked before it opens; Ann is not and stays
    // out of that list.
    ASSERT_TRUE(LumAdmin::setLockForUser("Bob"));
    AdminUserCommands commands(nullptr, nullptr);
    RemoveUserPasswordPanel* passwords = commands.removeUserPasswordPanel();
    whenShown(passwords, [&] {
        // Bob is missing because he has no password, Admin although he has one.
        EXPECT_EQ(rowsOf(passwords->userListTableView()), Names {"Ann"});
        selectRow(passwords->userListTableView(), 0);
        picture(passwords, "remove-password");
        mData.seams().alerts().answerNext(kYes);
        click(passwords->actionButton());
        EXPECT_TRUE(rowsOf(passwords->userListTableView()).empty());
        click(passwords->actionButton()); // nobody left to choose
        // The first alert is the question about Ann, the second the complaint of the click without
        // a selection; that click puts no question of its own.
        ASSERT_EQ(shown().size(), 2u);
        EXPECT_EQ(shown()[1].text, errorText(ErrorKeys::kUserNotSelectedErr));
        click(passwords->doneButton());
    });
    commands.removePassword();
    EXPECT_FALSE(LumAdmin::doesPasswordExistForUser("Ann"));

    ViewLogonsPanel* logons = commands.viewLogonsPanel();
    whenShown(logons, [&] {
        EXPECT_EQ(rowsOf(logons->userListTableView()), Names {"Bob"});
        picture(logons, "logons");
        // A double click logs the user off, after the question.
        mData.seams().alerts().answerNext(kYes);
        const QRect cell = logons->userListTableView()->visualItemRect(logons->userListTableView()->item(0));
        // A double click begins with an ordinary click, which selects the row that the double
        // click then acts on.
        QTest::mouseClick(logons->userListTableView()->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(logons->userListTableView()->viewport(), Qt::LeftButton, {}, cell.center());
        EXPECT_TRUE(rowsOf(logons->userListTableView()).empty());
        click(logons->doneButton());
    });
    commands.userLogons();
    EXPECT_FALSE(LumAdmin::isLockedUser("Bob"));
    // The question names the user: "Bob" is filled into the text from the string table before the
    // comparison.
    EXPECT_EQ(shown().back().text,
        formatWithStrings(
            platform::StringTables::instance().text(DisplayKeys::kTable, DisplayKeys::kLogoffUser), {"Bob"}));
}

} // namespace
