#include "training/drilltexts/DrillFiles.h"

#include "core/exchange/ImportExport.h"
#include "core/files/DataFolder.h"
#include "core/files/LumFile.h"
#include "core/files/ObjUtils.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/users/NameCheck.h"
#include "platform/files/FileErrors.h"
#include "platform/files/FileSystem.h"
#include "platform/text/MacRoman.h"
#include "training/comptests/TextFileRules.h"

#include <string_view>

namespace fs = platform::fs;

namespace {

constexpr char kDrillTextFolderName[] = "DrillText";

/// Whether a file name or path ends in the drill texts' extension after a name of its own.
bool namesDrillTextFile(std::string_view name)
{
    const std::string_view extension(DrillFiles::kTextExtension);
    return name.size() > extension.size() && name.ends_with(extension);
}

/// Where a text to be read lies, or the message of why it cannot be read there (none when
/// the names themselves are refused: whoever chose them checks them and tells).
struct TextPlace {
    std::string path;
    const char* problemKey = nullptr;
};

TextPlace placeOfText(const std::string& setName, const std::string& textName)
{
    if (!ObjUtils::hasExternalDir() || !isValidPathName(setName, kMaxSetNameBytes)
        || !isValidPathName(textName, kMaxSetNameBytes))
        return {};
    // The names are good, so a path refused for its length is the data folder's depth or the
    // host's limits, which the user can only learn of from us.
    const std::string spelled
        = ObjUtils::externalPath() + kDrillTextFolderName + "/" + setName + "/" + textName + DrillFiles::kTextExtension;
    if (spelled.size() > kPathBufferSize - 1 || fs::nameTooLong(spelled))
        return {{}, ErrorKeys::kDrillTextPathTooLong};
    // Now refused only where the set folder or the text is a link that leads elsewhere. Nothing
    // but a regular file is opened: a named pipe would keep the run waiting.
    std::string path = DrillFiles::textPath(setName, textName);
    if (path.empty() || (fs::existsNoFollow(path) && !readableTextFile(path)))
        return {{}, ErrorKeys::kDrillTextNotAFile};
    return {std::move(path), nullptr};
}

/// The cleaned text at a path placeOfText gave; nothing when there is none.
std::optional<std::string> loadTextAt(const std::string& path)
{
    const std::optional<platform::MacRomanText> macRomanPath = platform::utf8ToMacRoman(path);
    if (path.empty() || !macRomanPath)
        return std::nullopt;
    return LumFile::loadFileFromPath(macRomanPath->c_str());
}

} // namespace

std::string DrillFiles::getFolderPath(const std::string& setName)
{
    return ObjUtils::setPath(kDrillTextFolderName, setName);
}

std::int32_t DrillFiles::getParentRef(std::string& folder)
{
    if (!ObjUtils::hasExternalDir())
        return platform::kDirNotFoundErr;
    const std::string path = ObjUtils::externalPath() + kDrillTextFolderName + "/";
    if (!fs::isRealDirectory(path))
        return platform::kDirNotFoundErr;
    folder = path;
    return platform::kNoErr;
}

std::string DrillFiles::textPath(const std::string& setName, const std::string& textName)
{
    const std::string folder = getFolderPath(setName);
    return folder.empty() ? std::string() : DataFolder::setPathIn(folder, textName, kTextExtension);
}

bool DrillFiles::holdsDrillText(const std::string& path)
{
    std::string parent;
    if (!namesDrillTextFile(path) || getParentRef(parent) != platform::kNoErr)
        return false;
    const std::optional<std::string> file = fs::canonical(path);
    const std::optional<std::string> folder = fs::canonical(parent);
    return file && folder && fs::parentPath(fs::parentPath(*file)) == *folder;
}

bool DrillFiles::createDrillSet(const std::string& setName)
{
    std::string parent;
    if (getParentRef(parent) != platform::kNoErr || getFolderPath(setName).empty())
        return false;
    return ObjUtils::createFolderUsingCFURL(parent, setName, nullptr) == platform::kNoErr;
}

bool DrillFiles::duplicateDrillSet(const std::string& setName, const std::string& newSet)
{
    const std::string from = getFolderPath(setName);
    if (from.empty() || !createDrillSet(newSet))
        return false;
    return ObjUtils::copyFolderFrom(from, getFolderPath(newSet));
}

bool DrillFiles::removeDrillSet(const std::string& setName)
{
    std::string parent;
    const std::string folder = getFolderPath(setName);
    if (getParentRef(parent) != platform::kNoErr || folder.empty())
        return false;
    return ObjUtils::removeFolderWithFSRef(folder, false);
}

bool DrillFiles::saveDrillTextFile(
    const std::string& setName, const std::string& textName, const platform::MacRomanText& text)
{
    const std::string path = textPath(setName, textName);
    if (path.empty() || !fs::isRealDirectory(fs::parentPath(path)))
        return false;
    return fs::writeFileAtomically(path, text.bytes()) == platform::kNoErr;
}

std::optional<std::string> DrillFiles::getDrillTextBySetName(const std::string& setName, const std::string& fileName)
{
    if (!namesDrillTextFile(fileName))
        return std::nullopt;
    const std::string textName = fileName.substr(0, fileName.size() - std::string_view(kTextExtension).size());
    const TextPlace place = placeOfText(setName, textName);
    if (place.problemKey) {
        LumAlert::message(formatWithStrings(LumAlert::errorText(place.problemKey), {textName, setName}), 0, 0);
        return std::nullopt;
    }
    // A missing file is told by the loader.
    return loadTextAt(place.path);
}

std::optional<std::string> DrillFiles::drillTextIfPresent(const std::string& setName, const std::string& textName)
{
    const TextPlace place = placeOfText(setName, textName);
    // Without a word: the run that reads the text tells why it cannot.
    if (place.problemKey || place.path.empty() || !fs::existsNoFollow(place.path))
        return std::nullopt;
    return loadTextAt(place.path);
}

bool DrillFiles::removeDrillTextFile(const std::string& setName, const std::string& textName)
{
    const std::string path = textPath(setName, textName);
    if (path.empty())
        return false;
    return !fs::existsNoFollow(path) || fs::removeFile(path);
}

bool DrillFiles::exportDrillSet(const std::string& setName, const std::string& exportPath)
{
    const std::string folder = getFolderPath(setName);
    if (folder.empty() || !platform::fs::isRealDirectory(folder))
        return false;
    return ImportExport::exportDrillTextSet(folder, exportPath);
}

bool DrillFiles::importDrillSet(const std::string& setName, const std::string& exportPath)
{
    std::string parent;
    if (getParentRef(parent) != platform::kNoErr)
        parent.clear();
    return ImportExport::importDrillTextSet(exportPath, setName, parent);
}
