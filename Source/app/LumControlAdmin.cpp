// The administrator commands of the application controller: the task codes of the Admin tab
// and of the administrator menu, and the menu items without a code of their own.
#include "app/LumControl.h"

#include "admin/commands/AdminTaskDispatcher.h"
#include "admin/tasks/AdminCheck.h"
#include "admin/ui/results/AdminResultsCommands.h"
#include "admin/ui/users/AdminUserCommands.h"
#include "app/MenuLayout.h"
#include "core/settings/CurrentPrefs.h"
#include "core/settings/PrefKeys.h"
#include "course/home/HomeTabGate.h"
#include "games/ui/texts/GameTextCommands.h"
#include "reading/ui/frame/LumWindow.h"
#include "training/ui/results/ViewTestResultsCommand.h"

#include <QAction>
#include <QMenu>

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
    if (QAction* tasks = item({600}, 690))
        connect(tasks, &QAction::triggered, this, &LumControl::administratorTasks);
}

void LumControl::connectGameTextMenuCommands()
{
    // The four commands of a game follow each other from the game's first code: the editor,
    // removing, importing and exporting a text.
    struct Command {
        int tag;
        int offset;
    };
    static constexpr Command kCommands[] = {{671, 0}, {672, 1}, {674, 2}, {675, 3}};
    for (const Command& command : kCommands) {
        QAction* sub = item({600, 670}, command.tag);
        if (!sub || !sub->menu())
            continue;
        for (QAction* game : sub->menu()->actions()) {
            const int number = MenuLayout::tagOf(game);
            if (game->isSeparator() || number < 1 || number > 5)
                continue;
            const int code = GameTextCommands::kFirstTaskCode + (number - 1) * 4 + command.offset;
            connect(game, &QAction::triggered, this, [this, code] { performAdminTaskCode(code); });
        }
    }
}

void LumControl::administratorTasks()
{
    if (!adminCheckOK())
        return;
    CurrentPrefs::instance().setStringValue(HomeTabGate::kAdmin, PrefKeys::kTabLabel);
    startWizard();
}

void LumControl::createAdminResultsCommands()
{
    mAdminResultsCommands = new AdminResultsCommands(
        mWindow, mViewTestResultsCommand->viewTestResultsPanel(), [] { return AdminCheck::adminCheckOK(); },
        [this] { return mEdition; }, this);
    mAdminResultsCommands->registerTasks();
}
