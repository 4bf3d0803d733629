#pragma once

#include "admin/ui/users/UserListActionPanel.h"

/// The logons dialog: the users logged on now; logging one off removes a logon that was left
/// behind.
class ViewLogonsPanel final : public UserListActionPanel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ViewLogonsPanel)

public:
    explicit ViewLogonsPanel(QWidget* parent = nullptr);
    ~ViewLogonsPanel() override;

    void LogoffButton() { actionButtonPressed(); }
};
