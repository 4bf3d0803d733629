#pragma once

#include "core/settings/FolderSource.h"
#include "core/settings/StoredFile.h"
#include "platform/text/PropertyList.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class StoreReporter;

/// One named reading position in a text file.
struct BookMark {
    std::string name;
    std::string path;
    std::int32_t position = 0; // byte offset in the text

    bool operator==(const BookMark&) const = default;
};

/// The current user's bookmarks, kept in the property list "bookmarks" of the user's folder in
/// the order they were added, and offered grouped by file. The file is read when the object is
/// made; only add() and saveChanges() write it. It is outside input: entries that are not
/// bookmarks (a position stored as a number, an empty one) are not offered but kept, and
/// every save writes them back as they were read, in their places, with whatever else the
/// file holds; a file that is no list of bookmarks at all is kept aside and reported. Paths are compared exactly, since
/// two paths that differ in letter case name two files; names are unique per file without regard to case.
class BookMarks final {
public:
    enum class AddResult { Added, BlankName, DuplicateName, NotAFile, NotSaved };

    /// The bookmarks of the logged-on user, told through the program's alerts.
    static BookMarks forCurrentUser();
    /// The bookmarks of the file "bookmarks" in the folder userFolder answers (none when it
    /// answers empty).
    BookMarks(FolderSource userFolder, StoreReporter& reporter);

    /// Appends a bookmark and saves; refused for a blank name, a name the file already has, or
    /// a path that does not name an existing regular file. A negative position is taken as 0.
    [[nodiscard]] AddResult add(const std::string& name, const std::string& path, std::int32_t position);
    bool isDuplicateName(const std::string& name, const std::string& path) const;
    /// Writes the list; false (and reported) when it could not be written.
    [[nodiscard]] bool saveChanges();

    const std::vector<BookMark>& all() const { return mBookMarks; }

    // The files, each once, in the order of their first bookmark.
    void initPathList();
    int pathListCount() const { return static_cast<int>(mPaths.size()); }
    std::string pathListAtIndex(int index) const;

    // The names of one file's bookmarks.
    void initFileListFromPath(const std::string& path);
    const std::string& currentPath() const { return mCurrentPath; }
    int bookMarkCountForCurrentPath() const { return static_cast<int>(mNames.size()); }
    std::string bookMarkListForCurrentPathAtIndex(int index) const;
    /// The position of the index-th name of the current file; -1 when it is not found.
    std::int32_t positionForCurrentPathAtIndex(int index) const;
    /// Removes every bookmark of the current file, and no other file's (not saved).
    void removeBookmarksForCurrentPath();
    /// Removes the current file's bookmark of the index-th name (not saved; the names stay).
    void removeBookmarkForCurrentPathAtIndex(int index);

    /// A stored position within a text of the length given: one past the end reads as the end.
    static std::int32_t clampedToText(std::int32_t position, std::int64_t textLength);

    /// The file as read: its root dictionary, and each entry of its list as stored with the
    /// bookmark it makes (none for an entry that is not one).
    struct Entry {
        platform::PlistValue stored;
        std::optional<BookMark> mark;
    };
    struct Contents {
        platform::PlistValue::Dict root;
        std::vector<Entry> entries;
    };

private:
    std::string path() const;
    // The list index of the current file's first bookmark with the nameIndex-th name (compared
    // without regard to case); -1 when there is none.
    int indexInCurrentPath(int nameIndex) const;

    // The bookmarks again, from the entries, after each change of them.
    void refresh();
    // The entry of the list's index-th bookmark.
    std::size_t entryOf(int markIndex) const;

    FolderSource mUserFolder;
    StoredFile<Contents> mFile;
    Contents mContents;
    std::vector<BookMark> mBookMarks; // the entries that are bookmarks, in file order
    std::vector<std::string> mPaths;
    std::vector<std::string> mNames;
    std::string mCurrentPath;
};
