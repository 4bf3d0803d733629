/*
 * Gates administrator tasks: returns true for the administrator, otherwise shows a message and
 * returns false.
 */
#include "admin/tasks/AdminCheck.h"

#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/users/LumAdmin.h"

bool AdminCheck::adminCheckOK()
{
    if (LumAdmin::instance().isAdmin())
        return true;
    LumAlert::errorMessage(ErrorKeys::kAdminOnly, 0, 1);
    return false;
}
