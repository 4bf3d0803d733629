#pragma once

#include <cstdint>

/// Turns the task code of "PerformAdminTaskNotification" (or of an administrator menu item)
/// into its command: a code of the command table runs its command, once the administrator
/// check has passed; any other code does nothing and tells nothing. The commands themselves
/// are registered with the task dispatcher by the libraries that build them.
class AdminTaskDispatcher final {
public:
    AdminTaskDispatcher() = delete;

    /// Runs the command of the code. False for a code that names no command; true otherwise,
    /// also when the check refused the user (who was told) or the command is not in the
    /// program yet.
    static bool performAdminTask(std::int32_t code);
};
