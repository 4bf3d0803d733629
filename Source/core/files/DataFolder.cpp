/*
 * Derives the program's folders from where the bundle lies, keeping no state of its own, and turns
 * user and set names into paths beneath them. A name must pass its validity check before it is
 * joined to a folder, and the joined path then goes through the link check. An empty string means
 * the name or path was refused, so callers have to test for it before use. Mac Roman conversion
 * serves the length checks and the fixed-size buffer.
 */
#include "core/files/DataFolder.h"

#include "core/users/NameCheck.h"
#include "platform/files/BundleLocation.h"
#include "platform/files/FileSystem.h"
#include "platform/text/MacRoman.h"

#include <cstring>
#include <optional>

namespace {

// The length of the path's Mac Roman form, or nothing when it has none.
std::optional<std::size_t> macRomanLength(const std::string& utf8Path)
{
    auto macRoman = platform::utf8ToMacRoman(utf8Path);
    if (!macRoman)
        return std::nullopt;
    return macRoman->size();
}

} // namespace

bool DataFolder::plantedOutside(const std::string& path)
{
    // The link test has to come first: leadsOutside answers true for a path that cannot be
    // resolved, so alone it would also refuse a folder or set file still to be created.
    return platform::fs::isSymbolicLink(path) && leadsOutside(path);
}

std::string DataFolder::externalPath()
{
    std::string parent = platform::fs::parentPath(platform::bundlePath());
    if (parent.empty() || parent.back() != '/')
        parent += '/';
    return parent;
}

std::string DataFolder::internalPath()
{
    return platform::bundlePath() + "/Contents/Resources/";
}

std::string DataFolder::sharedSupport()
{
    return platform::bundlePath() + "/Contents/SharedSupport/";
}

std::string DataFolder::usersPath()
{
    return externalPath() + "Users/";
}

bool DataFolder::hasExternalDir()
{
    const auto length = macRomanLength(externalPath());
    return length && *length <= kPathBufferSize - 2;
}

bool DataFolder::hasInternalDir()
{
    const auto length = macRomanLength(internalPath());
    return length && *length <= kPathBufferSize - 1;
}

bool DataFolder::fillPathBuffer(char* buffer, const std::string& utf8Path)
{
    buffer[0] = '\0';
    auto macRoman = platform::utf8ToMacRoman(utf8Path);
    if (!macRoman || macRoman->size() > kPathBufferSize - 1)
        return false;
    std::memcpy(buffer, macRoman->bytes().data(), macRoman->size());
    buffer[macRoman->size()] = '\0';
    return true;
}

bool DataFolder::leadsOutside(const std::string& path)
{
    const auto data = platform::fs::canonical(externalPath());
    const auto resolved = platform::fs::canonical(path);
    if (!data || !resolved)
        return true;
    // The closing slash keeps siblings out: with the data folder at /Apps/Data, /Apps/Data2/x
    // would otherwise match as a prefix. The root already ends in one.
    const std::string inside = *data == "/" ? *data : *data + "/";
    return *resolved != *data && resolved->compare(0, inside.size(), inside) != 0;
}

std::string DataFolder::userFolderPath(const std::string& userName)
{
    if (!isValidPathName(userName, kMaxUserNameBytes))
        return {};
    const std::string folder = usersPath() + userName;
    if (plantedOutside(folder))
        return {};
    return folder + "/";
}

std::string DataFolder::setPath(const std::string& folder, const std::string& setName, const std::string& suffix)
{
    return setPathIn(externalPath() + folder + "/", setName, suffix);
}

std::string DataFolder::setPathIn(const std::string& folderPath, const std::string& setName, const std::string& suffix)
{
    if (!isValidPathName(setName, kMaxSetNameBytes))
        return {};
    std::string path = folderPath + setName + suffix;
    // Counts UTF-8 bytes, while fillPathBuffer counts Mac Roman ones: an é takes two here and one
    // there.
    if (path.size() > kPathBufferSize - 1 || plantedOutside(path))
        return {};
    return path;
}
