#pragma once

#include "admin/tasks/AdminTaskList.h"

/// The four editions' administrator task lists: constant data, built once and only read after.
class AdminTaskTables final {
public:
    AdminTaskTables() = delete;

    /// Builds the four lists; the program calls it at start, before any window exists. Later
    /// calls, and the first lookup when nobody called it, find them built.
    static void initAdminTaskTables();
    /// The list of an edition: 2, 3 and 4 their own, any other value the single-user list.
    static const AdminTaskList& listForEdition(int edition);
};
