/*
 * Only a code found in the command table reaches the administrator check, and only a passed check
 * dispatches it; the result tells whether the code was known, not whether its command ran.
 */
#include "admin/commands/AdminTaskDispatcher.h"

#include "admin/commands/AdminCommandTable.h"
#include "admin/tasks/AdminCheck.h"
#include "core/control/TaskDispatch.h"

bool AdminTaskDispatcher::performAdminTask(std::int32_t code)
{
    if (AdminCommandTable::commandOfTaskCode(code) == nullptr)
        return false;
    if (AdminCheck::adminCheckOK())
        TaskDispatch::instance().dispatch(TaskDispatch::Kind::Admin, code);
    return true;
}
