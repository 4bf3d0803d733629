#include "core/exchange/SetInstaller.h"

#include "core/files/DataFolder.h"
#include "core/lists/LumCat.h"
#include "core/messages/ErrorKeys.h"
#include "platform/files/FileErrors.h"
#include "platform/files/FileSystem.h"

namespace fs = platform::fs;

namespace {

std::string withoutSlash(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

} // namespace

std::string SetInstaller::existingSpelling(
    const std::string& parent, const std::string& setName, const std::string& suffix)
{
    LumCat catalog;
    if (parent.empty())
        return setName;
    if (suffix == "/")
        catalog.generateDirectoryList(parent);
    else
        catalog.generateFileList(parent, suffix.substr(suffix.front() == '.' ? 1 : 0), true);
    const int index = catalog.indexOfEqualString(setName);
    return index < 0 ? setName : catalog.getStringAtIndex(index);
}

const char* SetInstaller::installFolder(
    const std::string& parent, const std::string& setName, const std::vector<SetFile>& files)
{
    if (parent.empty() || !fs::isRealDirectory(parent))
        return ErrorKeys::kFileCreateErr;
    const std::string name = existingSpelling(parent, setName, "/");
    const std::string targetPath = DataFolder::setPathIn(parent, name, "/");
    if (targetPath.empty())
        return ErrorKeys::kFileCreateErr;
    const std::string target = withoutSlash(targetPath);
    const std::string fresh = parent + kNewFolderName;
    const std::string old = parent + kOldFolderName;
    fs::removeTree(fresh);
    if (fs::createFolder(fresh) != platform::kNoErr)
        return ErrorKeys::kFileCreateErr;
    for (const auto& [fileName, bytes] : files)
        if (fs::writeFileAtomically(fresh + "/" + fileName, bytes) != platform::kNoErr) {
            fs::removeTree(fresh);
            return ErrorKeys::kDestinationWriteErr;
        }
    const bool replacing = fs::existsNoFollow(target);
    if (replacing) {
        fs::removeTree(old);
        if (fs::rename(target, old) != platform::kNoErr) {
            fs::removeTree(fresh);
            return ErrorKeys::kFileCreateErr;
        }
    }
    if (fs::rename(fresh, target) != platform::kNoErr) {
        if (replacing)
            (void)fs::rename(old, target);
        fs::removeTree(fresh);
        return ErrorKeys::kFileCreateErr;
    }
    if (replacing)
        fs::removeTree(old); // a link that stood there goes itself, never what it points at
    return nullptr;
}

bool SetInstaller::installFile(
    const std::string& folder, const std::string& setName, const std::string& suffix, std::string_view bytes)
{
    if (folder.empty() || !fs::isRealDirectory(folder))
        return false;
    const std::string path = DataFolder::setPathIn(folder, existingSpelling(folder, setName, suffix), suffix);
    return !path.empty() && fs::writeFileAtomically(path, bytes) == platform::kNoErr;
}
