#pragma once

#include <string>

/// The logged-on user and the users of the installation.
class LumAdmin final {
public:
    static LumAdmin& instance();

    /// True when the data folder's "Users" folder exists or could be created; tells the user
    /// when it cannot be created.
    static bool createUsersDirectory();

    /// The logged-on user's name; empty while nobody is logged on.
    const std::string& userName() const { return mUserName; }
    /// True while somebody is logged on.
    bool validUser() const { return !mUserName.empty(); }
    /// The user's folder ("Users/<name>/" in the data folder); empty while nobody is logged on.
    std::string userFolder() const;
    /// Records who is logged on, without touching any file (logging on and off do the rest).
    void setCurrentUserName(const std::string& name) { mUserName = name; }

private:
    LumAdmin() = default;
    std::string mUserName;
};
