/*
 * Creates, deletes, copies and exchanges drill sets as whole files, without looking into the
 * drills except to list what an export needs. Methods that take a set name turn it into a path
 * through getFilePath; creating, deleting, copying and exporting stop with false when that path is
 * empty. Export and import leave the transfer itself to ImportExport.
 */
#include "training/drills/DrillSessionFiles.h"

#include "core/exchange/ImportExport.h"
#include "core/files/ObjUtils.h"
#include "platform/files/FileErrors.h"
#include "platform/files/FileSystem.h"
#include "training/drills/DrillConflictList.h"
#include "training/drilltexts/DrillFiles.h"

namespace fs = platform::fs;

namespace {

constexpr char kDrillSetsFolderName[] = "Drills3";
constexpr char kDrillSetSuffix[] = ".db";

} // namespace

std::string DrillSessionFiles::getFilePath(const std::string& setName)
{
    return ObjUtils::setPath(kDrillSetsFolderName, setName, kDrillSetSuffix);
}

std::int32_t DrillSessionFiles::getParentRef(std::string& folder)
{
    if (!ObjUtils::hasExternalDir())
        return platform::kDirNotFoundErr;
    const std::string path = ObjUtils::externalPath() + kDrillSetsFolderName + "/";
    if (!fs::isRealDirectory(path))
        return platform::kDirNotFoundErr;
    // folder is written only on success, so a caller must look at the returned code before using
    // it.
    folder = path;
    return platform::kNoErr;
}

bool DrillSessionFiles::createDrillSessionSet(const std::string& setName)
{
    const std::string path = getFilePath(setName);
    return !path.empty() && ObjUtils::createFileUsingCFURL(path, 0, 0, nullptr) == platform::kNoErr;
}

bool DrillSessionFiles::removeDrillSessionSet(const std::string& setName)
{
    const std::string path = getFilePath(setName);
    if (path.empty())
        return false;
    // A file that is already absent counts as removed. The check does not follow links, so a link
    // whose target is gone still counts as present.
    return !fs::existsNoFollow(path) || fs::removeFile(path);
}

bool DrillSessionFiles::duplicateDrill(const std::string& oldSet, const std::string& newSet)
{
    const std::string from = getFilePath(oldSet);
    const std::string to = getFilePath(newSet);
    // The source must be a regular file itself, not a link to one.
    if (from.empty() || to.empty() || !fs::isRegularFile(from) || fs::isSymbolicLink(from))
        return false;
    // Creating the target first lets an existing set of the new name stop the copy before a byte
    // is written to it.
    if (ObjUtils::createFileUsingCFURL(to, 0, 0, nullptr) != platform::kNoErr)
        return false;
    return ObjUtils::copyFileFrom(from, to);
}

namespace {

std::string drillTextFolder()
{
    std::string folder;
    // An empty string stands for a folder that cannot be used.
    return DrillFiles::getParentRef(folder) == platform::kNoErr ? folder : std::string();
}

std::vector<std::string> namesOf(const LumStringList& list)
{
    std::vector<std::string> names;
    for (int i = 0; i < list.count(); ++i)
        names.push_back(list.getStringAtIndex(i));
    return names;
}

} // namespace

bool DrillSessionFiles::exportDrillSessionSet(const std::string& setName, const std::string& exportPath)
{
    const std::string path = getFilePath(setName);
    if (path.empty())
        return false;
    DrillSetUses uses;
    // count only satisfies the signatures: the second call overwrites the first result, and
    // namesOf asks each list for its own count.
    int count = 0;
    DrillConflictList optionSets;
    optionSets.createCOSetList(setName, count);
    DrillConflictList textSets;
    textSets.createDTSetList(setName, count);
    uses.optionSets = namesOf(optionSets);
    uses.textSets = namesOf(textSets);
    uses.drillTextFolder = drillTextFolder();
    return ImportExport::exportDrillSet(path, setName, exportPath, uses);
}

bool DrillSessionFiles::importDrillSessionSet(const std::string& setName, const std::string& exportPath)
{
    return ImportExport::importDrillSet(exportPath, getFilePath(setName), drillTextFolder());
}

bool DrillSessionFiles::checkForExistingSets(const std::string& exportPath, std::string& report, bool& exists)
{
    return ImportExport::checkForExistingSets(exportPath, drillTextFolder(), report, exists);
}
