#pragma once

#include "core/records/OptionFileRec.h"
#include "core/settings/StoredFilePolicy.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CustomOptionsFiles;

/// The options of one custom option set, read from its file when the list is made and kept
/// in ascending name order (byte by byte, so capitals come first). It changes only through
/// removeOptionAtIndex, which also rewrites the file. Indexes are 0-based. A link, folder or
/// pipe in the file's place, a file over the size limit and one that cannot be read make the
/// set damaged: the file is set aside as ".corrupt" (as every store does), an empty set file
/// takes its place and the user is told; one that cannot be moved stays as it is and no
/// rewrite replaces it.
class CustomOptionsFilesList final {
public:
    enum class LoadStatus { Loaded, Missing, Damaged };

    /// Reads the set's file at once (see generateList).
    CustomOptionsFilesList(const CustomOptionsFiles& files, std::string setName);

    const std::string& getSetName() const { return m_setName; }
    LoadStatus loadStatus() const { return mLoadStatus; }
    /// True when the set file may be rewritten from what this list read: it was read whole,
    /// or a damaged one was set aside and an empty file took its place.
    bool canRewrite() const;
    int count() const { return static_cast<int>(m_pOptionsArray.size()); }
    /// The first index whose name equals the text exactly (in Mac Roman, at most 254
    /// characters; case counts); -1 when none.
    int indexOfEqualString(const std::string& name) const;
    bool isDuplicate(const std::string& name) const { return indexOfEqualString(name) != -1; }
    /// The option's name as UTF-8 text; empty for an index outside the list.
    std::string stringAtIndex(int index) const;
    /// Every option's name (UTF-8), in list order.
    std::vector<std::string> names() const;
    /// Fills size bytes of the buffer with zeros and copies the option's Mac Roman name into
    /// it, cut so that it stays terminated; false for an index outside the list.
    bool getCString(char* buffer, int index, std::size_t size) const;
    /// The stored option itself; nullptr for an index outside the list.
    const OptionFileRec* optionFileRecFromIndex(int index) const;
    /// Copies the option out; false, with out unchanged, for an index outside the list.
    [[nodiscard]] bool getOption(int index, OptionFileRec& out) const;
    /// Removes the option and rewrites the set file (to a new file renamed over the old one),
    /// the other options in name order, each record byte for byte as it was read, and a
    /// remainder shorter than a record after them, as it was.
    /// False, with the list and the file unchanged, for an index outside the list, a set file
    /// that is missing or cannot be used, or a write that failed; the last two are reported.
    bool removeOptionAtIndex(int index);

    /// The set file's bytes as read, in file order: the whole records, then the remainder
    /// shorter than a record that followed them (empty for most files).
    std::string_view storedRecords() const;
    std::string_view storedRemainder() const;
    /// Writes the bytes as the set's file, atomically. Refused and told: a missing file, one
    /// that is no longer a file of the set's, a damaged file that could not be set aside, and
    /// a failed write (the old file then stays).
    [[nodiscard]] bool rewriteFile(const std::string& bytes) const;

    /// Reads the set file: every whole 692-byte record, in file order (a shorter remainder
    /// is kept for the next rewrite, never read as an option), each option brought within the
    /// limits of the options file, then sorted by name. A missing file is reported and leaves
    /// the list empty; a damaged one is set aside and reported (see the class).
    void generateList();

    /// Largest set file read: far more options than anyone keeps.
    static constexpr std::uint64_t kMaxSetFileBytes = std::uint64_t {692} * 20000;

private:
    /// The set's file, if it can be used now; reports why not otherwise.
    std::string usableFilePath() const;
    void reportMissing() const;

    const CustomOptionsFiles& mFiles;
    std::string m_setName;
    // Its record of a damaged file left in place is what keeps rewrites from replacing it.
    mutable StoredFilePolicy mPolicy;
    LoadStatus mLoadStatus = LoadStatus::Missing;
    std::string mImage; // the file's bytes as read
    std::vector<OptionFileRec> m_pOptionsArray;
    // Each option's record as the file holds it, in list order: what a rewrite puts back, so
    // that the limits brought in for use never reach the file.
    std::vector<std::string> mStoredRecords;
};
