/*
 * Renames damaged settings files out of the way and reports save errors. Both static functions end
 * in alerts; the save side shares a set of failing paths that lasts as long as the process.
 */
#include "core/settings/SettingsFile.h"

#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "platform/FileErrors.h"
#include "platform/FileSystem.h"

#include <set>

namespace {

// Files whose last save failed and whose user has been told.
std::set<std::string>& failingFiles()
{
    // Allocated once and not deleted, so a save during program exit still finds the set alive.
    static auto* files = new std::set<std::string>;
    return *files;
}

} // namespace

std::string SettingsFile::setAsideDamaged(const std::string& path)
{
    std::string aside;
    for (int n = 1; n <= 99; ++n) {
        const std::string candidate = path + ".corrupt" + (n == 1 ? std::string() : std::to_string(n));
        if (platform::fs::exists(candidate))
            continue; // an earlier damaged copy: keep it too
        if (platform::fs::rename(path, candidate) == platform::kNoErr)
            aside = candidate;
        // Only the first free name is tried: if that rename fails, aside stays empty and the other
        // alert is shown.
        break;
    }
    if (aside.empty()) {
        LumAlert::message(formatWithStrings(LumAlert::errorText(ErrorKeys::kSettingsFileDamagedNotKept), {path}),
                          0, 0);
    } else {
        LumAlert::message(formatWithStrings(LumAlert::errorText(ErrorKeys::kSettingsFileDamaged),
                                            {path, platform::fs::lastComponent(aside)}),
                          0, 0);
    }
    return aside;
}

void SettingsFile::saveFinished(const std::string& path, std::int32_t code)
{
    if (code == platform::kNoErr) {
        failingFiles().erase(path);
        return;
    }
    // insert().second is true only for a path not yet in the set, which keeps repeated failures
    // quiet.
    if (failingFiles().insert(path).second)
        LumAlert::message(formatWithStrings(LumAlert::errorText(ErrorKeys::kSettingsSaveErr), {path}), 0, 0);
}
