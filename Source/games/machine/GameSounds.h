#pragma once

/// The right and wrong sounds of the games. The game machine asks for them only when the
/// record's sound switch is on; a host without a sound output plays nothing.
class GameSounds {
public:
    /// The sound files of the resource folder: a right answer, a wrong one.
    static constexpr const char* kCorrectSound = "Clinkf.wav";
    static constexpr const char* kIncorrectSound = "Cybrclf.wav";

    virtual ~GameSounds() = default;
    virtual void playCorrect() = 0;
    virtual void playIncorrect() = 0;
};
