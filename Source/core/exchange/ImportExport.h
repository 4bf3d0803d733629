#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

/// What a drill set's export carries besides the drill set itself: the option sets and the
/// drill text sets its sessions name (each once, in order of first use) and the folder of the
/// drill text sets. The drill set store fills it, since core knows nothing of drills.
struct DrillSetUses {
    std::vector<std::string> optionSets;
    std::vector<std::string> textSets;
    std::string drillTextFolder; // ending in "/"
};

/// Set export files (".exp"): one set of a kind, as sections of a 316-byte header and a body.
/// Exports are built whole and written atomically, only where ObjUtils::checkOutSide allows.
/// An import reads the file within a size limit, checks every section, record and name
/// before anything is written, and puts each set in place whole or not at all; a file that
/// is damaged or names anything outside its set changes nothing. Every failure is told to
/// the user and answers false.
class ImportExport final {
public:
    ImportExport() = delete;

    /// The largest export file read.
    static constexpr std::uint64_t kMaxExportFileBytes = 256ull << 20;
    /// The largest set file or file of a set carried in an export.
    static constexpr std::uint64_t kMaxCarriedFileBytes = 64ull << 20;
    /// The room of the existing-set report, its terminator included.
    static constexpr std::size_t kExistingSetReportSize = 2000;

    /// A one-section file of the custom option set file.
    static bool exportCustomOptionSet(const std::string& setFile, const std::string& exportPath);
    /// A one-section file of the ".txt" files of the drill text set's folder.
    static bool exportDrillTextSet(const std::string& setFolder, const std::string& exportPath);
    /// A one-section file of the stories, then the quizzes, of the test set's folder.
    static bool exportCompTestSet(const std::string& setFolder, const std::string& exportPath);
    /// The drill set file, then one section per option set and per drill text set it uses.
    static bool exportDrillSet(const std::string& drillSetFile, const std::string& setName,
        const std::string& exportPath, const DrillSetUses& uses);

    /// The new custom option set file at newSetFile from the file's option set section.
    static bool importCustomOptionSet(const std::string& exportPath, const std::string& newSetFile);
    /// The new drill text set setName in drillTextFolder from the file's drill text section.
    static bool importDrillTextSet(
        const std::string& exportPath, const std::string& setName, const std::string& drillTextFolder);
    /// The new test set setName in testsFolder from the file's test set section.
    static bool importCompTestSet(
        const std::string& exportPath, const std::string& setName, const std::string& testsFolder);
    /// The new drill set file at newSetFile, and every option set and drill text set the file
    /// carries, each replacing the set of its name.
    static bool importDrillSet(
        const std::string& exportPath, const std::string& newSetFile, const std::string& drillTextFolder);

    /// Which sets a drill set file's import would replace: exists tells whether any, report
    /// lists them under their group's heading, each line ending in CR, never longer than
    /// kExistingSetReportSize - 1 bytes. False when the file cannot be read or is none.
    static bool checkForExistingSets(
        const std::string& exportPath, const std::string& drillTextFolder, std::string& report, bool& exists);
};
