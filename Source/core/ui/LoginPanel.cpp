/*
 * Runs the logon dialog from the typed or picked name to a logged-on user. initialize must come
 * before each run: it resets the flags, picks the name field or the pop-up from the site options
 * and sets the message. While the user edits, UserNameMenu and UserNameEdit show or hide the
 * second password field, depending on whether the name has a password already. StartButton then
 * checks everything again, takes either the path of a stored password or that of a new one, and
 * closes the dialog only after a successful logon. Failed checks leave it open for another try.
 */
#include "core/ui/LoginPanel.h"

#include "core/settings/GlobalOptions.h"
#include "core/users/LumAdmin.h"
#include "core/messages/DisplayKeys.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/control/LumVersion.h"
#include "core/records/MiscRec.h"
#include "core/files/ObjUtils.h"
#include "core/users/UsersUtils.h"
#include "platform/StringTables.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr char kAdmin[] = "Admin";
// Edition 2 allows five users besides the administrator.
constexpr int kEditionTwoUserLimit = 6;

// Asks GlobalOptions afresh at each call and keeps nothing here, so a change saved by initialize
// is seen by the next caller.
MiscRec siteOptions()
{
    MiscRec misc;
    GlobalOptions::instance().getMiscValues(misc);
    return misc;
}

// A null list counts as no users. The edition limit is compared with the size of this vector.
std::vector<std::string> allUsers()
{
    std::vector<std::string> users;
    if (auto list = UsersUtils::getUserListFromType(UsersUtils::kAllUsers, true))
        for (int i = 0; i < list->count(); ++i)
            users.push_back(list->getStringAtIndex(i));
    return users;
}

bool isKnownUser(const std::string& name)
{
    return LumAdmin::doesUserExist(name);
}

std::string displayText(const char* key)
{
    return platform::StringTables::instance().text(DisplayKeys::kTable, key);
}

} // namespace

// The dialog is the parent of the widgets and deletes them. The window flags ask for a title bar
// only, without a close box.
LoginPanel::LoginPanel(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , mUserNameText(new QLineEdit(this))
    , mPasswordText(new QLineEdit(this))
    , mPasswordAgainText(new QLabel(tr("Password again:"), this))
    , mPasswordAgainEdit(new QLineEdit(this))
    , mUserNameMenu(new QComboBox(this))
    , mLogoView(new QLabel(this))
    , mVersionText(new QLabel(this))
    , mUserMessageText(new QLabel(this))
    , mStartButton(new QPushButton(tr("Start"), this))
    , mQuitButton(new QPushButton(tr("Quit"), this))
    , mVideoButton(new QPushButton(tr("How to Log On"), this))
{
    setObjectName(QStringLiteral("LoginPanel"));
    setModal(true);
    setWindowTitle(QString::fromStdString(LumVersion::lumVersionString()));

    mPasswordText->setEchoMode(QLineEdit::Password);
    mPasswordAgainEdit->setEchoMode(QLineEdit::Password);
    mUserNameText->setMaxLength(static_cast<int>(kMaxUserNameBytes));
    mUserMessageText->setWordWrap(true);
    mLogoView->setAlignment(Qt::AlignCenter);
    mVersionText->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mLogoView);
    layout->addWidget(mVersionText);
    auto* form = new QFormLayout;
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(mUserNameText);
    nameRow->addWidget(mUserNameMenu);
    form->addRow(tr("User name:"), nameRow);
    form->addRow(tr("Password:"), mPasswordText);
    form->addRow(mPasswordAgainText, mPasswordAgainEdit);
    layout->addLayout(form);
    layout->addWidget(mUserMessageText);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(mVideoButton);
    buttons->addStretch(1);
    buttons->addWidget(mQuitButton);
    buttons->addWidget(mStartButton);
    layout->addLayout(buttons);
    // Return presses Start. The other two buttons give up autoDefault, because in a QDialog such a
    // button becomes the default one while it has the focus.
    mStartButton->setDefault(true);
    mStartButton->setAutoDefault(true);
    mQuitButton->setAutoDefault(false);
    mVideoButton->setAutoDefault(false);

    // The two parts are joined without a separator, so they must bring it themselves. A picture
    // that cannot be loaded gives a null pixmap and an empty label.
    QPixmap logo(QString::fromStdString(ObjUtils::internalPath() + LumVersion::logo()));
    mLogoView->setPixmap(logo);

    // activated is emitted only for a choice the user makes, not when code fills or changes the
    // pop-up; initialize therefore calls UserNameMenu itself.
    connect(mUserNameMenu, &QComboBox::activated, this, &LoginPanel::UserNameMenu);
    // editingFinished comes when Return is pressed or the field loses the focus, so a click on
    // Start can run UserNameEdit first and StartButton right after it.
    connect(mUserNameText, &QLineEdit::editingFinished, this, &LoginPanel::UserNameEdit);
    connect(mPasswordText, &QLineEdit::editingFinished, this, &LoginPanel::PasswordEdit);
    connect(mStartButton, &QPushButton::clicked, this, &LoginPanel::StartButton);
    connect(mQuitButton, &QPushButton::clicked, this, &LoginPanel::QuitButton);
    connect(mVideoButton, &QPushButton::clicked, this, &LoginPanel::videoButton);
}

// Without an "Admin" account, the options are changed and saved first, and are then read again
// below, so that the message and the fields follow the new values.
void LoginPanel::initialize()
{
    const bool adminExists = LumAdmin::doesUserExist(kAdmin);
    if (!adminExists) {
        // The very first start: the administrator types its name and may add users.
        MiscRec misc = siteOptions();
        misc.forceUsersToLogon = 1;
        misc.addUserFromLogonScreen = 1;
        GlobalOptions::instance().saveMiscValues(misc);
    }
    m_bQuit = false;
    m_bPasswordEditEntered = false;
    m_bDisplayedBlank = false;

    mVersionText->setText(QStringLiteral("%1, Version: %2")
                              .arg(QString::fromStdString(LumVersion::lumEditionString()),
                                   QString::fromStdString(ObjUtils::version())));
    // Starts with the second password field hidden; the branches below show it again where a new
    // password is needed.
    showConfirmation(false);
    mUserNameText->setText(QString::fromLatin1(kAdmin));
    mPasswordText->clear();
    mPasswordAgainEdit->clear();

    const MiscRec misc = siteOptions();
    // Exactly one of name field and pop-up is left unhidden in either branch; chosenName relies on
    // this.
    if (adminExists) {
        const bool typed = misc.forceUsersToLogon != 0;
        mUserNameText->setVisible(typed);
        mUserNameMenu->setVisible(!typed);
        // Emptied at each run, or the users would be listed twice the second time.
        mUserNameMenu->clear();
        if (!typed)
            for (const auto& user : allUsers())
                mUserNameMenu->addItem(QString::fromStdString(user));
        if (typed) {
            mUserNameText->setFocus();
            mUserNameText->selectAll();
        } else {
            mUserNameMenu->setFocus();
            // Sets the second password field for the user preselected in the pop-up.
            UserNameMenu();
        }
    } else {
        mUserNameText->setVisible(true);
        mUserNameMenu->setVisible(false);
        showConfirmation(true);
        mPasswordText->setFocus();
    }

    // Permission to add users outranks the forced logon: on the first start both are 1, and the
    // message is kLogonMessageNewUser.
    const char* key = misc.addUserFromLogonScreen ? DisplayKeys::kLogonMessageNewUser
                      : misc.forceUsersToLogon    ? DisplayKeys::kLogonMessageNoNewUserForce
                                                  : DisplayKeys::kLogonMessageNoNewUser;
    mUserMessageText->setText(QString::fromStdString(displayText(key)));
}

QString LoginPanel::userMessage() const
{
    return mUserMessageText->text();
}

QString LoginPanel::versionLine() const
{
    return mVersionText->text();
}

// isHidden tells whether the field itself was hidden, so the answer is right even before the
// dialog is on the screen, when isVisible would be false.
bool LoginPanel::confirmationShown() const
{
    return !mPasswordAgainEdit->isHidden();
}

void LoginPanel::showConfirmation(bool shown)
{
    mPasswordAgainText->setVisible(shown);
    mPasswordAgainEdit->setVisible(shown);
}

// Before the dialog is shown, isVisible is false for both widgets; the isHidden test then still
// finds the pop-up, because initialize has hidden the name field.
QString LoginPanel::chosenName() const
{
    return mUserNameMenu->isVisible() || mUserNameText->isHidden() ? mUserNameMenu->currentText()
                                                                   : mUserNameText->text();
}

// A user without a password must choose one, hence the second field. An empty pop-up hides it.
void LoginPanel::UserNameMenu()
{
    const std::string name = mUserNameMenu->currentText().toStdString();
    showConfirmation(!name.empty() && !LumAdmin::doesPasswordExistForUser(name));
}

// Checks the typed name as soon as it is finished. Each refusal sets m_bDisplayedBlank, so that a
// Start pressed next does not tell the user the same thing again.
void LoginPanel::UserNameEdit()
{
    const std::string name = mUserNameText->text().toStdString();
    if (!name.empty() && name.front() != ' ' && LumAdmin::isValidUserName(name) && isKnownUser(name)) {
        showConfirmation(!LumAdmin::doesPasswordExistForUser(name));
        return;
    }
    if (name.empty()) {
        mUserNameText->setFocus();
        LumAlert::errorMessage(ErrorKeys::kUserNameBlank, 0, 1);
        m_bDisplayedBlank = true;
        return;
    }
    if (name.front() == ' ') {
        LumAlert::errorMessage(ErrorKeys::kUserNameSpace, 0, 0);
        m_bDisplayedBlank = true;
        mUserNameText->setFocus();
        return;
    }
    if (!LumAdmin::isValidUserName(name)) {
        // Names become folder names: refuse those that cannot be one before anything is made.
        LumAlert::errorMessage(ErrorKeys::kUserNameNotAllowed, 0, 1);
        m_bDisplayedBlank = true;
        mUserNameText->setFocus();
        return;
    }
    // Only an unknown name gets this far. With five users listed, 5 >= 6 is false and a sixth may
    // be added; with six listed the name is refused and cleared. The flag keeps StartButton from
    // complaining about the field just emptied.
    if (LumVersion::lumVersion() == 2 && static_cast<int>(allUsers().size()) >= kEditionTwoUserLimit) {
        m_bDisplayedBlank = true;
        mUserNameText->clear();
        mUserNameText->setFocus();
        LumAlert::errorMessage(ErrorKeys::kFiveUsersAdd, 0, 1);
        return;
    }
    // If new users may not be added here, nothing is shown yet, and StartButton refuses the name.
    if (siteOptions().addUserFromLogonScreen)
        showConfirmation(true);
}

// Repeats the name checks, since the name may come from the pop-up or may have changed since
// UserNameEdit saw it. Each early return leaves the dialog open with what was typed.
void LoginPanel::StartButton()
{
    const std::string name = chosenName().toStdString();
    if (name.empty() || name.front() == ' ' || !LumAdmin::isValidUserName(name)) {
        if (!m_bDisplayedBlank) {
            if (name.empty())
                LumAlert::errorMessage(ErrorKeys::kUserNameBlank, 0, 1);
            else if (name.front() == ' ')
                LumAlert::errorMessage(ErrorKeys::kUserNameSpace, 0, 0);
            else
                LumAlert::errorMessage(ErrorKeys::kUserNameNotAllowed, 0, 1);
        }
        // The flag silences one press only; the next Start with a bad name shows its message.
        m_bDisplayedBlank = false;
        return;
    }
    m_bDisplayedBlank = false;

    const bool exists = isKnownUser(name);
    const bool hasPassword = exists && LumAdmin::doesPasswordExistForUser(name);
    const MiscRec misc = siteOptions();

    if (!exists && !misc.addUserFromLogonScreen) {
        LumAlert::errorMessage(ErrorKeys::kUserDoesNotExist, 0, 1);
        return;
    }

    // The password is checked before the lock, so the question about another logon appears only to
    // someone who knows the password.
    if (hasPassword) {
        if (!LumAdmin::isPasswordCorrect(mPasswordText->text().toStdString(), name)) {
            LumAlert::errorMessage(ErrorKeys::kIncorrectPassword, 0, 1);
            return;
        }
        const std::string stored = LumAdmin::storedUserName(name);
        if (LumAdmin::isLockedUser(name)) {
            const std::string question = formatWithStrings(
                "The user \"%@\" appears to be logged on. Each user should only be logged on once at any "
                "point in time. It is ok to proceed with logon if you are sure \"%@\" is not already "
                "logged on.\r\rDo you want to proceed?",
                {stored, stored});
            // Only answer 1 goes on; the lock file is then deleted before the logon is tried.
            if (LumAlert::question(question, 1) != 1)
                return;
            LumAdmin::deleteLockFile(name);
        }
        if (logOn(name))
            accept();
        return;
    }

    // A known user without a password, or a new user: the new password is typed twice.
    if (!exists && LumVersion::lumVersion() == 2 && static_cast<int>(allUsers().size()) >= kEditionTwoUserLimit) {
        LumAlert::errorMessage(ErrorKeys::kFiveUsersAdd, 0, 1);
        return;
    }
    // With the second field still hidden and no password entry finished, this press only reveals
    // the field. The user fills in both and presses Start again.
    if (!m_bPasswordEditEntered && !confirmationShown()) {
        showConfirmation(true);
        mPasswordText->setFocus();
        m_bPasswordEditEntered = true;
        return;
    }
    if (mPasswordText->text() != mPasswordAgainEdit->text()) {
        LumAlert::errorMessage(ErrorKeys::kPasswordsSame, 0, 1);
        return;
    }
    // An empty password is allowed, but only after a question; answer 2 returns to the dialog.
    if (mPasswordText->text().isEmpty() && LumAlert::question(LumAlert::errorText(ErrorKeys::kPasswordEmptyQuestion), 1) == 2)
        return;
    // The logon comes before the password is saved, so a failed save has to take the logon back.
    if (!logOn(name))
        return;
    if (!LumAdmin::savePassword(mPasswordText->text().toStdString(), name)) {
        // Without a stored password the user could not log on again: undo the logon.
        LumAdmin::instance().logoff();
        LumAdmin::instance().setCurrentUserName({});
        LumAlert::errorMessage(ErrorKeys::kLogonUndone, 0, 1);
        return;
    }
    accept();
}

// Reports a failure itself; callers only have to return and leave the dialog open.
bool LoginPanel::logOn(const std::string& name)
{
    if (LumAdmin::instance().setTheUser(name))
        return true;
    LumAlert::errorMessage(ErrorKeys::kUserLogonErr, 0, 1);
    return false;
}

void LoginPanel::QuitButton()
{
    m_bQuit = true;
    // Calls done directly, because reject is overridden here to do nothing and would leave the
    // dialog open.
    done(QDialog::Rejected);
}

void LoginPanel::videoButton()
{
    QDesktopServices::openUrl(QUrl(QStringLiteral("https://lumivarro.example/software-video-tutorials/logon1.html")));
}

void LoginPanel::reject()
{
    // Escape and the window's close box do nothing: the dialog ends with Start or Quit.
}
