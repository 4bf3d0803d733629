#include "training/drilltexts/DrillFiles.h"

#include "core/exchange/ImportExport.h"
#include "core/files/DataFolder.h"
#include "core/files/LumFile.h"
#include "core/files/ObjUtils.h"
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
    const std::string folder = getFolderPath(setName);
    if (folder.empty() || !namesDrillTextFile(fileName))
        return std::nullopt;
    const std::string path
        = textPath(setName, fileName.substr(0, fileName.size() - std::string_view(kTextExtension).size()));
    const std::optional<platform::MacRomanText> macRomanPath = platform::utf8ToMacRoman(path);
    if (path.empty() || !macRomanPath)
        return std::nullopt;
    // A missing file is told by the loader; what stands there instead is not read.
    if (fs::existsNoFollow(path) && !readableTextFile(path))
        return std::nullopt;
    return LumFile::loadFileFromPath(macRomanPath->c_str());
}

std::optional<std::string> DrillFiles::drillTextIfPresent(const std::string& setName, const std::string& textName)
{
    const std::string path = textPath(setName, textName);
    if (path.empty() || !fs::existsNoFollow(path))
        return std::nullopt;
    return getDrillTextBySetName(setName, textName + kTextExtension);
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
