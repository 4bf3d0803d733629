#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

/// A folder catalog: the names of a folder's entries with a given suffix, or of its
/// subfolders, each with its full path. The base of the set lists.
/// Entries are sorted by name ignoring case (LumStringList::lessIgnoringCase). Indexes are
/// 0-based; an index outside the catalog is the caller's error and is answered with an
/// empty text or false.
class LumCat {
public:
    LumCat() = default;
    virtual ~LumCat();
    LumCat(const LumCat&) = default;
    LumCat& operator=(const LumCat&) = default;
    LumCat(LumCat&&) = default;
    LumCat& operator=(LumCat&&) = default;

    /// Lists the folder's files and subfolders whose names end in "." + suffix (case counts;
    /// every name when there is no suffix or it is empty), leaving out names that begin with
    /// "."; with removeSuffix and a suffix the listed name drops ".suffix". Replaces the
    /// earlier list; false with an empty catalog when the folder cannot be read.
    bool generateFileList(const std::string& folder, const std::optional<std::string>& suffix, bool removeSuffix);
    /// Lists the folder's subfolders under their whole names (names beginning with "." too);
    /// false with an empty catalog when the folder cannot be read.
    bool generateDirectoryList(const std::string& folder);

    /// Number of entries; 0 before a list is generated.
    int count() const;
    /// The entry's name.
    const std::string& getStringAtIndex(int index) const;
    /// Writes the entry's name in Mac Roman with its terminator into maxLength bytes. When it
    /// does not fit or has no Mac Roman form, the buffer holds an empty string and the
    /// answer is false.
    bool getCString(char* buffer, std::size_t maxLength, int index) const;
    /// The entry's full path.
    const std::string& getFSRefAtIndex(int index) const;
    /// True when a name equals the text ignoring case.
    bool isDuplicate(const std::string& name) const;
    /// True when a name's Mac Roman form equals the C string exactly (case counts).
    bool isDuplicateCString(const char* cString) const;
    /// First index whose name equals the text ignoring case; -1 when none.
    int indexOfEqualString(const std::string& name) const;
    /// Removes the entry from the catalog (nothing on disk changes); false for a bad index.
    bool deleteItemAtIndex(int index);
    /// Removes the entry found by indexOfEqualString; nothing when absent.
    void deleteItemWithName(const std::string& name);

protected:
    /// Entry names, in listing order.
    std::vector<std::string> m_pStringArray;
    /// Each entry's full path, at the same index as its name.
    std::vector<std::string> m_pFSRefArray;

private:
    void setSorted(std::vector<std::string> names, std::vector<std::string> paths);
};
