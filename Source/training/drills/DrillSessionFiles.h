#pragma once

#include <cstdint>
#include <string>

/// The drill sets of the data folder's "Drills3" folder: one file per set, named by the set
/// with ".db". Every set name passes the shared name check before it becomes a file name.
class DrillSessionFiles final {
public:
    DrillSessionFiles() = delete;

    /// The set file of a set; empty when there is no data folder or the name cannot be a set.
    static std::string getFilePath(const std::string& setName);
    /// The "Drills3" folder in folder: 0, or the code of why it cannot be used.
    static std::int32_t getParentRef(std::string& folder);

    /// Creates the empty file of a new set; true only when the file is new.
    [[nodiscard]] static bool createDrillSessionSet(const std::string& setName);
    /// Deletes the set's file; true when it is gone.
    static bool removeDrillSessionSet(const std::string& setName);
    /// Creates the new set's file and copies the old one's into it; nothing when the new
    /// file exists already. True when the copy was made.
    static bool duplicateDrill(const std::string& oldSet, const std::string& newSet);

    /// Writes the set's export file with the option sets and drill text sets its sessions use
    /// (DrillConflictList) through the set exchange (ImportExport), which tells the user of
    /// any failure; its result.
    static bool exportDrillSessionSet(const std::string& setName, const std::string& exportPath);
    /// Creates the set from an export file, replacing the option sets and drill text sets the
    /// file carries; its result.
    static bool importDrillSessionSet(const std::string& setName, const std::string& exportPath);
    /// Which option sets and drill text sets importing the file would replace, as
    /// ImportExport::checkForExistingSets reports them.
    static bool checkForExistingSets(const std::string& exportPath, std::string& report, bool& exists);
};
