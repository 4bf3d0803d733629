/*
 * Sets up the shared user-list dialog for removing passwords; the constructor passes only the
 * purpose and the texts, while listing, selecting and acting stay in UserListActionPanel.
 */
#include "admin/ui/users/RemoveUserPasswordPanel.h"

RemoveUserPasswordPanel::RemoveUserPasswordPanel(QWidget* parent)
    : UserListActionPanel(UserListActionPresenter::Purpose::RemovePassword, tr("Remove User Password"),
        tr("These users have a password. Choose the user who has forgotten it and press Remove Password; the user "
           "then chooses a new password at the next logon."),
        tr("Remove Password"), parent)
{
    setObjectName(QStringLiteral("RemoveUserPasswordPanel"));
}

RemoveUserPasswordPanel::~RemoveUserPasswordPanel() = default;
