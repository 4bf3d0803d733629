#include "core/files/LeftoverFiles.h"

#include "core/files/DataFolder.h"
#include "platform/files/FileSystem.h"

#include <string>

namespace {

// The folder and each real subfolder of it (links are not walked: what they lead to is not
// ours to clean).
int removeInSubfolders(const std::string& parent)
{
    int removed = 0;
    const auto entries = platform::fs::list(parent);
    if (!entries)
        return 0;
    for (const auto& entry : *entries) {
        const std::string folder = parent + entry.name;
        if (entry.isDirectory && platform::fs::isRealDirectory(folder))
            removed += platform::fs::removeStaleTemporaryFiles(folder);
    }
    return removed;
}

} // namespace

int LeftoverFiles::removeStaleTemporaryFiles()
{
    const std::string data = DataFolder::externalPath();
    if (!platform::fs::isRealDirectory(data))
        return 0;
    int removed = platform::fs::removeStaleTemporaryFiles(data);
    for (const char* folder : {"eBooks"}) {
        if (platform::fs::isRealDirectory(data + folder))
            removed += platform::fs::removeStaleTemporaryFiles(data + folder);
    }
    for (const char* parent : {"Users/", "Tests/", "Library/"}) {
        if (platform::fs::isRealDirectory(data + parent))
            removed += removeInSubfolders(data + parent);
    }
    return removed;
}
