/*
 * Decides what the logon dialog shows and does next, without touching a widget. Typing changes
 * mFields; each action then reads them, asks the users model and the site options, and answers a
 * LoginOutcome. Start is the main path: it checks the name, then either checks an existing
 * password or has a new one chosen, and both ways end in logOn. A question interrupts that path:
 * mPending and mPendingName hold what was asked until answer() resumes it. initialize() must run
 * before each showing, since it resets this state.
 */
#include "core/logon/LoginPresenter.h"
#include "core/messages/DisplayKeys.h"
#include "core/messages/ErrorKeys.h"

#include "core/control/Edition.h"
#include "core/control/LumVersion.h"
#include "core/files/ObjUtils.h"
#include "core/lists/LumStringList.h"
#include "core/logon/LoginSiteOptions.h"
#include "core/logon/LoginUsers.h"
#include "core/messages/LumAlert.h"
#include "core/users/UserFolders.h"

#include <algorithm>

namespace {

using Focus = LoginOutcome::Focus;

constexpr const char* kAdmin = UserFolders::kAdminName;

// Sent as composed text with an empty key; both marks take the user's name.
constexpr const char* kLockedUserQuestion
    = "The user \"%@\" appears to be logged on. Each user should only be logged on once at any "
      "point in time. It is ok to proceed with logon if you are sure \"%@\" is not already "
      "logged on.\r\rDo you want to proceed?";

// These are the values LoginOutcome::defaultAnswer uses.
constexpr int kYes = 1;
constexpr int kNo = 2;

} // namespace

LoginPresenter::LoginPresenter(int edition, LoginUsers& users, LoginSiteOptions& site)
    : mEdition(edition)
    , mUsers(users)
    , mSite(site)
{
}

LoginOutcome LoginPresenter::initialize()
{
    mCreatingAdmin = !mUsers.doesUserExist(kAdmin);
    // Start refuses an unknown name unless new users are allowed, and "Admin" is still unknown
    // here, so without this the first start could not be completed.
    if (mCreatingAdmin)
        mSite.allowTypedNamesAndNewUsers();
    m_bQuit = false;
    m_bDisplayedBlank = false;
    mPending = Pending::None;
    mPendingName.clear();

    // Fresh fields also drop passwords and a user list left from an earlier run.
    mFields = LoginFields {};
    mFields.versionLine = LumVersion::lumEditionString(mEdition) + ", Version: " + ObjUtils::version();
    mFields.typedName = kAdmin;

    if (mCreatingAdmin) {
        // The administrator's name is fixed; only its password is chosen, typed twice.
        mFields.nameEditable = false;
        showConfirmation(true);
        mFields.messageKey = DisplayKeys::kLogonMessageFirstStart;
        return LoginOutcome::stay(Focus::Password);
    }

    const bool typed = mSite.forceUsersToLogon();
    // The new-user hint takes precedence; whether names are typed or chosen matters only when new
    // users are not allowed.
    mFields.messageKey = mSite.addUserFromLogonScreen() ? DisplayKeys::kLogonMessageNewUser
        : typed                                         ? DisplayKeys::kLogonMessageNoNewUserForce
                                                        : DisplayKeys::kLogonMessageNoNewUser;
    mFields.nameTyped = typed;
    if (typed)
        return LoginOutcome::stay(Focus::Name);
    mFields.users = mUsers.allUsers();
    mFields.chosenUser = mFields.users.empty() ? -1 : 0;
    // Whether the chosen user still needs a password is found out at Start.
    return LoginOutcome::stay(Focus::UserList);
}

void LoginPresenter::typeName(const std::string& name)
{
    // A report of the same text is no change, so passwords already typed survive it.
    if (!mFields.nameEditable || name == mFields.typedName)
        return;
    mFields.typedName = name;
    clearPasswords();
}

std::string LoginPresenter::chosenName() const
{
    if (mCreatingAdmin)
        return kAdmin;
    if (mFields.nameTyped)
        return mFields.typedName;
    // With no user chosen the name is empty, which refusalOf then reports as blank.
    const int index = mFields.chosenUser;
    return index >= 0 && index < static_cast<int>(mFields.users.size()) ? mFields.users[static_cast<size_t>(index)]
                                                                        : std::string();
}

LoginOutcome LoginPresenter::userNameMenu(int index)
{
    if (index < 0 || index >= static_cast<int>(mFields.users.size()))
        return LoginOutcome::stay();
    // Choosing the same user again keeps the typed passwords.
    if (index != mFields.chosenUser) {
        mFields.chosenUser = index;
        clearPasswords();
    }
    showConfirmation(mayChoosePassword(chosenName()));
    return LoginOutcome::stay();
}

LoginOutcome LoginPresenter::userNameEdit()
{
    if (mCreatingAdmin || !mFields.nameTyped)
        return LoginOutcome::stay();
    const std::string name = mFields.typedName;
    const std::string refusal = refusalOf(name);
    if (!refusal.empty()) {
        // Noted so that a Start in the same gesture stays silent about this name.
        m_bDisplayedBlank = true;
        return refuseName(refusal, name);
    }
    if (mUsers.doesUserExist(name)) {
        showConfirmation(mayChoosePassword(name));
        return LoginOutcome::stay();
    }
    if (!isAdministrator(name) && userLimitReached()) {
        // The refusal empties the name field, so a Start in the same gesture would find a blank
        // name; the flag keeps that from bringing up a second message.
        m_bDisplayedBlank = true;
        return refuseForUserLimit();
    }
    // When new users are not allowed, an unknown name passes silently here and is reported by
    // Start.
    if (mSite.addUserFromLogonScreen())
        showConfirmation(true);
    return LoginOutcome::stay();
}

LoginOutcome LoginPresenter::startButton()
{
    const std::string name = chosenName();
    const std::string refusal = refusalOf(name);
    if (!refusal.empty()) {
        // The flag is used up by one Start, so the next one reports a name that is still refused.
        const bool reported = m_bDisplayedBlank;
        m_bDisplayedBlank = false;
        return reported ? LoginOutcome::stay() : refuseName(refusal, name);
    }
    m_bDisplayedBlank = false;

    const bool exists = mUsers.doesUserExist(name);
    if (!exists && !mSite.addUserFromLogonScreen())
        return LoginOutcome::message(ErrorKeys::kUserDoesNotExist, 1, Focus::Name);
    // Checked again because Start takes the name as it stands now, whatever userNameEdit answered
    // earlier. The administrator does not count towards the limit.
    if (!exists && !isAdministrator(name) && userLimitReached())
        return refuseForUserLimit();
    if (exists && isAdministrator(name) && mUsers.administratorFolderForeign()) {
        // Whoever made it could log on with a password of their own, or read the one typed.
        clearPasswords();
        return LoginOutcome::message(ErrorKeys::kAdminFolderNotAdministrators, 0);
    }
    // Asked before hasPassword: this account may be unable to read the password file in such a
    // folder.
    if (exists && mUsers.belongsToAnotherAccount(name))
        return refuseOtherAccount(name);
    // This also holds for a damaged or missing password file, which must reach checkPassword and
    // be refused there, not lead to choosing a new password.
    if (exists && mUsers.hasPassword(name))
        return logOnWithPassword(name);
    return logOnChoosingPassword(name);
}

LoginOutcome LoginPresenter::logOnWithPassword(const std::string& name)
{
    switch (mUsers.checkPassword(mFields.password, name)) {
    case PasswordCheckResult::Correct:
        break;
    case PasswordCheckResult::Wrong:
        // A wrong password is not left to be corrected in place: it is typed anew.
        clearPasswords();
        return LoginOutcome::message(ErrorKeys::kIncorrectPassword, 1, Focus::Password);
    case PasswordCheckResult::Damaged:
        // The password cannot be checked, and choosing a new one here would hand the account
        // to whoever typed the name: only the administrator (or, for the administrator, the
        // computer's owner) can replace the file.
        clearPasswords();
        return LoginOutcome::message(
            isAdministrator(name) ? ErrorKeys::kAdminPasswordFileDamaged : ErrorKeys::kPasswordFileDamaged, 0);
    case PasswordCheckResult::Lost:
        // Choosing a new one would hand the administrator's rights to whoever typed "Admin".
        clearPasswords();
        return LoginOutcome::message(ErrorKeys::kAdminPasswordFileMissing, 0);
    case PasswordCheckResult::NoPasswordFile:
        // Removed since the dialog looked: the user has no password to check now.
        return logOnChoosingPassword(name);
    }
    // Asked only after the password has proved right, so a wrong one cannot lead to removing the
    // lock file.
    if (mUsers.isLockedUser(name)) {
        mPending = Pending::LockedUser;
        mPendingName = name;
        return LoginOutcome::question({}, formatWithStrings(kLockedUserQuestion, {name, name}), kYes);
    }
    return logOn(name, false);
}

LoginOutcome LoginPresenter::logOnChoosingPassword(const std::string& name)
{
    // Choosing takes two Starts when the second row was hidden: the first only shows it, the next
    // compares the two entries.
    if (!mFields.confirmationShown) {
        // The user has only now learnt that a new password is wanted: it is typed twice.
        showConfirmation(true);
        return LoginOutcome::stay(Focus::Password);
    }
    if (mFields.password != mFields.passwordAgain)
        return LoginOutcome::message(ErrorKeys::kPasswordsSame, 1, Focus::Password);
    // Two empty entries are equal and so get this far; an empty password is allowed, but only
    // after a Yes, and Return gives No.
    if (mFields.password.empty()) {
        mPending = Pending::EmptyPassword;
        mPendingName = name;
        return LoginOutcome::question(ErrorKeys::kPasswordEmptyQuestion, {}, kNo);
    }
    return logOn(name, true);
}

LoginOutcome LoginPresenter::answer(bool yes)
{
    // The question is taken off before it is acted on, so a repeated answer finds None and does
    // nothing.
    const Pending pending = mPending;
    const std::string name = mPendingName;
    mPending = Pending::None;
    mPendingName.clear();
    if (pending == Pending::None || !yes)
        return LoginOutcome::stay();
    if (pending == Pending::LockedUser) {
        // The old lock file goes first, because setTheUser creates a new one for this logon.
        mUsers.deleteLockFile(name);
        return logOn(name, false);
    }
    return logOn(name, true);
}

LoginOutcome LoginPresenter::logOn(const std::string& name, bool storePassword)
{
    // The logon precedes saving the password because it creates a new user's folder.
    if (!mUsers.setTheUser(name))
        return LoginOutcome::message(ErrorKeys::kUserLogonErr, 1);
    if (storePassword && !mUsers.savePassword(mFields.password, name)) {
        // Without a stored password the user could not log on again: take the logon back.
        mUsers.undoLogon();
        return LoginOutcome::message(ErrorKeys::kLogonUndone, 1);
    }
    if (mCreatingAdmin) {
        // Another account could have made the folder while the password was being typed.
        if (mUsers.administratorFolderForeign()) {
            mUsers.undoLogon();
            clearPasswords();
            return LoginOutcome::message(ErrorKeys::kAdminFolderNotAdministrators, 0);
        }
        // Recorded last, so a logon that was taken back above does not count as having made the
        // administrator.
        mUsers.administratorMade();
    }
    return LoginOutcome::loggedOn();
}

bool LoginPresenter::mayChoosePassword(const std::string& name) const
{
    // Start would refuse such a user or ask for the existing password, so the second row would
    // mislead.
    if (mUsers.hasPassword(name) || mUsers.belongsToAnotherAccount(name))
        return false;
    return !(isAdministrator(name) && mUsers.administratorFolderForeign());
}

LoginOutcome LoginPresenter::refuseOtherAccount(const std::string& name)
{
    clearPasswords();
    showConfirmation(false);
    if (isAdministrator(name))
        return LoginOutcome::message(ErrorKeys::kAdminFolderOtherAccount, 1);
    LoginOutcome outcome = LoginOutcome::message(ErrorKeys::kUserFolderOtherAccount, 1);
    outcome.values = {name, name};
    return outcome;
}

LoginOutcome LoginPresenter::quitButton()
{
    m_bQuit = true;
    return LoginOutcome::quit();
}

std::string LoginPresenter::refusalOf(const std::string& name)
{
    // The blank test must come first: front() may not be called on an empty string.
    if (name.empty())
        return ErrorKeys::kUserNameBlank;
    if (name.front() == ' ')
        return ErrorKeys::kUserNameSpace;
    // Names become folder names: those that cannot be one are refused before anything is made.
    if (const NameProblem problem = checkPathName(name, kMaxUserNameBytes); problem != NameProblem::None)
        return refusalKeyOf(problem, ErrorKeys::kUserNameNotAllowed);
    return {};
}

LoginOutcome LoginPresenter::refuseName(const std::string& refusal, const std::string& name)
{
    // A leading space is shown as a warning (0), the other refusals as information (1).
    LoginOutcome outcome = LoginOutcome::message(refusal, refusal == ErrorKeys::kUserNameSpace ? 0 : 1, Focus::Name);
    outcome.values = refusalValuesOf(refusal, name);
    return outcome;
}

bool LoginPresenter::isAdministrator(const std::string& name)
{
    // "admin" and "ADMIN" count as the administrator too, so the special rules cannot be missed
    // through spelling.
    return LumStringList::equalIgnoringCase(name, kAdmin);
}

bool LoginPresenter::userLimitReached() const
{
    // Counts the existing users without the administrator: "Admin", "Ann" and "Bob" give 2. The
    // user about to be added is not included.
    const auto users = mUsers.allUsers();
    const auto others
        = std::count_if(users.begin(), users.end(), [](const std::string& user) { return !isAdministrator(user); });
    return !Edition::mayAddUser(mEdition, static_cast<int>(others));
}

LoginOutcome LoginPresenter::refuseForUserLimit()
{
    mFields.typedName.clear();
    clearPasswords();
    return LoginOutcome::message(ErrorKeys::kFiveUsersAdd, 1, Focus::Name);
}

void LoginPresenter::clearPasswords()
{
    // Both go together, so that a leftover entry is not compared with a password typed for another
    // name.
    mFields.password.clear();
    mFields.passwordAgain.clear();
}
