#pragma once

#include <optional>
#include <string>
#include <vector>

/// A folder listing by path: each entry a displayed name and a full path. Entries are sorted
/// by name ignoring case (LumStringList::lessIgnoringCase). Indexes are 0-based; an index
/// outside the list is the caller's error and is answered with an empty text or ignored.
class LumFileList final {
public:
    struct Entry {
        std::string name; ///< the displayed name ("FileListName")
        std::string path; ///< the entry's full path ("FileListPath")
        bool operator==(const Entry&) const = default;
    };

    /// Lists the entries of the folder (a trailing "/" is optional) whose names do not begin
    /// with "." and end with the suffix, dot included (".txt"; case counts; every name when
    /// there is no suffix or it is empty). With removeSuffix the displayed name drops
    /// everything from its last "." (a name that would become empty stays whole).
    /// False, with the list left as it was, when the folder cannot be read or holds nothing.
    bool generateListWithPath(
        const std::string& folderPath, const std::optional<std::string>& suffix, bool removeSuffix);
    /// Every entry whose name does not begin with ".", under its whole name.
    bool generateDirectoryListAtPath(const std::string& folderPath);

    /// The entries.
    const std::vector<Entry>& list() const { return mFileList; }
    /// Number of entries; 0 before a list is generated.
    int count() const;
    const std::string& fileNameAtIndex(int index) const;
    const std::string& filePathAtIndex(int index) const;
    /// First index whose whole name equals the text ignoring case; -1 when none.
    int indexOfEqualString(const std::string& name) const;
    void removeItemAtIndex(int index);
    /// Removes the entry found by indexOfEqualString; nothing when absent.
    void removeItemWithName(const std::string& name);
    /// Keeps only the entries whose names are among the names (exactly, case counts).
    void onlyKeep(const std::vector<std::string>& names);
    /// Rebuilds the list in the names' order: for each name, every entry with exactly that
    /// name in list order. Other entries are dropped; a name given twice brings its entries
    /// twice.
    void sortWithArray(const std::vector<std::string>& names);

private:
    std::vector<Entry> mFileList;
};
