#pragma once

#include "admin/ui/users/UserListActionPanel.h"

/// The dialog that removes a user's password: the users who have one; the user chooses a new
/// password at the next logon.
class RemoveUserPasswordPanel final : public UserListActionPanel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RemoveUserPasswordPanel)

public:
    explicit RemoveUserPasswordPanel(QWidget* parent = nullptr);
    ~RemoveUserPasswordPanel() override;

    void RemovePasswordButton() { actionButtonPressed(); }
};
