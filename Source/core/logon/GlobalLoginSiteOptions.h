#pragma once

#include "core/logon/LoginSiteOptions.h"

class GlobalOptions;

/// The logon dialog's site options, read from and saved to the site's stored options.
class GlobalLoginSiteOptions final : public LoginSiteOptions {
public:
    /// Works on the given holder; the program passes GlobalOptions::instance().
    explicit GlobalLoginSiteOptions(GlobalOptions& options);

    bool forceUsersToLogon() const override;
    bool addUserFromLogonScreen() const override;
    void allowTypedNamesAndNewUsers() override;

private:
    GlobalOptions& mOptions;
};
