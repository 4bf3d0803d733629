/*
 * Sets up the shared user-list dialog for logging users off; the constructor supplies the Logoff
 * purpose and the texts, and UserListActionPanel does the rest.
 */
#include "admin/ui/users/ViewLogonsPanel.h"

ViewLogonsPanel::ViewLogonsPanel(QWidget* parent)
    : UserListActionPanel(UserListActionPresenter::Purpose::Logoff, tr("User Logons"),
        tr("These users are logged on. A logon stays behind when the program was closed abnormally; log off a user "
           "who is no longer using the program so that the next logon goes without a question."),
        tr("Log Off"), parent)
{
    setObjectName(QStringLiteral("ViewLogonsPanel"));
}

ViewLogonsPanel::~ViewLogonsPanel() = default;
