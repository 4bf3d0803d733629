// The administrator commands of the application controller: the task codes of the Admin tab
// and of the administrator menu, and the menu items without a code of their own.
#include "app/LumControl.h"

#include "admin/commands/AdminTaskDispatcher.h"
#include "admin/ui/AdminUserCommands.h"
#include "app/MenuLayout.h"

#include <QAction>

void LumControl::performAdminTask(const platform::Notification& note)
{
    performAdminTaskCode(static_cast<int>(note.object.intValue()));
}

void LumControl::performAdminTaskCode(int code)
{
    AdminTaskDispatcher::performAdminTask(code);
}

void LumControl::connectAdminMenuCommands()
{
    // "Import User List..." (the editions that offer it) opens the add-users dialog's import.
    if (QAction* importList = item({600, 610}, 614))
        connect(importList, &QAction::triggered, mAdminUserCommands, &AdminUserCommands::importUserList);
}
