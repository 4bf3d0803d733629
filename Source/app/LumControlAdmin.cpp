// The administrator commands of the application controller: the task codes of the Admin tab
// and of the administrator menu, and the menu items without a code of their own.
#include "app/LumControl.h"

#include "admin/commands/AdminTaskDispatcher.h"
#include "admin/tasks/AdminCheck.h"
#include "admin/ui/AdminResultsCommands.h"
#include "admin/ui/AdminUserCommands.h"
#include "app/MenuLayout.h"
#include "reading/ui/LumWindow.h"
#include "training/ui/ViewTestResultsCommand.h"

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
    // "Clear Test Results..." and "Export Test Results of All Users..." run the results commands.
    if (QAction* clear = item({600, 620}, 627))
        connect(clear, &QAction::triggered, this,
            [this] { performAdminTaskCode(AdminResultsCommands::kClearUserTestResults); });
    if (QAction* exportAll = item({600, 620}, 629))
        connect(exportAll, &QAction::triggered, this,
            [this] { performAdminTaskCode(AdminResultsCommands::kExportUserTestResults); });
}

void LumControl::createAdminResultsCommands()
{
    mAdminResultsCommands = new AdminResultsCommands(
        mWindow, mViewTestResultsCommand->viewTestResultsPanel(), [] { return AdminCheck::adminCheckOK(); },
        [this] { return mEdition; }, this);
    mAdminResultsCommands->registerTasks();
}
