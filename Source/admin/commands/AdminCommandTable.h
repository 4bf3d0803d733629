#pragma once

#include <cstdint>
#include <span>

/// The administrator commands the task codes name: every code the Admin tab and the
/// administrator menu may post, with the command it runs. Any other code names nothing.
class AdminCommandTable final {
public:
    AdminCommandTable() = delete;

    struct Command {
        std::int32_t taskCode;
        /// The controller's command of the code, as the commands are named.
        const char* name;
    };

    /// Every command, by ascending task code.
    static std::span<const Command> all();
    /// The command of a task code; nullptr for a code that names none.
    static const Command* commandOfTaskCode(std::int32_t code);
};
