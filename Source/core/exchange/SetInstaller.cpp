#include "core/exchange/SetInstaller.h"

#include "core/files/DataFolder.h"
#include "core/lists/LumCat.h"
#include "core/messages/ErrorKeys.h"
#include "platform/files/FileErrors.h"
#include "platform/files/FileSystem.h"
#include "platform/files/TemporaryFolder.h"

#include <optional>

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

namespace {

// True when the folder (not a link) holds exactly these files and nothing else.
bool holdsExactly(const std::string& folder, const std::vector<SetInstaller::SetFile>& files)
{
    if (!fs::isRealDirectory(folder))
        return false;
    const auto entries = fs::list(folder);
    if (!entries || entries->size() != files.size())
        return false;
    for (const auto& [fileName, bytes] : files) {
        if (!fs::holdsBytes(folder + "/" + fileName, bytes))
            return false;
    }
    // Same count, every file found: unless two carried files share a name, that is all of them.
    for (const auto& entry : *entries) {
        bool carried = false;
        for (const auto& file : files)
            carried = carried || file.first == entry.name;
        if (!carried)
            return false;
    }
    return true;
}

// Inside the working folder: the set being built, and the set it replaces once moved aside.
constexpr const char* kBuiltSet = "new";
constexpr const char* kReplacedSet = "old";

// Puts the built folder at the target when the volume cannot swap the two in one step. The old
// set waits inside the working folder, still held against the clean-up of other copies, and
// goes with it (a link that stood there goes itself, never what it points at).
const char* moveIntoPlace(const fs::TemporaryFolder& working, const std::string& fresh, const std::string& target)
{
    const std::string aside = working.path() + "/" + kReplacedSet;
    if (fs::rename(target, aside) != platform::kNoErr)
        return ErrorKeys::kFileCreateErr;
    if (fs::rename(fresh, target) != platform::kNoErr) {
        (void)fs::rename(aside, target);
        return ErrorKeys::kFileCreateErr;
    }
    return nullptr;
}

} // namespace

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
    if (holdsExactly(target, files))
        return nullptr; // nothing would change: the set keeps its files as they are
    // The working folder goes when this returns, with whatever it holds then: only ever the
    // folder made here.
    const std::optional<fs::TemporaryFolder> working = fs::TemporaryFolder::create(parent, kWorkingFolderStem);
    if (!working)
        return ErrorKeys::kFileCreateErr;
    const std::string fresh = working->path() + "/" + kBuiltSet;
    if (fs::createFolder(fresh) != platform::kNoErr)
        return ErrorKeys::kFileCreateErr;
    for (const auto& [fileName, bytes] : files)
        if (fs::writeFileAtomically(fresh + "/" + fileName, bytes) != platform::kNoErr)
            return ErrorKeys::kDestinationWriteErr;
    if (!fs::existsNoFollow(target))
        return fs::rename(fresh, target) == platform::kNoErr ? nullptr : ErrorKeys::kFileCreateErr;
    // Swapped in one step, a kill leaves either set in place, never neither; the working
    // folder then holds the old set, which goes with it.
    switch (fs::exchange(fresh, target)) {
    case fs::Exchange::Swapped:
        return nullptr;
    case fs::Exchange::Unsupported:
        return moveIntoPlace(*working, fresh, target);
    case fs::Exchange::Failed:
        break;
    }
    return ErrorKeys::kFileCreateErr;
}

bool SetInstaller::installFile(
    const std::string& folder, const std::string& setName, const std::string& suffix, std::string_view bytes)
{
    if (folder.empty() || !fs::isRealDirectory(folder))
        return false;
    const std::string path = DataFolder::setPathIn(folder, existingSpelling(folder, setName, suffix), suffix);
    return !path.empty() && writeUnlessSame(path, bytes);
}

bool SetInstaller::writeUnlessSame(const std::string& path, std::string_view bytes)
{
    return fs::holdsBytes(path, bytes) || fs::writeFileAtomically(path, bytes) == platform::kNoErr;
}
