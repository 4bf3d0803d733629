/*
 * Keeps a short list of absolute document paths, newest first, in a property list in the current
 * user's folder. Every public operation first goes through a step that compares the folder's
 * present path with the one last loaded and reads the list again when they differ, so a change of
 * user needs no call from outside. Changes are made on a copy, which replaces the held list only
 * once it has been written.
 */
#include "reading/stores/RecentDocuments.h"

#include "core/files/ObjUtils.h"
#include "core/messages/ErrorKeys.h"
#include "core/settings/AlertStoreReporter.h"
#include "core/users/LumAdmin.h"
#include "platform/text/PropertyList.h"

#include <algorithm>

namespace {

using platform::PlistValue;
using Rules = StoredFileRules;

// Like every settings file: a missing one is an empty list until the first document, a
// damaged one is kept aside and reported, a failed save is told once until one succeeds.
constexpr StoredFileRules kRecentDocumentsRules {
    .whenAbsent = Rules::WhenAbsent::KeepAbsent,
    .whenEmpty = Rules::WhenEmpty::Damaged,
    .maxBytes = kPropertyListMaxBytes,
    .recordSize = 0,
    .whenShort = Rules::WhenShort::Damaged,
    .whenDamaged = Rules::WhenDamaged::SetAside,
    .whenNotMovable = Rules::WhenNotMovable::ReplacedByTheNextSave,
    .saving = Rules::Saving::CreatesTheFile,
    .saveFailures = Rules::SaveFailures::ToldOnceUntilASaveSucceeds,
    .naming = Rules::Naming::ByPath,
    .damagedKeptKey = ErrorKeys::kSettingsFileDamaged,
    .damagedNotKeptKey = ErrorKeys::kSettingsFileDamagedNotKept,
    .saveFailedKey = ErrorKeys::kSettingsSaveErr,
};

constexpr const char* kRootKey = "RecentDocuments";

// Gives the store its three functions: decode, encode and the value that stands in when there is
// no usable file. A nullopt from the decoder marks the file as damaged, whereas unusable entries
// are merely left out.
StoredFile<std::vector<std::string>>::Format recentDocumentsFormat()
{
    return {
        [](const std::string& bytes) -> std::optional<std::vector<std::string>> {
            const platform::PlistReadResult read = platform::parsePropertyList(bytes);
            const PlistValue* entries = read.ok() ? read.value.find(kRootKey) : nullptr;
            if (entries == nullptr || !entries->isArray())
                return std::nullopt;
            // Only absolute paths name a document; anything else in the list is passed over.
            std::vector<std::string> paths;
            for (const PlistValue& entry : entries->array()) {
                // The empty test has to come before front(), which is undefined on an empty
                // string.
                if (!entry.isString() || entry.toString().empty() || entry.toString().front() != '/')
                    continue;
                // The first of several equal paths is kept, which is the newest as the list runs
                // from new to old. Once ten are held the rest is dropped, so a file with twelve
                // different paths yields its first ten.
                if (std::find(paths.begin(), paths.end(), entry.toString()) == paths.end()
                    && paths.size() < RecentDocuments::kMaxDocuments)
                    paths.push_back(entry.toString());
            }
            return paths;
        },
        [](const std::vector<std::string>& paths) {
            PlistValue::Array entries;
            for (const std::string& p : paths)
                entries.push_back(PlistValue(p));
            return platform::serializePropertyList(PlistValue(PlistValue::Dict {{kRootKey, PlistValue(entries)}}));
        },
        [] { return std::vector<std::string>(); },
    };
}

} // namespace

RecentDocuments& RecentDocuments::instance()
{
    // The user name is asked for at each call, which is how held() notices that someone else has
    // logged on.
    static auto* recent = new RecentDocuments(
        [] { return ObjUtils::userFolderPath(LumAdmin::instance().userName()); }, AlertStoreReporter::instance());
    return *recent;
}

RecentDocuments::RecentDocuments(FolderSource userFolder, StoreReporter& reporter)
    : mUserFolder(std::move(userFolder))
    , mFile(recentDocumentsFormat(), kRecentDocumentsRules, reporter)
{
}

std::string RecentDocuments::path() const
{
    const std::string folder = mUserFolder();
    return folder.empty() ? std::string() : folder + "recentDocuments";
}

std::vector<std::string>& RecentDocuments::held()
{
    const std::string file = path();
    // Both strings start empty, so with nobody logged on nothing is read and the list is empty.
    // After a logout the path turns empty and the former user's list is dropped.
    if (file != mLoadedFrom) {
        mPaths = file.empty() ? std::vector<std::string>() : mFile.load(file).value;
        mLoadedFrom = file;
    }
    return mPaths;
}

std::vector<std::string> RecentDocuments::recentDocuments()
{
    return held();
}

bool RecentDocuments::save(std::vector<std::string> paths)
{
    const std::string file = path();
    // The list may only go to the file it was loaded for; without this check one user's documents
    // could be written into another's folder after a change of user.
    if (file.empty() || file != mLoadedFrom)
        return false;
    if (mFile.save(file, paths) != StoredFileSave::Saved)
        return false;
    // Reached only after a successful write, so a failed save leaves the held list equal to what
    // it was before.
    mPaths = std::move(paths);
    return true;
}

bool RecentDocuments::noteNewRecentDocument(const std::string& document)
{
    if (document.empty())
        return false;
    std::vector<std::string> paths = held();
    // Removing the path before inserting it keeps each document in the list once: noting C in A,
    // B, C gives C, A, B. Only a new path can make the list grow to eleven, and the resize below
    // then drops the oldest.
    std::erase(paths, document);
    paths.insert(paths.begin(), document);
    if (paths.size() > kMaxDocuments)
        paths.resize(kMaxDocuments);
    return save(std::move(paths));
}

bool RecentDocuments::clearRecentDocuments()
{
    (void)held();
    // The call to held() above is needed for its side effect: it brings the loaded path up to
    // date, and save() refuses when that path is not the current one.
    return save({});
}
