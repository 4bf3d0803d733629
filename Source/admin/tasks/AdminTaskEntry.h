#pragma once

#include <cstdint>
#include <string>

/// One row of an administrator task list: a section header, or a command indented under it.
struct AdminTaskEntry {
    /// Headers are upper-case and flush left; command titles begin with kCommandIndent.
    std::string title;
    std::uint8_t isHeader = 0;
    /// The row's help text in the "Wizard" table.
    std::string helpKey;
    /// The command's task code; 0 on header rows and on unused rows.
    std::int32_t taskCode = 0;

    /// What stands before a command's name so that it shows under its header.
    static constexpr const char* kCommandIndent = "        ";

    bool operator==(const AdminTaskEntry&) const = default;
};
