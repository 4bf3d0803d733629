#pragma once

#include "reading/speech/SpeechPreferences.h"

/// The logged-on user's speech preferences in the shared CurrentPrefs.
class CurrentSpeechPreferences final : public SpeechPreferences {
public:
    /// One shared instance for the dialogs and menus, never freed.
    static CurrentSpeechPreferences& instance();
    bool speakingOn() override;
    void setSpeakingOn(bool on) override;
    void voice(std::uint32_t& creator, std::uint32_t& voiceId) override;
    void setVoice(std::uint32_t creator, std::uint32_t voiceId) override;
};
