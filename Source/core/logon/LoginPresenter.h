#pragma once

#include "core/logon/LoginFields.h"
#include "core/logon/LoginOutcome.h"

#include <string>

class LoginSiteOptions;
class LoginUsers;

/// The rules of the logon dialog: which name field is shown, when a new password is typed
/// twice, which names and passwords are refused, the question about a user who seems to be
/// logged on already, the edition's limit on users, and the first start, which creates the
/// administrator "Admin". The dialog reports the user's typing and actions; each action
/// answers what the dialog does next, and fields() says what it shows.
class LoginPresenter final {
public:
    LoginPresenter(int edition, LoginUsers& users, LoginSiteOptions& site);

    /// Prepares the dialog before each run.
    LoginOutcome initialize();
    const LoginFields& fields() const { return mFields; }
    /// True when the dialog ended with Quit.
    bool quit() const { return m_bQuit; }
    /// True while the administrator is being created (the first start).
    bool creatingAdministrator() const { return mCreatingAdmin; }

    // What the user types. A password belongs to the name it was typed for: a changed
    // name empties both password fields.
    void typeName(const std::string& name);
    void typePassword(const std::string& password) { mFields.password = password; }
    void typePasswordAgain(const std::string& password) { mFields.passwordAgain = password; }

    /// A user was chosen from the list.
    LoginOutcome userNameMenu(int index);
    /// The name field's editing ended (Return, or the field was left).
    LoginOutcome userNameEdit();
    LoginOutcome startButton();
    /// The answer to the question of the last outcome: true for Yes.
    LoginOutcome answer(bool yes);
    LoginOutcome quitButton();
    /// The user's gesture that ended the name field's editing is over. A Start pressed in the
    /// same gesture as a refused name (Return, or a click that left the field) does not
    /// report the name a second time; a later Start does.
    void endGesture() { m_bDisplayedBlank = false; }

    /// The name Start works with: the chosen user when the list is shown, else the typed name.
    std::string chosenName() const;

private:
    enum class Pending { None, LockedUser, EmptyPassword };

    /// Why a name is refused, as the key of its message; empty when it is not.
    static std::string refusalOf(const std::string& name);
    static LoginOutcome refuseName(const std::string& refusal, const std::string& name);
    static bool isAdministrator(const std::string& name);
    /// True when the edition has no room for another user besides the existing ones.
    bool userLimitReached() const;
    /// "FiveUsersAdd": the name field is emptied for another try.
    LoginOutcome refuseForUserLimit();
    /// True when the user may choose a new password here: none chosen yet, and the folder
    /// is this account's to write (and, for "Admin", the administrator's).
    bool mayChoosePassword(const std::string& name) const;
    /// The user's folder is another account's: the user logs on from there.
    LoginOutcome refuseOtherAccount(const std::string& name);
    LoginOutcome logOnWithPassword(const std::string& name);
    LoginOutcome logOnChoosingPassword(const std::string& name);
    /// Logs the user on, storing the typed password when one was being chosen.
    LoginOutcome logOn(const std::string& name, bool storePassword);
    void showConfirmation(bool shown) { mFields.confirmationShown = shown; }
    void clearPasswords();

    int mEdition;
    LoginUsers& mUsers;
    LoginSiteOptions& mSite;
    LoginFields mFields;
    bool m_bQuit = false;
    /// Set when the name field's action has just refused the name (see endGesture).
    bool m_bDisplayedBlank = false;
    bool mCreatingAdmin = false;
    Pending mPending = Pending::None;
    std::string mPendingName;
};
