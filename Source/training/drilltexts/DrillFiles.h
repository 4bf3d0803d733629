#pragma once

#include "platform/text/MacRomanText.h"

#include <cstdint>
#include <optional>
#include <string>

/// The drill text store: one folder per drill text set in the data folder's "DrillText"
/// folder, one ".txt" file per text. Every set and text name passes the shared name check
/// before it becomes part of a path. Failures come back as results for the caller to report.
class DrillFiles final {
public:
    DrillFiles() = delete;

    static constexpr const char* kTextExtension = ".txt";

    /// The folder of a set, ending in "/"; empty when there is no data folder or the name
    /// cannot be a set.
    static std::string getFolderPath(const std::string& setName);
    /// The "DrillText" folder in folder: 0, or the code of why it cannot be used.
    static std::int32_t getParentRef(std::string& folder);
    /// The file of a text (name without ".txt"); empty when either name cannot be a path's.
    static std::string textPath(const std::string& setName, const std::string& textName);
    /// True when the path, however it is spelled, names a ".txt" file of a set folder of the
    /// "DrillText" folder: a text this store keeps in Mac Roman, whichever way it is opened.
    static bool holdsDrillText(const std::string& path);

    /// Creates the set's folder; true only when it was newly made.
    [[nodiscard]] static bool createDrillSet(const std::string& setName);
    /// Creates the new set and copies the source's files into it; false when the new set
    /// could not be made or the source holds no file.
    [[nodiscard]] static bool duplicateDrillSet(const std::string& setName, const std::string& newSet);
    /// Deletes the set's files and its folder; false only when there is no "DrillText" folder
    /// or the name cannot be a set.
    static bool removeDrillSet(const std::string& setName);

    /// Writes the text's file whole, replacing any earlier one atomically; false when the set
    /// folder is missing, a name is refused or the write failed.
    [[nodiscard]] static bool saveDrillTextFile(
        const std::string& setName, const std::string& textName, const platform::MacRomanText& text);
    /// Reads and cleans one text (fileName with its ".txt"); nothing on any failure. A missing
    /// file, a path too long to open and anything but a readable file in the text's place
    /// (a folder, a link, a named pipe, an oversized file) are told to the user; refused names
    /// are not, since their caller checks them.
    static std::optional<std::string> getDrillTextBySetName(const std::string& setName, const std::string& fileName);
    /// The same text (name without ".txt") when its file is there, without a word when it is
    /// not: for a look ahead at a text that a run will read and report on.
    static std::optional<std::string> drillTextIfPresent(const std::string& setName, const std::string& textName);
    /// Deletes one text's file; true when it is gone.
    [[nodiscard]] static bool removeDrillTextFile(const std::string& setName, const std::string& textName);

    /// Writes the set as the drill text section of an export file through the set exchange
    /// (ImportExport), which tells the user of any failure; its result.
    static bool exportDrillSet(const std::string& setName, const std::string& exportPath);
    /// Creates the set from the drill text section of an export file; its result.
    static bool importDrillSet(const std::string& setName, const std::string& exportPath);
};
