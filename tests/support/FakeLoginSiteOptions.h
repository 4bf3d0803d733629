#pragma once

// The logon dialog's two site options, held in memory for its tests (header only).

#include "core/logon/LoginSiteOptions.h"

namespace lumtest {

class FakeLoginSiteOptions final : public LoginSiteOptions {
public:
    FakeLoginSiteOptions(bool typedNames, bool newUsers)
        : force(typedNames)
        , addUsers(newUsers)
    {
    }

    bool forceUsersToLogon() const override { return force; }
    bool addUserFromLogonScreen() const override { return addUsers; }
    void allowTypedNamesAndNewUsers() override
    {
        force = true;
        addUsers = true;
        ++saves;
    }

    bool force;
    bool addUsers;
    int saves = 0;
};

} // namespace lumtest
