/*
 * Answers the logon dialog's questions from a vector of users and changes that vector as the
 * dialog logs users on, saves passwords or removes locks. Lookups by name go through find, so the
 * case of a name's letters does not matter. setTheUser and undoLogon share loggedOn, which tells
 * them whose lock to release. Tests set the failure flags beforehand and read loggedOn and the
 * counter afterwards.
 */
#pragma once

// Users kept in memory for the logon dialog's tests (header only: the tests that use it
// link the core library, the support library does not).

#include "core/lists/LumStringList.h"
#include "core/logon/LoginUsers.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lumtest {

class FakeLoginUsers final : public LoginUsers {
public:
    struct User {
        std::string name;
        std::optional<std::string> password; // none: no password chosen yet
        bool locked = false;
        bool damaged = false; // the password file cannot be checked
        bool otherAccount = false; // the folder is another account's of the computer
    };

    // Names are not checked for duplicates: find answers the first match, so a second user of the
    // same name is never reached.
    void add(const std::string& name, std::optional<std::string> password = std::nullopt, bool locked = false)
    {
        mUsers.push_back({name, std::move(password), locked});
    }
    /// The user the name stands for (names compare ignoring case), or nullptr.
    const User* find(const std::string& name) const
    {
        auto it = std::find_if(mUsers.begin(), mUsers.end(),
            [&](const User& u) { return LumStringList::equalIgnoringCase(u.name, name); });
        // The pointer goes into mUsers, so a later add may leave it dangling; look the user up
        // again after adding.
        return it == mUsers.end() ? nullptr : &*it;
    }
    User* find(const std::string& name) { return const_cast<User*>(std::as_const(*this).find(name)); }
    /// A user whose password file is there but damaged.
    void addDamaged(const std::string& name)
    {
        add(name);
        find(name)->damaged = true;
    }

    std::vector<std::string> allUsers() const override
    {
        std::vector<std::string> names;
        for (const auto& u : mUsers)
            names.push_back(u.name);
        return names;
    }
    bool doesUserExist(const std::string& name) const override { return find(name) != nullptr; }
    bool hasPassword(const std::string& name) const override
    {
        const User* u = find(name);
        return u && (u->password || u->damaged);
    }
    PasswordCheckResult checkPassword(const std::string& typed, const std::string& name) const override
    {
        const User* u = find(name);
        // Comes before the password test, because a user made by addDamaged has no password and
        // would otherwise count as NoPasswordFile.
        if (u && u->damaged)
            return PasswordCheckResult::Damaged;
        if (!u || !u->password)
            return PasswordCheckResult::NoPasswordFile;
        return *u->password == typed ? PasswordCheckResult::Correct : PasswordCheckResult::Wrong;
    }
    bool isLockedUser(const std::string& name) const override
    {
        const User* u = find(name);
        return u && u->locked;
    }
    void deleteLockFile(const std::string& name) override
    {
        if (User* u = find(name))
            u->locked = false;
    }
    bool setTheUser(const std::string& name) override
    {
        // Refuses before anything changes, so the former user stays logged on and locked.
        if (failLogon)
            return false;
        if (!find(name))
            add(name);
        // The old lock goes before the new one is set; the other way round, a user logging on
        // twice in a row would end up unlocked.
        if (User* previous = loggedOn.empty() ? nullptr : find(loggedOn))
            previous->locked = false;
        find(name)->locked = true;
        loggedOn = name;
        return true;
    }
    bool savePassword(const std::string& typed, const std::string& name) override
    {
        if (failPasswordSave)
            return false;
        // The user must already be in the list, as the result of find is used unchecked.
        find(name)->password = typed;
        find(name)->damaged = false;
        return true;
    }
    bool belongsToAnotherAccount(const std::string& name) const override
    {
        const User* u = find(name);
        return u && u->otherAccount;
    }
    bool administratorFolderForeign() const override { return adminFolderForeign; }
    void administratorMade() override { ++administratorsMade; }
    void undoLogon() override
    {
        if (User* u = loggedOn.empty() ? nullptr : find(loggedOn))
            u->locked = false;
        // A user whom setTheUser added stays in the list, and the former user's lock does not come
        // back.
        loggedOn.clear();
    }

    std::string loggedOn;
    bool failLogon = false;
    bool failPasswordSave = false;
    bool adminFolderForeign = false;
    int administratorsMade = 0;

private:
    std::vector<User> mUsers;
};

} // namespace lumtest
