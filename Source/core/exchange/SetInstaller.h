#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Puts an imported set in place whole or not at all. A folder set is built in a temporary
/// folder of its own beside the sets (a hidden name no set can have, made afresh for each
/// import) and swapped into place; a one-file set is written atomically. A set that already
/// holds exactly the imported bytes is left untouched. An existing set of the same name in
/// another letter case is the one replaced, and keeps its spelling, so there is never a second
/// set of that name. Nothing temporary is left behind, whatever fails, and no folder the
/// installer did not make is ever emptied.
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

    /// True when the file is a regular file holding exactly these bytes, else writes them
    /// atomically; true when the file holds them afterwards.
    static bool writeUnlessSame(const std::string& path, std::string_view bytes);

    /// The stem of the installer's working folders (see platform::fs::TemporaryFolder); what a
    /// killed import leaves of them goes at the next start, unless its import is still running.
    static constexpr const char* kWorkingFolderStem = "import";
};
