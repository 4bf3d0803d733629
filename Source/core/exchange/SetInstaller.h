#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Puts an imported set in place whole or not at all. A folder set is built in a hidden
/// temporary folder beside the sets and renamed into place; a one-file set is written
/// atomically. An existing set of the same name in another letter case is the one replaced,
/// and keeps its spelling, so there is never a second set of that name. Nothing temporary
/// is left behind, whatever fails.
class SetInstaller final {
public:
    SetInstaller() = delete;

    /// A file of a folder set: its name (UTF-8, already checked) and its bytes.
    using SetFile = std::pair<std::string, std::string_view>;

    /// The spelling of the set in the catalog of parent that equals setName ignoring case,
    /// else setName itself. suffix "/" looks at the subfolders, any other (".db") at the
    /// files ending in it.
    static std::string existingSpelling(
        const std::string& parent, const std::string& setName, const std::string& suffix);

    /// Writes the set's folder in parent (ending in "/") with exactly these files, replacing
    /// the existing set. nullptr on success, else the "Error" key of what failed (the old set
    /// is then as it was).
    static const char* installFolder(
        const std::string& parent, const std::string& setName, const std::vector<SetFile>& files);
    /// Writes the set file (setName + suffix) in folder, replacing the existing set; true when
    /// written (the old file is kept otherwise).
    static bool installFile(
        const std::string& folder, const std::string& setName, const std::string& suffix, std::string_view bytes);

    /// The names of the temporary folders, kept beside the sets while an import runs.
    static constexpr const char* kNewFolderName = ".import-new.tmp";
    static constexpr const char* kOldFolderName = ".import-old.tmp";
};
