#pragma once

#include "games/machine/GameSounds.h"
#include "platform/qt/Sound.h"

/// The right and wrong sounds of the games, "Clinkf.wav" and "Cybrclf.wav" of the resource
/// folder, loaded once; silent on a host without a sound output.
class GameSoundPlayer final : public GameSounds {
public:
    GameSoundPlayer();

    void playCorrect() override { m_correctSound.play(); }
    void playIncorrect() override { m_inCorrectSound.play(); }

    const platform::Sound& correctSound() const { return m_correctSound; }
    const platform::Sound& incorrectSound() const { return m_inCorrectSound; }

private:
    platform::Sound m_correctSound;
    platform::Sound m_inCorrectSound;
};
