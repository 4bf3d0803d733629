/*
 * Turns theme, set and course names into paths under the course folder, and lists and reads what
 * is there. Paths are built level by level: a course path asks for its set's path, that for its
 * theme's, that for the course folder, and an empty string at one level makes the levels below it
 * empty too. The lists pass through the same name and kind tests as single names. Nothing is kept
 * here between calls.
 */
#include "course/files/CourseFolders.h"

#include "core/files/DataFolder.h"
#include "core/users/NameCheck.h"
#include "course/files/Activity.h"
#include "platform/files/FileSystem.h"

namespace {

enum class Kind { Folder, File };

bool isKind(const std::string& path, Kind kind)
{
    // Tested first, so a link is refused for either kind whatever it points to.
    if (platform::fs::isSymbolicLink(path))
        return false;
    return kind == Kind::Folder ? platform::fs::isRealDirectory(path) : platform::fs::isRegularFile(path);
}

/// True when the folder's listing holds an entry of exactly that name and kind.
bool listsEntry(const std::string& folder, const std::string& name, Kind kind)
{
    // Names are compared against the listing because a file system that ignores case would also
    // open "general" for a folder called "General".
    const auto entries = platform::fs::list(folder);
    if (!entries)
        return false;
    // The path is formed by plain joining, so folder has to end in "/".
    for (const auto& entry : *entries)
        if (entry.name == name)
            return isKind(folder + name, kind);
    return false;
}

/// The entry's path inside folder (ending in "/"), or empty.
std::string entryPath(const std::string& folder, const std::string& name, std::size_t maxBytes, Kind kind)
{
    // The order matters: the disk is only listed once the parent folder is known and the name has
    // passed the check.
    if (folder.empty() || !isValidPathName(name, maxBytes) || !listsEntry(folder, name, kind))
        return {};
    return kind == Kind::Folder ? folder + name + "/" : folder + name;
}

void keepOnly(LumFileList& list, Kind kind, std::size_t maxNameBytes)
{
    // Runs from the end so that removing an entry does not shift the ones still to be visited.
    for (int i = list.count() - 1; i >= 0; --i)
        if (!isKind(list.filePathAtIndex(i), kind) || !isValidPathName(list.fileNameAtIndex(i), maxNameBytes))
            list.removeItemAtIndex(i);
}

} // namespace

std::string CourseFolders::coursesPath()
{
    // The slash is added after the test, since on POSIX systems a path ending in "/" resolves a
    // link to its target.
    const std::string path = DataFolder::externalPath() + kCoursesFolder;
    return isKind(path, Kind::Folder) ? path + "/" : std::string();
}

std::string CourseFolders::themePath(const std::string& theme)
{
    return entryPath(coursesPath(), theme, kMaxNameBytes, Kind::Folder);
}

std::string CourseFolders::setPath(const std::string& theme, const std::string& set)
{
    return entryPath(themePath(theme), set, kMaxNameBytes, Kind::Folder);
}

std::string CourseFolders::coursePath(const std::string& theme, const std::string& set, const std::string& course)
{
    // The bare name must pass within 80 bytes on its own; with ".crs" added it is checked again
    // against 84.
    if (!isValidPathName(course, kMaxNameBytes))
        return {};
    return entryPath(setPath(theme, set), course + kCourseSuffix, kMaxNameBytes + 4, Kind::File);
}

std::string CourseFolders::setFilePath(const std::string& theme, const std::string& set, const std::string& fileName)
{
    return entryPath(setPath(theme, set), fileName, kTipsFileNameSize - 1, Kind::File);
}

LumFileList CourseFolders::folderList(const std::string& folderPath)
{
    LumFileList list;
    if (!folderPath.empty() && list.generateDirectoryListAtPath(folderPath))
        keepOnly(list, Kind::Folder, kMaxNameBytes);
    return list;
}

LumFileList CourseFolders::courseList(const std::string& setFolderPath)
{
    LumFileList list;
    // The names are listed without ".crs", so the bare 80-byte limit applies, as in coursePath.
    if (!setFolderPath.empty() && list.generateListWithPath(setFolderPath, std::string(kCourseSuffix), true))
        keepOnly(list, Kind::File, kMaxNameBytes);
    return list;
}

CourseFolders::FileText CourseFolders::readFile(const std::string& path, std::uint64_t maxBytes)
{
    FileText text;
    // A refused name arrives here as an empty path and keeps the default status, NoFile.
    if (path.empty())
        return text;
    platform::fs::StoredBytes stored = platform::fs::readStoredFile(path, maxBytes);
    switch (stored.status) {
    case platform::fs::ReadStatus::Read:
        text.status = ReadStatus::Read;
        text.bytes = std::move(stored.bytes);
        break;
    case platform::fs::ReadStatus::Missing:
        text.status = ReadStatus::NoFile;
        break;
    case platform::fs::ReadStatus::NotRegular:
    case platform::fs::ReadStatus::TooLarge:
    case platform::fs::ReadStatus::Unreadable:
        text.status = ReadStatus::Unreadable;
        break;
    }
    return text;
}

CourseFolders::FileText CourseFolders::readReadingTips(
    const std::string& theme, const std::string& set, const std::string& tipsFile)
{
    return readFile(setFilePath(theme, set, tipsFile), kMaxReadingTipsBytes);
}
