#pragma once

/// The check every administrator command begins with.
class AdminCheck final {
public:
    AdminCheck() = delete;

    /// True when the user logged on may administer; otherwise tells the user that the command
    /// is the administrator's ("AdminOnly") and answers false.
    [[nodiscard]] static bool adminCheckOK();
};
