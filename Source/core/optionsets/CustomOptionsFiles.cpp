#include "core/optionsets/CustomOptionsFiles.h"

#include "core/exchange/ImportExport.h"
#include "core/files/DataFolder.h"
#include "core/files/ObjUtils.h"
#include "core/optionsets/CustomOptionsFilesList.h"
#include "core/optionsets/PCRecConversion.h"
#include "core/settings/CurrentOptions.h"
#include "platform/files/FileErrors.h"
#include "platform/files/FileSystem.h"
#include "platform/text/MacRoman.h"

#include <cstring>
#include <limits>
#include <optional>
#include <utility>

namespace fs = platform::fs;

namespace {

constexpr char kSetsFolderName[] = "CustomOptions3";
constexpr char kSetFileSuffix[] = ".db";

/// The name as the set file keeps it: Mac Roman, at most 62 bytes; nothing for an empty name
/// or one without a Mac Roman form.
std::optional<platform::MacRomanText> storedOptionName(const std::string& utf8Name)
{
    const std::optional<platform::MacRomanText> converted = platform::utf8ToMacRoman(utf8Name);
    if (!converted || converted->empty() || converted->bytes().find('\0') != std::string::npos)
        return std::nullopt;
    return converted->cut(kMaxNewOptionNameBytes);
}

} // namespace

CustomOptionsFiles& CustomOptionsFiles::instance()
{
    static auto* files = new CustomOptionsFiles(
        [] { return ObjUtils::hasExternalDir() ? ObjUtils::externalPath() + kSetsFolderName + "/" : std::string(); },
        [](OptRec& rec) { CurrentOptions::instance().getOptions(rec); }); // lives for the whole run
    return *files;
}

CustomOptionsFiles::CustomOptionsFiles(FolderSource setsFolder, CurrentOptionsReader currentOptions)
    : mSetsFolder(std::move(setsFolder))
    , mCurrentOptions(std::move(currentOptions))
{
}

std::string CustomOptionsFiles::getFilePath(const std::string& setName) const
{
    const std::string folder = mSetsFolder();
    return folder.empty() ? std::string() : DataFolder::setPathIn(folder, setName, kSetFileSuffix);
}

std::int32_t CustomOptionsFiles::getParentRef(std::string& folder) const
{
    const std::string path = mSetsFolder();
    if (path.empty() || !fs::isRealDirectory(path))
        return platform::kDirNotFoundErr;
    folder = path;
    return platform::kNoErr;
}

bool CustomOptionsFiles::createOptionsSet(const std::string& setName) const
{
    const std::string path = getFilePath(setName);
    return !path.empty() && ObjUtils::createFileUsingCFURL(path, 0, 0, nullptr) == platform::kNoErr;
}

bool CustomOptionsFiles::duplicateOptionsSet(const std::string& oldSet, const std::string& newSet) const
{
    const std::string from = getFilePath(oldSet);
    const std::string to = getFilePath(newSet);
    if (from.empty() || to.empty() || ObjUtils::createFileUsingCFURL(to, 0, 0, nullptr) != platform::kNoErr)
        return false;
    // Only a set file of our own is copied: a link planted in its place is never read through.
    if (fs::isSymbolicLink(from) || !fs::isRegularFile(from))
        return false;
    return ObjUtils::copyFileFrom(from, to);
}

bool CustomOptionsFiles::removeOptionsSet(const std::string& setName) const
{
    const std::string path = getFilePath(setName);
    if (path.empty() || !(fs::exists(path) || fs::isSymbolicLink(path)))
        return false;
    return fs::removeFile(path);
}

bool CustomOptionsFiles::addOption(const std::string& optionName, const std::string& setName) const
{
    const std::optional<platform::MacRomanText> name = storedOptionName(optionName);
    if (!name)
        return false;
    const CustomOptionsFilesList list(*this, setName);
    if (!list.canRewrite())
        return false; // the list has told the user why
    for (int i = 0; i < list.count(); ++i)
        if (*name == list.optionFileRecFromIndex(i)->name.text())
            return false;

    OptionFileRec added;
    added.name.setText(*name);
    mCurrentOptions(added.options);
    // The new record follows the whole records; a remainder shorter than a record stays
    // behind it, where it reads as nothing and misplaces no record.
    std::string bytes(list.storedRecords());
    bytes += encodePCRec(convertToPCRec(added));
    bytes += list.storedRemainder();
    return list.rewriteFile(bytes);
}

bool CustomOptionsFiles::replaceOption(const std::string& optionName, const std::string& setName) const
{
    const std::optional<platform::MacRomanText> name = storedOptionName(optionName);
    if (!name)
        return false;
    const CustomOptionsFilesList list(*this, setName);
    if (!list.canRewrite())
        return false; // the list has told the user why

    OptionFileRec replacement;
    replacement.name.setText(*name);
    mCurrentOptions(replacement.options);
    // The first record of the name takes the new options in its place; any later one of the
    // same name goes, so that the name stays one option.
    const std::string_view records = list.storedRecords();
    std::string bytes;
    bool replaced = false;
    for (std::size_t at = 0; at < records.size(); at += kPCRecSize) {
        const std::string_view record = records.substr(at, kPCRecSize);
        if (convertFromPCRec(decodePCRec(record)).name.text() != *name) {
            bytes.append(record);
        } else if (!replaced) {
            bytes += encodePCRec(convertToPCRec(replacement));
            replaced = true;
        }
    }
    if (!replaced)
        return false;
    bytes += list.storedRemainder();
    return list.rewriteFile(bytes);
}

bool CustomOptionsFiles::removeOption(const std::string& optionName, const std::string& setName) const
{
    CustomOptionsFilesList list(*this, setName);
    const int index = list.indexOfEqualString(optionName);
    return index != -1 && list.removeOptionAtIndex(index);
}

bool CustomOptionsFiles::getOptions(OptionFileRec& out, const std::string& setName, const std::string& optionName) const
{
    const CustomOptionsFilesList list(*this, setName);
    if (list.count() == 0)
        return false;
    const int index = list.indexOfEqualString(optionName);
    if (!list.getOption(index == -1 ? 0 : index, out))
        return false;
    if (ObjUtils::readOnlyName(setName)) {
        // The built-in sets carry no window size: the screens take the smaller of this and
        // the visible screen, so they fill it.
        out.options.windowWidth = std::numeric_limits<std::int32_t>::max();
        out.options.windowHeight = std::numeric_limits<std::int32_t>::max();
    }
    return true;
}

OptionFileRec CustomOptionsFiles::convertFromPCRec(const PCRec& file)
{
    return PCRecConversion::convertFromPCRec(file);
}

PCRec CustomOptionsFiles::convertToPCRec(const OptionFileRec& options)
{
    return PCRecConversion::convertToPCRec(options);
}

bool CustomOptionsFiles::exportOptionsSet(const std::string& setName, const std::string& exportPath) const
{
    const std::string path = getFilePath(setName);
    if (path.empty() || !fs::isRegularFile(path))
        return false;
    return ImportExport::exportCustomOptionSet(path, exportPath);
}

bool CustomOptionsFiles::importOptionsSet(const std::string& setName, const std::string& exportPath) const
{
    if (!fs::existsNoFollow(exportPath))
        return false;
    return ImportExport::importCustomOptionSet(exportPath, getFilePath(setName));
}
