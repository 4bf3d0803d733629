#pragma once

/// The two site options the logon dialog follows. The program reads them from the site's
/// stored options (GlobalLoginSiteOptions); tests set them directly.
class LoginSiteOptions {
public:
    virtual ~LoginSiteOptions() = default;

    /// Users type their name instead of choosing it from a list.
    virtual bool forceUsersToLogon() const = 0;
    /// An unknown name creates a new user, who then chooses a password.
    virtual bool addUserFromLogonScreen() const = 0;
    /// Switches both on and saves them: before the administrator exists, names are typed and
    /// the first one creates a user.
    virtual void allowTypedNamesAndNewUsers() = 0;
};
