// The logon dialog itself, driven with QTest over users and site options held in memory.

#include "core/ui/logon/LoginPanel.h"
#include "core/messages/DisplayKeys.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "platform/events/AlertPresenter.h"
#include "platform/text/StringTables.h"
#include "support/FakeLoginSiteOptions.h"
#include "support/FakeLoginUsers.h"
#include "support/RecordingAlertPresenter.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using lumtest::FakeLoginSiteOptions;
using lumtest::FakeLoginUsers;

/// Records alerts and, as a real alert window does, takes the keyboard focus while it is up:
/// the field being edited then ends its editing and sends its action again.
class FocusTakingAlerts final : public platform::AlertPresenter {
public:
    // The request is stored before the focus moves, so a message raised from within this call
    // lands after it in shown. Slots on editingFinished run while present() is still on the stack,
    // which is how a panel that reports from such a slot gets re-entered before its first alert
    // has returned.
    int present(const platform::AlertRequest& request) override
    {
        shown.push_back(request);
        if (auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
            // Focus goes first: a nested present() then finds no focused line edit and does not
            // send the signal again, unless a slot has given the focus back.
            field->clearFocus();
            emit field->editingFinished();
        }
        // Answers as if the user had pressed the default button.
        return request.defaultButton;
    }
    std::vector<platform::AlertRequest> shown;
};

class LoginPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tables must be in place before a panel is built, because both its texts and the
        // expected ones from errorText() and displayText() are looked up there.
        platform::StringTables::instance().setFolder(LUM_SOURCE_RESOURCES_DIR "/strings");
        platform::setAlertPresenter(&mAlerts);
        // The logo is copied to its place in the temporary program bundle before open() runs; the
        // tests that read logoView()->pixmap() need a real picture.
        mData.root().write("Lumivarro/Lumivarro.app/Contents/Resources/qzkmx_logo.png",
            lumtest::readAll(LUM_SOURCE_RESOURCES_DIR "/images/qzkmx_logo.png"));
        // One user with a password keeps the dialog out of its first-start state.
        // FirstStartFixesTheAdministratorsName replaces the store with an empty one to reach that
        // state.
        mUsers.add("Admin", std::string("root"));
    }
    // The presenter is a global pointer to a member of this fixture. It is taken back here, before
    // the members are destroyed, so that it does not outlive mAlerts.
    void TearDown() override { platform::setAlertPresenter(nullptr); }

    /// A dialog prepared and shown, as the controller runs it.
    LoginPanel& open(int edition = 3)
    {
        // emplace() destroys the panel of an earlier open(), so a reference returned by that call
        // must no longer be used. The panel works on mUsers itself, not on a copy: tests read
        // loggedOn there and change users while it is open.
        mPanel.emplace(edition, mUsers, mSite);
        mPanel->initialize();
        mPanel->show();
        mPanel->activateWindow();
        // Focus checks such as hasFocus() hold only in the active window, so the tests do not go
        // on until activation has arrived.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&*mPanel));
        return *mPanel;
    }
    /// Types into a field as the user does: focus it, select what is there, type over it.
    static void typeInto(QLineEdit* field, const QString& text)
    {
        // Moving the focus ends the editing of the field left behind and so runs its check, as it
        // would for a user. Empty text needs a key of its own: keyClicks() with an empty string
        // sends nothing, while Backspace removes the selection.
        field->setFocus();
        field->selectAll();
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Backspace);
        else
            QTest::keyClicks(field, text);
    }
    // Asks whether the field would show if its window did. A row hidden by the panel gives false,
    // and the answer does not depend on the dialog itself being on the screen.
    static bool rowShown(QWidget* field) { return field->isVisibleTo(field->window()); }
    // With no alert shown the result is an empty string, so a comparison with an expected text
    // fails in the normal way instead of calling back() on an empty list.
    std::string lastAlertText() const { return mAlerts.shown().empty() ? std::string() : mAlerts.shown().back().text; }
    static std::string errorText(const char* key)
    {
        return platform::StringTables::instance().text(ErrorKeys::kTable, key);
    }
    static QString displayText(const char* key)
    {
        return QString::fromStdString(platform::StringTables::instance().text(DisplayKeys::kTable, key));
    }

    lumtest::TempDataFolder mData;
    FakeLoginUsers mUsers;
    // The first flag chooses between typing the name (true) and picking it from the list (false),
    // as shot.typed does further down. Tests that keep this default work with userNameText().
    FakeLoginSiteOptions mSite {true, true};
    platform::RecordingAlertPresenter mAlerts;
    // Declared last and therefore destroyed first, while the users and site options it was given
    // still exist.
    std::optional<LoginPanel> mPanel;
};

} // namespace

TEST_F(LoginPanelTest, TheListOpensWithTheConfirmationHidden)
{
    mUsers.add("Bea"); // no password yet
    mSite = FakeLoginSiteOptions {false, false};
    LoginPanel& panel = open();
    EXPECT_TRUE(rowShown(panel.userNameMenu()));
    EXPECT_FALSE(rowShown(panel.userNameText()));
    // Admin from SetUp() and Bea.
    EXPECT_EQ(panel.userNameMenu()->count(), 2);
    EXPECT_FALSE(rowShown(panel.passwordAgainEdit()));
    EXPECT_EQ(panel.userMessage(), displayText(DisplayKeys::kLogonMessageNoNewUser));

    // Picking the user without a password shows the row; Start logs her on once both agree.
    panel.userNameMenu()->setFocus();
    // The list opens on Admin, so one step down reaches Bea. Her missing password makes the
    // confirmation row appear at once, without leaving a field.
    QTest::keyClick(panel.userNameMenu(), Qt::Key_Down);
    EXPECT_EQ(panel.userNameMenu()->currentText(), QStringLiteral("Bea"));
    EXPECT_TRUE(rowShown(panel.passwordAgainEdit()));
    typeInto(panel.passwordText(), QStringLiteral("b"));
    typeInto(panel.passwordAgainEdit(), QStringLiteral("b"));
    QTest::mouseClick(panel.startButton(), Qt::LeftButton);
    EXPECT_EQ(mUsers.loggedOn, "Bea");
    // Bea started with no password at all; the one typed twice is now stored as hers.
    EXPECT_EQ(mUsers.find("Bea")->password, "b");
    EXPECT_EQ(panel.result(), QDialog::Accepted);
    EXPECT_TRUE(mAlerts.shown().empty());
}

TEST_F(LoginPanelTest, TheDialogGrowsForThePasswordAgainRow)
{
    LoginPanel& panel = open();
    ASSERT_FALSE(rowShown(panel.passwordAgainEdit()));
    const int before = panel.height();
    typeInto(panel.userNameText(), QStringLiteral("newcomer"));
    // Tab ends the editing of the name. "newcomer" is not in the store, so the panel treats the
    // entry as a new user and asks for the password twice.
    QTest::keyClick(panel.userNameText(), Qt::Key_Tab);
    ASSERT_TRUE(rowShown(panel.passwordAgainEdit()));
    // Showing a row changes the layout through posted events, which have to be delivered before
    // the new height can be read.
    QApplication::processEvents();
    EXPECT_GT(panel.height(), before);
    // Growing a little is not enough: the window must reach the height its layout asks for, or the
    // rows would be squeezed together.
    EXPECT_GE(panel.height(), panel.sizeHint().height());
    // The logo keeps its whole picture.
    const QLabel* logo = panel.logoView();
    ASSERT_FALSE(logo->pixmap().isNull());
    EXPECT_GE(logo->height(), logo->pixmap().height());
    EXPECT_TRUE(panel.rect().contains(logo->geometry()));
}

TEST_F(LoginPanelTest, AnEmptyNameGivesOneMessageAndTheNextStartIsNotSwallowed)
{
    // This presenter replaces the fixture's recorder for the test, so the counts below come from
    // alerts.shown and mAlerts stays empty.
    FocusTakingAlerts alerts;
    platform::setAlertPresenter(&alerts);
    LoginPanel& panel = open();
    typeInto(panel.userNameText(), QString());
    ASSERT_TRUE(panel.userNameText()->hasFocus());

    // Return ends the editing and presses Start: one message.
    QTest::keyClick(panel.userNameText(), Qt::Key_Return);
    // Up to three events can report the same blank name: the end of editing, the Start button
    // triggered by Return, and the editingFinished sent again by the alert. They have to collapse
    // into one message.
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].text, errorText(ErrorKeys::kUserNameBlank));

    // Later, a click on Start reports it again.
    QApplication::processEvents();
    // The panel may hold back repeats only within one action. With the events processed, this
    // click is a new action and brings the count from 1 to 2.
    QTest::mouseClick(panel.startButton(), Qt::LeftButton);
    ASSERT_EQ(alerts.shown.size(), 2u);
    EXPECT_EQ(alerts.shown[1].text, errorText(ErrorKeys::kUserNameBlank));
    EXPECT_TRUE(panel.isVisible());
    EXPECT_TRUE(mUsers.loggedOn.empty());
}

TEST_F(LoginPanelTest, AStartAfterLeavingARefusedNameIsNotSwallowed)
{
    // Here the ordinary recorder is used, which leaves the focus alone. The first message comes
    // from leaving the field, not from Start, so a panel that remembered "already reported" for
    // too long would ignore the click that follows.
    LoginPanel& panel = open();
    typeInto(panel.userNameText(), QString());
    QTest::keyClick(panel.userNameText(), Qt::Key_Tab); // the field's check reports it
    ASSERT_EQ(mAlerts.shown().size(), 1u);
    QApplication::processEvents();
    QTest::mouseClick(panel.startButton(), Qt::LeftButton); // the first click answers
    ASSERT_EQ(mAlerts.shown().size(), 2u);
    EXPECT_EQ(lastAlertText(), errorText(ErrorKeys::kUserNameBlank));
}

TEST_F(LoginPanelTest, AWrongPasswordIsClearedAndNeverCarriesOver)
{
    mUsers.add("Dora", std::string("d"));
    LoginPanel& panel = open();
    typeInto(panel.userNameText(), QStringLiteral("Admin"));
    typeInto(panel.passwordText(), QStringLiteral("wrong"));
    QTest::mouseClick(panel.startButton(), Qt::LeftButton);
    EXPECT_EQ(lastAlertText(), errorText(ErrorKeys::kIncorrectPassword));
    // A refused password is removed and the focus returns to its field, so the next attempt can be
    // typed straight away.
    EXPECT_TRUE(panel.passwordText()->text().isEmpty());
    EXPECT_TRUE(panel.passwordText()->hasFocus());
    EXPECT_TRUE(panel.isVisible());

    typeInto(panel.passwordText(), QStringLiteral("root"));
    // "root" is Admin's correct password. Changing the name to Dora must drop it, and the check
    // comes while the focus is still in the name field, so the clearing cannot wait for the
    // editing to end.
    typeInto(panel.userNameText(), QStringLiteral("Dora"));
    EXPECT_TRUE(panel.passwordText()->text().isEmpty());
    // Start now runs with an empty password against Dora's "d", which counts as a wrong password.
    QTest::mouseClick(panel.startButton(), Qt::LeftButton);
    EXPECT_EQ(lastAlertText(), errorText(ErrorKeys::kIncorrectPassword));
    EXPECT_TRUE(mUsers.loggedOn.empty());

    typeInto(panel.passwordText(), QStringLiteral("d"));
    QTest::mouseClick(panel.startButton(), Qt::LeftButton);
    EXPECT_EQ(mUsers.loggedOn, "Dora");
}

TEST_F(LoginPanelTest, ADamagedPasswordFileIsShownAndNoNewPasswordIsOffered)
{
    // Finn's password reads as absent, just like Bea's in the first test, but his file is marked
    // as damaged. The panel has to tell the two apart: offering him the confirmation row would let
    // anyone set a new password for an existing user.
    mUsers.addDamaged("Finn");
    LoginPanel& panel = open();
    typeInto(panel.userNameText(), QStringLiteral("Finn"));
    QTest::keyClick(panel.userNameText(), Qt::Key_Tab);
    EXPECT_FALSE(rowShown(panel.passwordAgainEdit()));
    typeInto(panel.passwordText(), QStringLiteral("taken over"));
    QTest::mouseClick(panel.startButton(), Qt::LeftButton);
    ASSERT_EQ(mAlerts.shown().size(), 1u);
    EXPECT_EQ(lastAlertText(), errorText(ErrorKeys::kPasswordFileDamaged));
    // errorText() looks up the same key as the panel, so the line above would also match if both
    // got the bare key back. This line rules that out.
    EXPECT_NE(lastAlertText(), ErrorKeys::kPasswordFileDamaged); // the text, not its key
    EXPECT_EQ(mAlerts.shown().back().style, platform::AlertStyle::Warning);
    EXPECT_FALSE(rowShown(panel.passwordAgainEdit()));
    EXPECT_TRUE(panel.passwordText()->text().isEmpty());
    EXPECT_TRUE(panel.isVisible());
    EXPECT_TRUE(mUsers.loggedOn.empty());
    // "taken over" was not stored.
    EXPECT_FALSE(mUsers.find("Finn")->password);

    // The flag is set on the stored user while the panel is open, so the panel has to look at it
    // again at the next Start. Even the correct password "root" is then refused, with a message of
    // its own for the administrator.
    mUsers.find("Admin")->damaged = true;
    typeInto(panel.userNameText(), QStringLiteral("Admin"));
    typeInto(panel.passwordText(), QStringLiteral("root"));
    QTest::mouseClick(panel.startButton(), Qt::LeftButton);
    EXPECT_EQ(lastAlertText(), errorText(ErrorKeys::kAdminPasswordFileDamaged));
    EXPECT_TRUE(mUsers.loggedOn.empty());
    EXPECT_TRUE(panel.isVisible());
}

TEST_F(LoginPanelTest, GoingOnWithoutAPasswordDefaultsToNo)
{
    LoginPanel& panel = open();
    typeInto(panel.userNameText(), QStringLiteral("Gus"));
    QTest::keyClick(panel.userNameText(), Qt::Key_Tab);
    // Two empty fields agree with each other, so this is not a mismatch; the panel asks whether to
    // go on without a password. With no answer queued, the default applies and nothing is created.
    QTest::mouseClick(panel.startButton(), Qt::LeftButton); // both fields empty
    ASSERT_EQ(mAlerts.shown().size(), 1u);
    EXPECT_EQ(lastAlertText(), errorText(ErrorKeys::kPasswordEmptyQuestion));
    EXPECT_EQ(mAlerts.shown().back().defaultButton, 1); // No
    EXPECT_TRUE(panel.isVisible());
    EXPECT_FALSE(mUsers.doesUserExist("Gus"));

    mAlerts.answerNext(0); // Yes
    QTest::mouseClick(panel.startButton(), Qt::LeftButton);
    EXPECT_EQ(mUsers.loggedOn, "Gus");
    // The stored password is an empty string, not nullopt: Gus has chosen to have none, while a
    // user such as Bea in the first test has yet to set one.
    EXPECT_EQ(mUsers.find("Gus")->password, "");
}

TEST_F(LoginPanelTest, TheLockQuestionNamesTheUserAsTyped)
{
    // The third argument marks Bob as locked, which isLockedUser() reads back at the end.
    mUsers.add("Bob", std::string("b"), true);
    LoginPanel& panel = open();
    typeInto(panel.userNameText(), QStringLiteral("bob"));
    typeInto(panel.passwordText(), QStringLiteral("b"));
    mAlerts.answerNext(1); // No
    QTest::mouseClick(panel.startButton(), Qt::LeftButton);
    ASSERT_EQ(mAlerts.shown().size(), 1u);
    // The stored name is "Bob", so the user is found without regard to case, while the question
    // quotes "bob" as it was entered.
    EXPECT_NE(lastAlertText().find("The user \"bob\" appears to be logged on"), std::string::npos);
    EXPECT_TRUE(panel.isVisible());
    // Answering No leaves the lock in place and the dialog open.
    EXPECT_TRUE(mUsers.isLockedUser("Bob"));
}

TEST_F(LoginPanelTest, FirstStartFixesTheAdministratorsName)
{
    // An empty store is what makes this a first start. It has to be set before open(), which
    // prepares the fields from it.
    mUsers = FakeLoginUsers {};
    // The first flag asks for the list, yet the text field is expected below: with no users there
    // is nothing to pick from.
    mSite = FakeLoginSiteOptions {false, false};
    LoginPanel& panel = open();
    EXPECT_EQ(panel.userNameText()->text(), QStringLiteral("Admin"));
    EXPECT_TRUE(panel.userNameText()->isReadOnly());
    EXPECT_FALSE(panel.userNameText()->isEnabled());
    EXPECT_TRUE(rowShown(panel.userNameText()));
    EXPECT_FALSE(rowShown(panel.userNameMenu()));
    EXPECT_TRUE(rowShown(panel.passwordAgainEdit()));
    EXPECT_TRUE(panel.passwordText()->hasFocus());
    EXPECT_EQ(panel.userMessage(), displayText(DisplayKeys::kLogonMessageFirstStart));

    // Typing into the disabled, read-only field must leave "Admin" standing, so the first account
    // cannot get another name.
    typeInto(panel.userNameText(), QStringLiteral("bob"));
    EXPECT_EQ(panel.userNameText()->text(), QStringLiteral("Admin"));
    typeInto(panel.passwordText(), QStringLiteral("tulip"));
    typeInto(panel.passwordAgainEdit(), QStringLiteral("tulip"));
    QTest::mouseClick(panel.startButton(), Qt::LeftButton);
    EXPECT_TRUE(mAlerts.shown().empty());
    EXPECT_EQ(mUsers.loggedOn, "Admin");
    EXPECT_EQ(mUsers.allUsers(), std::vector<std::string> {"Admin"});
    // Finishing the first start saves the site options exactly once.
    EXPECT_EQ(mSite.saves, 1);
}

TEST_F(LoginPanelTest, EditionTwoRefusesASixthUserOnce)
{
    // With Admin from SetUp() the store holds six entries, five of them beside him. "sixth" would
    // be one more beside Admin, which edition 2 refuses.
    for (int i = 1; i <= 5; ++i)
        mUsers.add("user" + std::to_string(i), std::string("pw"));
    LoginPanel& panel = open(2);
    typeInto(panel.userNameText(), QStringLiteral("sixth"));
    QTest::keyClick(panel.userNameText(), Qt::Key_Return); // the field's check and Start at once
    ASSERT_EQ(mAlerts.shown().size(), 1u);
    EXPECT_EQ(lastAlertText(), errorText(ErrorKeys::kFiveUsersAdd));
    // The refused name is wiped from the field, so it does not trigger the same message when the
    // field is left.
    EXPECT_TRUE(panel.userNameText()->text().isEmpty());
    EXPECT_FALSE(mUsers.doesUserExist("sixth"));
}

TEST_F(LoginPanelTest, QuitEndsTheDialogAndEscapeDoesNot)
{
    LoginPanel& panel = open();
    // A plain QDialog is rejected by Escape. This one has to stay open, so that leaving goes
    // through the Quit button and sets quit().
    QTest::keyClick(&panel, Qt::Key_Escape);
    EXPECT_TRUE(panel.isVisible());
    QTest::mouseClick(panel.quitButton(), Qt::LeftButton);
    EXPECT_FALSE(panel.isVisible());
    EXPECT_TRUE(panel.quit());
}

// Pictures of the dialog's states for looking at; each must show the whole logo and a
// message under the fields.
TEST_F(LoginPanelTest, ScreenshotsOfItsStates)
{
    mUsers.add("Bea");
    struct Shot {
        const char* file;
        bool firstStart;
        bool typed;
        std::function<void(LoginPanel&)> steps;
    };
    // The first-start shot must stay last: it empties mUsers and nothing fills the store again, so
    // a later shot would also open as a first start.
    const Shot shots[] = {
        {"/tmp/logon-typed.png", false, true, {}},
        {"/tmp/logon-list.png", false, false, {}},
        {"/tmp/logon-new-user.png", false, true,
            [](LoginPanel& p) {
                typeInto(p.userNameText(), QStringLiteral("newcomer"));
                QTest::keyClick(p.userNameText(), Qt::Key_Tab);
            }},
        {"/tmp/logon-first-start.png", true, true, {}},
    };
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.file);
        if (shot.firstStart)
            mUsers = FakeLoginUsers {};
        mSite = FakeLoginSiteOptions {shot.typed, true};
        LoginPanel& panel = open();
        // Steps are optional, and calling an empty std::function would throw.
        if (shot.steps)
            shot.steps(panel);
        QApplication::processEvents();
        const QImage image = panel.grab().toImage();
        EXPECT_TRUE(image.save(QString::fromLatin1(shot.file)));
        // The image is measured in device pixels and the panel in logical ones, so the two sizes
        // agree at a device pixel ratio of 1.
        EXPECT_EQ(image.size(), panel.size());
        EXPECT_GE(panel.logoView()->height(), panel.logoView()->pixmap().height());
        EXPECT_FALSE(panel.userMessage().isEmpty());
        EXPECT_FALSE(panel.versionLine().isEmpty());
    }
}

TEST_F(LoginPanelTest, AUserOfAnotherAccountIsToldWhereToLogOnOnceAndOfferedNoNewPassword)
{
    // Both ways of choosing Bea run through the same checks, since the list and the text field
    // reach the panel by different signals. Alerts, users and panel start afresh in each round,
    // because the count below is exactly one.
    for (bool typed : {false, true}) {
        mAlerts.clear();
        mUsers = FakeLoginUsers {};
        mUsers.add("Admin", std::string("root"));
        mUsers.add("Bea"); // this account cannot see her password file
        mUsers.find("Bea")->otherAccount = true;
        mSite = FakeLoginSiteOptions {typed, true};
        LoginPanel& panel = open();
        if (typed) {
            typeInto(panel.userNameText(), QStringLiteral("Bea"));
        } else {
            panel.userNameMenu()->setFocus();
            QTest::keyClick(panel.userNameMenu(), Qt::Key_Down);
            ASSERT_EQ(panel.userNameMenu()->currentText(), QStringLiteral("Bea"));
        }
        typeInto(panel.passwordText(), QStringLiteral("mine"));
        // Bea has no visible password, which alone would bring up the confirmation row as in the
        // first test; otherAccount has to take precedence.
        EXPECT_FALSE(rowShown(panel.passwordAgainEdit())) << "typed " << typed;
        QTest::mouseClick(panel.startButton(), Qt::LeftButton);

        ASSERT_EQ(mAlerts.shown().size(), 1u) << "typed " << typed;
        // The message has two places for a name, and both are filled with Bea's.
        EXPECT_EQ(lastAlertText(), formatWithStrings(errorText(ErrorKeys::kUserFolderOtherAccount), {"Bea", "Bea"}));
        EXPECT_EQ(lastAlertText().find("password"), std::string::npos) << "neither a wrong nor a lost password";
        EXPECT_FALSE(rowShown(panel.passwordAgainEdit()));
        EXPECT_TRUE(panel.isVisible()) << "the dialog stays for another user";
        EXPECT_TRUE(mUsers.loggedOn.empty());
        // "mine" must not have become her password.
        EXPECT_EQ(mUsers.find("Bea")->password, std::nullopt);
        // The panel is destroyed before the next round replaces the user store it works on.
        mPanel.reset();
    }
}
