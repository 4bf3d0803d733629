#pragma once

#include <optional>
#include <string>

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
    WindowFrames() = delete;

    static std::optional<SavedFrame> frame(const std::string& name);
    /// Stores the frame; false when the file could not be written.
    static bool saveFrame(const std::string& name, const SavedFrame& frame);
    static std::string path();
};
