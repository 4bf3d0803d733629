#include "core/settings/StoredFilePolicy.h"

#include "core/settings/StoreReporter.h"
#include "platform/files/FileErrors.h"
#include "platform/files/FileSystem.h"

#include <utility>
#include <vector>

namespace {

constexpr int kLastCorruptNumber = 99;

} // namespace

StoredFilePolicy::StoredFilePolicy(const StoredFileRules& rules, StoreReporter& reporter, std::string owner)
    : mRules(rules)
    , mReporter(reporter)
    , mOwner(std::move(owner))
{
}

StoredFilePolicy::Reading StoredFilePolicy::read(const std::string& path) const
{
    Reading reading;
    // Never through a link, never waiting on a pipe, never more than the store's limit: what
    // stands in the file's place may have been left there by anybody.
    platform::fs::StoredBytes stored = platform::fs::readStoredFile(path, mRules.maxBytes);
    switch (stored.status) {
    case platform::fs::ReadStatus::Read:
        break;
    case platform::fs::ReadStatus::Missing:
        reading.contents = Contents::NoFile;
        return reading;
    case platform::fs::ReadStatus::NotRegular:
    case platform::fs::ReadStatus::TooLarge:
    case platform::fs::ReadStatus::Unreadable:
        reading.contents = Contents::Damaged;
        return reading;
    }
    std::string& bytes = stored.bytes;
    if (bytes.empty()) {
        switch (mRules.whenEmpty) {
        case StoredFileRules::WhenEmpty::HoldsDefaults:
            reading.contents = Contents::Defaults;
            return reading;
        case StoredFileRules::WhenEmpty::Damaged:
            reading.contents = Contents::Damaged;
            return reading;
        case StoredFileRules::WhenEmpty::Decode:
            break;
        }
    }
    if (bytes.size() < mRules.recordSize) {
        if (mRules.whenShort == StoredFileRules::WhenShort::Damaged) {
            reading.contents = Contents::Damaged;
            return reading;
        }
        bytes.resize(mRules.recordSize, '\0'); // a record, so a few hundred bytes at most
    }
    reading.contents = Contents::Bytes;
    reading.bytes = std::move(bytes);
    return reading;
}

StoredFilePolicy::Damage StoredFilePolicy::dealWithDamaged(const std::string& path)
{
    if (mRules.whenDamaged == StoredFileRules::WhenDamaged::StartOver)
        return Damage::Ignored;
    const std::string keptAs = setAsideDamaged(path);
    if (!keptAs.empty()) {
        tell(mRules.damagedKeptKey, path, keptAs);
        return Damage::SetAside;
    }
    tell(mRules.damagedNotKeptKey, path);
    if (mRules.whenNotMovable == StoredFileRules::WhenNotMovable::NeverReplaced)
        mHeldBack.insert(path);
    return Damage::InPlace;
}

StoredFileSave StoredFilePolicy::write(const std::string& path, const std::string& bytes, bool creating)
{
    if (heldBack(path)) {
        saveFailed(path);
        return StoredFileSave::HeldBack;
    }
    if (!creating && mRules.saving == StoredFileRules::Saving::OnlyReplacesAnExistingFile
        && !platform::fs::existsNoFollow(path))
        return StoredFileSave::NoFile; // a link standing there counts: the save replaces it
    if (platform::fs::writeFileAtomically(path, bytes) != platform::kNoErr) {
        saveFailed(path);
        return StoredFileSave::Failed;
    }
    mFailing.erase(path);
    return StoredFileSave::Saved;
}

std::string StoredFilePolicy::setAsideDamaged(const std::string& path)
{
    for (int n = 1; n <= kLastCorruptNumber; ++n) {
        const std::string candidate = path + ".corrupt" + (n == 1 ? std::string() : std::to_string(n));
        // Whatever stands there is an earlier damaged copy, a dangling link too: keep it.
        if (platform::fs::existsNoFollow(candidate))
            continue;
        // A rename moves what stands at the path itself: a link, a pipe or a folder is moved
        // as it is, and nothing a link points at is touched.
        if (platform::fs::rename(path, candidate) != platform::kNoErr)
            return {};
        return platform::fs::lastComponent(candidate);
    }
    return {};
}

void StoredFilePolicy::tell(const char* key, const std::string& path, const std::string& keptAs)
{
    if (key == nullptr)
        return;
    std::vector<std::string> arguments;
    switch (mRules.naming) {
    case StoredFileRules::Naming::ByPath:
        arguments.push_back(path);
        break;
    case StoredFileRules::Naming::ByOwner:
        arguments.push_back(mOwner);
        break;
    case StoredFileRules::Naming::Unnamed:
        break;
    }
    if (!keptAs.empty())
        arguments.push_back(keptAs);
    mReporter.report(key, arguments);
}

void StoredFilePolicy::saveFailed(const std::string& path)
{
    switch (mRules.saveFailures) {
    case StoredFileRules::SaveFailures::ToldOnceUntilASaveSucceeds:
        if (mFailing.insert(path).second)
            tell(mRules.saveFailedKey, path);
        break;
    case StoredFileRules::SaveFailures::ToldEveryTime:
        tell(mRules.saveFailedKey, path);
        break;
    case StoredFileRules::SaveFailures::NotTold:
        break;
    }
}
