#pragma once

#include <memory>
#include <string>

class QSoundEffect;

namespace platform {

/// A short sound, loaded once from a file and played on the default sound output. A host
/// without a sound output plays nothing (its sound effect would claim to play for ever), and
/// neither does a file that cannot be loaded.
class Sound final {
public:
    /// Loads the sound file (a ".wav") when the host has a sound output.
    explicit Sound(const std::string& path);
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    /// Whether the host offers a sound output at all.
    static bool outputAvailable();
    /// Plays the sound from its start; a sound still playing starts again.
    void play();
    /// Whether play() makes a sound: an output exists and the file was a sound.
    bool audible() const;
    /// How often play() was asked to play since the sound was made.
    int playRequests() const { return mPlayRequests; }

private:
    std::unique_ptr<QSoundEffect> mEffect;
    int mPlayRequests = 0;
};

} // namespace platform
