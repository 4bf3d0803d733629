#pragma once

#include <string>
#include <vector>

/// What the logon dialog shows: the presenter keeps it, the dialog copies it to its widgets
/// after every action and reports what the user types.
struct LoginFields {
    /// The name is typed into a field; otherwise it is chosen from the list of users.
    bool nameTyped = true;
    /// False while the administrator is being created: the name is fixed.
    bool nameEditable = true;
    std::string typedName;
    /// The list of users to choose from, and the index of the chosen one (-1: none).
    std::vector<std::string> users;
    int chosenUser = -1;
    std::string password;
    std::string passwordAgain;
    /// The "Password again" row, shown while a new password is being chosen.
    bool confirmationShown = false;
    /// Key in the "Display" table of the hint under the fields.
    std::string messageKey;
    /// "<edition>, Version: <version>".
    std::string versionLine;
};
