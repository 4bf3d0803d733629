/*
 * Declares the adapter between the logon dialog's LoginUsers interface and the users model. It has
 * no data members, so each answer comes from the model at the time of the call.
 */
#pragma once

#include "core/logon/LoginUsers.h"

/// The logon dialog's questions answered by the users model (LumAdmin and the "Users" folder).
class LumAdminLoginUsers final : public LoginUsers {
public:
    std::vector<std::string> allUsers() const override;
    bool doesUserExist(const std::string& name) const override;
    bool hasPassword(const std::string& name) const override;
    PasswordCheckResult checkPassword(const std::string& typed, const std::string& name) const override;
    bool isLockedUser(const std::string& name) const override;
    void deleteLockFile(const std::string& name) override;
    // The compiler warns when a caller drops this result or that of savePassword.
    [[nodiscard]] bool setTheUser(const std::string& name) override;
    [[nodiscard]] bool savePassword(const std::string& typed, const std::string& name) override;
    void undoLogon() override;
    bool belongsToAnotherAccount(const std::string& name) const override;
    bool administratorFolderForeign() const override;
    void administratorMade() override;
};
