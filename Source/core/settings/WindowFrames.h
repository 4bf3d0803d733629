#pragma once

#include "core/settings/FolderSource.h"
#include "core/settings/StoredFile.h"
#include "platform/text/PropertyList.h"

#include <optional>
#include <string>

class StoreReporter;

/// Window frames saved under a name (the main window's is "WindowFrame"), kept for each user
/// in the "windowFrames" property list of the user's folder. The file is read at the first use
/// (a damaged one is moved aside and reported once); the frames are then held, and every save
/// rewrites the file atomically. A user who has no file yet starts from the frames an older
/// version kept for the whole installation in the data folder, which are only ever read.
struct SavedFrame {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class WindowFrames final {
public:
    /// The shared instance, created on first use and never freed: the logged-on user's folder,
    /// and the data folder's older file.
    static WindowFrames& instance();
    /// The frames of the file "windowFrames" in the folder that folder answers, telling the user
    /// of a damaged file through reporter. An empty folder is no place: nothing is read or saved.
    WindowFrames(FolderSource folder, StoreReporter& reporter);
    /// The same, starting from the file of formerFolder while folder has none.
    WindowFrames(FolderSource folder, FolderSource formerFolder, StoreReporter& reporter);

    /// The frame saved under the name; nothing when there is none or it is not a usable frame.
    std::optional<SavedFrame> frame(const std::string& name);
    /// Stores the frame; false when the file could not be written.
    bool saveFrame(const std::string& name, const SavedFrame& frame);
    std::string path() const;

private:
    using Frames = platform::PlistValue::Dict;
    /// The frames of the file, read when it is first asked for (or when the folder changed).
    const Frames& held(const std::string& file);

    FolderSource mFolder;
    FolderSource mFormerFolder;
    StoredFile<Frames> mFile;
    StoredFile<Frames> mFormerFile;
    Frames mHeld;
    std::string mHeldPath; // the file mHeld was read from; empty before the first read
};
