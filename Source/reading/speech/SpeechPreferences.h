#pragma once

#include <cstdint>

/// The user's speech preferences: the switch and the chosen voice.
class SpeechPreferences {
public:
    virtual ~SpeechPreferences() = default;
    virtual bool speakingOn() = 0;
    virtual void setSpeakingOn(bool on) = 0;
    virtual void voice(std::uint32_t& creator, std::uint32_t& voiceId) = 0;
    virtual void setVoice(std::uint32_t creator, std::uint32_t voiceId) = 0;
};
