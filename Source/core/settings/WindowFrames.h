#pragma once

#include "core/settings/FolderSource.h"
#include "core/settings/StoredFile.h"
#include "platform/PropertyList.h"

#include <optional>
#include <string>

class StoreReporter;

/// Window frames saved under a name (the main window's is "WindowFrame"), kept for the
/// whole installation in the data folder's "windowFrames" property list.
struct SavedFrame {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class WindowFrames final {
public:
    /// The shared instance, created on first use and never freed: the program's data folder.
    static WindowFrames& instance();
    /// The frames of the file "windowFrames" in the folder dataFolder answers.
    WindowFrames(FolderSource dataFolder, StoreReporter& reporter);

    /// The frame saved under the name; nothing when there is none or it is not a usable frame.
    std::optional<SavedFrame> frame(const std::string& name);
    /// Stores the frame; false when the file could not be written.
    bool saveFrame(const std::string& name, const SavedFrame& frame);
    std::string path() const;

private:
    FolderSource mDataFolder;
    StoredFile<platform::PlistValue::Dict> mFile;
};
