/*
 * Keeps one temporary data folder for the whole process and empties the folders inside it on
 * request.
 */
#include "support/FuzzDataFolder.h"

#include "platform/files/FileSystem.h"

namespace lumfuzz {

lumtest::TempDataFolder& dataFolder()
{
    // Made by the first call and never deleted, so no destructor runs for it at exit.
    static lumtest::TempDataFolder* folder = [] {
        auto* made = new lumtest::TempDataFolder();
        made->seams().useSourceStringTables();
        return made;
    }();
    return *folder;
}

std::string freshFolder(const std::string& relative)
{
    const std::string path = dataFolder().dataFolder() + relative;
    platform::fs::removeTree(path);
    platform::fs::createFolders(path);
    return path + "/";
}

std::string fileBytes(const std::string& path)
{
    return platform::fs::readFile(path).value_or(std::string());
}

} // namespace lumfuzz
