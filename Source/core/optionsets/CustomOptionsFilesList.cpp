#include "core/optionsets/CustomOptionsFilesList.h"
#include "core/messages/ErrorKeys.h"

#include "core/messages/LumAlert.h"
#include "core/optionsets/CustomOptionsFiles.h"
#include "core/records/PCRec.h"
#include "core/settings/AlertStoreReporter.h"
#include "core/settings/StoredFileRules.h"
#include "platform/files/FileErrors.h"
#include "platform/files/FileSystem.h"
#include "platform/text/MacRoman.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

namespace fs = platform::fs;

namespace {

// The alternate code the file-system alerts of the set files fall back to.
constexpr std::int32_t kSetFileAlternateErr = 256;
// Longest name a search compares.
constexpr std::size_t kMaxSearchedNameBytes = 254;

void reportUnusable(std::int32_t code)
{
    LumAlert::displayOSErr(static_cast<std::int16_t>(code), kSetFileAlternateErr);
}

using Rules = StoredFileRules;

// A set's file is made by the set commands and the imports, never by a rewrite. An empty file
// is a set without options, and a remainder shorter than a record is no option but is kept.
// Damaged, and set aside: anything but a regular file, one over the limit and one that cannot
// be read. A damaged file that cannot be moved is never replaced. A failed rewrite is told
// each time with the file system's code.
constexpr StoredFileRules kOptionSetRules {
    .whenAbsent = Rules::WhenAbsent::KeepAbsent,
    .whenEmpty = Rules::WhenEmpty::Decode,
    .maxBytes = CustomOptionsFilesList::kMaxSetFileBytes,
    .recordSize = 0,
    .whenShort = Rules::WhenShort::Damaged,
    .whenDamaged = Rules::WhenDamaged::SetAside,
    .whenNotMovable = Rules::WhenNotMovable::NeverReplaced,
    .saving = Rules::Saving::OnlyReplacesAnExistingFile,
    .saveFailures = Rules::SaveFailures::NotTold,
    .naming = Rules::Naming::ByOwner,
    .damagedKeptKey = ErrorKeys::kCustomOptSetDamaged,
    .damagedNotKeptKey = ErrorKeys::kCustomOptSetDamagedNotKept,
    .saveFailedKey = nullptr,
};

} // namespace

CustomOptionsFilesList::CustomOptionsFilesList(const CustomOptionsFiles& files, std::string setName)
    : mFiles(files)
    , m_setName(std::move(setName))
    , mPolicy(kOptionSetRules, AlertStoreReporter::instance(), m_setName)
{
    generateList();
}

void CustomOptionsFilesList::reportMissing() const
{
    LumAlert::message(formatWithStrings(LumAlert::errorText(ErrorKeys::kCustomOptFileNotFound), {m_setName}), 0, 0);
}

void CustomOptionsFilesList::generateList()
{
    m_pOptionsArray.clear();
    mStoredRecords.clear();
    mImage.clear();
    mLoadStatus = LoadStatus::Missing;
    const std::string path = mFiles.getFilePath(m_setName);
    if (path.empty()) {
        reportMissing();
        return;
    }
    mPolicy.lookAfresh(path);
    StoredFilePolicy::Reading reading = mPolicy.read(path);
    if (reading.contents == StoredFilePolicy::Contents::NoFile) {
        reportMissing();
        return;
    }
    if (reading.contents == StoredFilePolicy::Contents::Damaged) {
        mLoadStatus = LoadStatus::Damaged;
        // Kept aside before anything is written: the set goes on empty in a file of its own,
        // so that no option stored or removed later ever lands on the damaged file.
        if (mPolicy.dealWithDamaged(path) == StoredFilePolicy::Damage::SetAside)
            (void)mPolicy.write(path, std::string(), true);
        return;
    }
    mLoadStatus = LoadStatus::Loaded;
    mImage = std::move(reading.bytes);

    const std::size_t records = mImage.size() / kPCRecSize;
    std::vector<std::pair<OptionFileRec, std::string>> read;
    read.reserve(records);
    for (std::size_t i = 0; i < records; ++i) {
        std::string record = mImage.substr(i * kPCRecSize, kPCRecSize);
        OptionFileRec option = CustomOptionsFiles::convertFromPCRec(decodePCRec(record));
        clampOptRec(option.options); // what the options file allows, a set's options allow
        read.emplace_back(option, std::move(record));
    }
    // strcmp compares the bytes unsigned: capitals before small letters, Mac Roman letters last.
    std::stable_sort(read.begin(), read.end(),
        [](const auto& a, const auto& b) { return a.first.name.text() < b.first.name.text(); });
    m_pOptionsArray.reserve(records);
    mStoredRecords.reserve(records);
    for (auto& [option, record] : read) {
        m_pOptionsArray.push_back(option);
        mStoredRecords.push_back(std::move(record));
    }
}

int CustomOptionsFilesList::indexOfEqualString(const std::string& name) const
{
    const std::optional<platform::MacRomanText> converted = platform::utf8ToMacRoman(name);
    if (!converted)
        return -1;
    const platform::MacRomanText wanted = converted->cut(kMaxSearchedNameBytes);
    for (int i = 0; i < count(); ++i)
        if (wanted == m_pOptionsArray[static_cast<std::size_t>(i)].name.text())
            return i;
    return -1;
}

std::string CustomOptionsFilesList::stringAtIndex(int index) const
{
    const OptionFileRec* option = optionFileRecFromIndex(index);
    return option ? platform::macRomanToUtf8(option->name.text()) : std::string();
}

std::vector<std::string> CustomOptionsFilesList::names() const
{
    std::vector<std::string> all;
    all.reserve(m_pOptionsArray.size());
    for (int i = 0; i < count(); ++i)
        all.push_back(stringAtIndex(i));
    return all;
}

bool CustomOptionsFilesList::getCString(char* buffer, int index, std::size_t size) const
{
    if (size == 0)
        return false;
    std::memset(buffer, 0, size);
    const OptionFileRec* option = optionFileRecFromIndex(index);
    if (!option)
        return false;
    const platform::MacRomanText name = option->name.text();
    std::memcpy(buffer, name.c_str(), std::min(name.size(), size - 1));
    return true;
}

const OptionFileRec* CustomOptionsFilesList::optionFileRecFromIndex(int index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    return &m_pOptionsArray[static_cast<std::size_t>(index)];
}

bool CustomOptionsFilesList::getOption(int index, OptionFileRec& out) const
{
    const OptionFileRec* option = optionFileRecFromIndex(index);
    if (!option)
        return false;
    out = *option;
    return true;
}

std::string CustomOptionsFilesList::usableFilePath() const
{
    const std::string path = mFiles.getFilePath(m_setName);
    if (path.empty() || !(fs::exists(path) || fs::isSymbolicLink(path))) {
        reportMissing();
        return {};
    }
    if (fs::isSymbolicLink(path) || !fs::isRegularFile(path)) {
        reportUnusable(platform::kIoErr);
        return {};
    }
    return path;
}

bool CustomOptionsFilesList::canRewrite() const
{
    const std::string path = mFiles.getFilePath(m_setName);
    return mLoadStatus != LoadStatus::Missing && !path.empty() && !mPolicy.heldBack(path);
}

std::string_view CustomOptionsFilesList::storedRecords() const
{
    return std::string_view(mImage).substr(0, mImage.size() / kPCRecSize * kPCRecSize);
}

std::string_view CustomOptionsFilesList::storedRemainder() const
{
    return std::string_view(mImage).substr(storedRecords().size());
}

bool CustomOptionsFilesList::rewriteFile(const std::string& bytes) const
{
    if (const std::string damaged = mFiles.getFilePath(m_setName); !damaged.empty() && mPolicy.heldBack(damaged)) {
        LumAlert::message(
            formatWithStrings(LumAlert::errorText(ErrorKeys::kCustomOptSetDamagedNotKept), {m_setName}), 0, 0);
        return false;
    }
    const std::string path = usableFilePath();
    if (path.empty())
        return false;
    // A new file renamed over the old one: a failed write leaves the old file whole.
    const std::int32_t err = fs::writeFileAtomically(path, bytes);
    if (err != platform::kNoErr) {
        reportUnusable(err);
        return false;
    }
    return true;
}

bool CustomOptionsFilesList::removeOptionAtIndex(int index)
{
    if (!optionFileRecFromIndex(index))
        return false;
    std::string bytes;
    bytes.reserve(mImage.size());
    for (int i = 0; i < count(); ++i)
        if (i != index)
            bytes += mStoredRecords[static_cast<std::size_t>(i)];
    // Bytes that make no record are no option to drop: they stay at the end, where they read as
    // nothing, until somebody looks at them.
    bytes += storedRemainder();
    if (!rewriteFile(bytes))
        return false;
    m_pOptionsArray.erase(m_pOptionsArray.begin() + index);
    mStoredRecords.erase(mStoredRecords.begin() + index);
    mImage = std::move(bytes);
    return true;
}
