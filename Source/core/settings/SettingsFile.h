#pragma once

#include <cstdint>
#include <string>

/// What the settings stores ("options", "prefs", "filter", "globalConfig") do when one of
/// their files is damaged or cannot be saved: the user hears of it, and no damaged file is
/// ever replaced without a copy being kept.
class SettingsFile final {
public:
    SettingsFile() = delete;

    /// Moves a file that cannot be read or parsed aside, to its name with ".corrupt" added
    /// (".corrupt2" to ".corrupt99" when that is taken), and tells the user. Answers the path
    /// it was moved to, or empty when it could not be moved (the user is told that too).
    static std::string setAsideDamaged(const std::string& path);

    /// Records the result of a save. A failure is reported to the user once; further failures
    /// of the same file stay quiet until one of its saves has succeeded.
    static void saveFinished(const std::string& path, std::int32_t code);
};
