#include "core/files/LeftoverFiles.h"

#include "core/exchange/SetInstaller.h"
#include "core/files/DataFolder.h"
#include "platform/files/FileSystem.h"

#include <string>

namespace {

// A folder of the data folder the program saves into, and how deep below it the saved files
// lie: 0 the folder itself, 1 each of its subfolders (a user, a set, a game), 2 each
// subfolder of those (a course theme's sets).
struct SavedFolder {
    const char* name; // "" is the data folder itself
    int firstDepth;
    int lastDepth;
    bool holdsImports; // folder sets are imported here, through a temporary folder
};

constexpr SavedFolder kSavedFolders[] = {
    {"", 0, 0, false}, // "globalConfig", "classes", "windowFrames"
    {"Users/", 1, 1, false}, // every user's settings, scores, bookmarks and game records
    {"CustomOptions3/", 0, 0, false}, // custom option sets
    {"Drills3/", 0, 0, false}, // drill sets
    {"DrillText/", 0, 1, true}, // drill text sets, edited, imported or unpacked
    {"Tests/", 0, 1, true}, // test sets, edited, imported or unpacked
    {"Library/", 1, 1, false}, // game texts
    {"Courses/", 1, 2, false}, // course files and reading tips, unpacked
    {"eBooks/", 0, 0, false}, // e-books, unpacked
    {"ImportExport/", 0, 0, false}, // exports saved where the save panel opens
    {"Saved/", 0, 0, false}, // results exports saved where the administrator's save panel opens
};

// The folder's own temporaries, then those of each real subfolder down to lastDepth (links
// are not walked: what they lead to is not ours to clean).
int removeIn(const std::string& folder, int depth, const SavedFolder& saved)
{
    int removed = 0;
    if (depth >= saved.firstDepth) {
        removed += platform::fs::removeStaleTemporaryFiles(folder);
        if (depth == 0 && saved.holdsImports)
            removed += platform::fs::removeStaleTemporaryFolders(folder, SetInstaller::kWorkingFolderStem);
    }
    if (depth == saved.lastDepth)
        return removed;
    const auto entries = platform::fs::list(folder);
    if (!entries)
        return removed;
    for (const auto& entry : *entries) {
        const std::string sub = folder + entry.name;
        if (entry.isDirectory && platform::fs::isRealDirectory(sub))
            removed += removeIn(sub + "/", depth + 1, saved);
    }
    return removed;
}

} // namespace

int LeftoverFiles::removeStaleTemporaryFiles()
{
    const std::string data = DataFolder::externalPath();
    if (!platform::fs::isRealDirectory(data))
        return 0;
    int removed = 0;
    for (const SavedFolder& saved : kSavedFolders) {
        const std::string folder = data + saved.name;
        if (platform::fs::isRealDirectory(folder))
            removed += removeIn(folder, 0, saved);
    }
    return removed;
}
