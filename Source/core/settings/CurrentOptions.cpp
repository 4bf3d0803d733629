#include "core/settings/CurrentOptions.h"
#include "core/messages/ErrorKeys.h"

#include "core/settings/AlertStoreReporter.h"
#include "core/settings/StandardOptions.h"
#include "core/users/LumAdmin.h"

#include <utility>

namespace {

using Rules = StoredFileRules;

// A new user's file is made with the defaults at the first load, and saves only ever replace
// it. A short file reads zero-filled (its record was never filled past its end). Damaged, and
// kept aside: an empty file (nothing of a record is in it), one longer than a record, one that
// cannot be read, and a record that is plainly not one of ours (isPlausibleOptRec).
constexpr StoredFileRules kOptionsFileRules {
    .whenAbsent = Rules::WhenAbsent::WriteDefaults,
    .whenEmpty = Rules::WhenEmpty::Damaged,
    .maxBytes = kOptRecSize,
    .recordSize = kOptRecSize,
    .whenShort = Rules::WhenShort::ZeroFilled,
    .whenDamaged = Rules::WhenDamaged::SetAside,
    .whenNotMovable = Rules::WhenNotMovable::ReplacedByTheNextSave,
    .saving = Rules::Saving::OnlyReplacesAnExistingFile,
    .saveFailures = Rules::SaveFailures::ToldOnceUntilASaveSucceeds,
    .naming = Rules::Naming::ByPath,
    .damagedKeptKey = ErrorKeys::kSettingsFileDamaged,
    .damagedNotKeptKey = ErrorKeys::kSettingsFileDamagedNotKept,
    .saveFailedKey = ErrorKeys::kSettingsSaveErr,
};

StoredFile<OptRec>::Format optionsFormat()
{
    return {
        [](const std::string& bytes) -> std::optional<OptRec> {
            if (!isPlausibleOptRec(bytes))
                return std::nullopt;
            OptRec rec = decodeOptRec(bytes);
            clampOptRec(rec);
            return rec;
        },
        [](const OptRec& rec) { return encodeOptRec(rec); },
        [] {
            OptRec fresh; // a clean record
            StandardOptions::defaultWindowOptions(fresh);
            return fresh;
        },
    };
}

} // namespace

CurrentOptions& CurrentOptions::instance()
{
    static auto* options = new CurrentOptions([] { return LumAdmin::instance().userFolder(); },
        AlertStoreReporter::instance()); // lives for the whole run
    return *options;
}

CurrentOptions::CurrentOptions(FolderSource userFolder, StoreReporter& reporter)
    : mUserFolder(std::move(userFolder))
    , mFile(optionsFormat(), kOptionsFileRules, reporter)
{
}

std::string CurrentOptions::optionsFilePath() const
{
    const std::string folder = mUserFolder();
    return folder.empty() ? std::string() : folder + "options";
}

void CurrentOptions::getOptions(OptRec& rec)
{
    rec = options();
}

const OptRec& CurrentOptions::options()
{
    if (m_optRec.speed == 0) {
        StandardOptions::defaultWindowOptions(m_optRec);
        ++mChanges;
        saveOptionsFile();
    }
    return m_optRec;
}

void CurrentOptions::setOptions(const OptRec& rec)
{
    // Held as the next load will read it: the file only ever holds what the options allow.
    m_optRec = rec;
    clampOptRec(m_optRec);
    ++mChanges;
    saveOptionsFile();
}

bool CurrentOptions::loadOptionsFile()
{
    const std::string path = optionsFilePath();
    if (path.empty())
        return false;

    StoredFileLoad<OptRec> loaded = mFile.load(path);
    switch (loaded.found) {
    case StoredFileFound::Contents:
        m_optRec = loaded.value;
        ++mChanges;
        return true;
    case StoredFileFound::NoFile:
    case StoredFileFound::DamagedSetAside:
        // A new user, or a damaged file kept aside: the defaults, once they are in the file.
        if (!loaded.defaultsWritten)
            return false;
        m_optRec = loaded.value;
        ++mChanges;
        return true;
    case StoredFileFound::DamagedInPlace:
    case StoredFileFound::DamagedIgnored:
        break;
    }
    // The defaults are held (so that no first read writes them over the file), and the file
    // stays until the user changes an option.
    m_optRec = loaded.value;
    ++mChanges;
    return false;
}

bool CurrentOptions::saveOptionsFile()
{
    const std::string path = optionsFilePath();
    if (path.empty())
        return false; // nobody is logged on
    return mFile.save(path, m_optRec) == StoredFileSave::Saved;
}
