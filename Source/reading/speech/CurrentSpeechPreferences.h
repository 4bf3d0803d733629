#pragma once

#include "reading/speech/SpeechPreferences.h"

#include <cstdint>
#include <optional>

/// The logged-on user's speech preferences in the shared CurrentPrefs. The pacing engine asks
/// whether speech is on at every tick; the answer is kept until the preferences change.
class CurrentSpeechPreferences final : public SpeechPreferences {
public:
    /// One shared instance for the dialogs and menus, never freed.
    static CurrentSpeechPreferences& instance();
    bool speakingOn() override;
    void setSpeakingOn(bool on) override;
    void voice(std::uint32_t& creator, std::uint32_t& voiceId) override;
    void setVoice(std::uint32_t creator, std::uint32_t voiceId) override;

private:
    /// The switch as last read, with the preferences' change count it was read at.
    std::optional<std::uint64_t> mSpeakingOnAt;
    bool mSpeakingOn = false;
};
