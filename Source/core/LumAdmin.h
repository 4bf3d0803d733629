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

private:
    LumAdmin() = default;
    std::string mUserName;
};
