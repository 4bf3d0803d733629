#pragma once

#include <string>
#include <vector>

/// The one rule for a name typed into a set dialog. The checks run in a fixed order and the
/// first that fails names the message: an empty name ("BlankName"), a built-in name that
/// begins with "#", a name that begins with a blank, a name already in the dialog's list
/// (ignoring case), and last the check every name passes before it becomes a file name.
class SetNameCheck final {
public:
    SetNameCheck() = delete;

    /// The "Error" keys of the checks whose message depends on the dialog.
    struct Keys {
        const char* readOnlyName; // the name begins with "#"
        const char* leadingBlank; // the name begins with a blank
    };

    /// The key of the message that refuses the name; empty when it passes. existing is the
    /// dialog's list, or nullptr when its caller checks for existing names itself.
    static std::string refusalOf(const std::string& name, const Keys& keys, const std::vector<std::string>* existing);
};
