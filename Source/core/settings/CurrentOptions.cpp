#include "core/settings/CurrentOptions.h"

#include "core/users/LumAdmin.h"
#include "core/files/ObjUtils.h"
#include "core/settings/SettingsFile.h"
#include "core/settings/StandardOptions.h"
#include "platform/FileErrors.h"
#include "platform/FileSystem.h"

CurrentOptions& CurrentOptions::instance()
{
    static auto* options = new CurrentOptions; // lives for the whole run
    return *options;
}

std::string CurrentOptions::optionsFilePath()
{
    const std::string folder = LumAdmin::instance().userFolder();
    return folder.empty() ? std::string() : folder + "options";
}

void CurrentOptions::getOptions(OptRec& rec)
{
    if (m_optRec.speed == 0) {
        StandardOptions::defaultWindowOptions(m_optRec);
        saveOptionsFile();
    }
    rec = m_optRec;
}

void CurrentOptions::setOptions(const OptRec& rec)
{
    m_optRec = rec;
    saveOptionsFile();
}

bool CurrentOptions::loadOptionsFile()
{
    const std::string path = optionsFilePath();
    if (path.empty())
        return false;

    if (platform::fs::exists(path)) {
        if (auto bytes = platform::fs::readFile(path)) {
            OptRec loaded = decodeOptRec(*bytes); // a short file reads zero-filled
            clampOptRec(loaded);
            m_optRec = loaded;
            return true;
        }
        SettingsFile::setAsideDamaged(path);
    }

    // A new user (or a damaged file): the defaults, from a clean record.
    OptRec fresh;
    StandardOptions::defaultWindowOptions(fresh);
    const std::int32_t rc = platform::fs::writeFileAtomically(path, encodeOptRec(fresh));
    SettingsFile::saveFinished(path, rc);
    if (rc != platform::kNoErr)
        return false;
    m_optRec = fresh;
    return true;
}

bool CurrentOptions::saveOptionsFile()
{
    const std::string path = optionsFilePath();
    if (path.empty() || !platform::fs::exists(path))
        return false; // no user, or no file yet: loading creates it
    const std::int32_t rc = platform::fs::writeFileAtomically(path, encodeOptRec(m_optRec));
    SettingsFile::saveFinished(path, rc);
    return rc == platform::kNoErr;
}
