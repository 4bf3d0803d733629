#pragma once

#include "reading/speech/SpeechPreferences.h"
#include "reading/speech/TTS.h"
#include "reading/speech/VoiceCatalog.h"

#include <string>
#include <vector>

/// The rules of the voice dialog: the installed voices by name, the user's voice selected.
class TextToSpeechVoicePresenter final {
public:
    TextToSpeechVoicePresenter(TTS& tts, SpeechPreferences& prefs);

    /// Lists the installed voices afresh and selects the stored one (else the first).
    void initialize();
    /// Selects the first voice with both numbers; with none the selection stays.
    void setVoiceCreator(std::uint32_t creator, std::uint32_t voiceId);
    /// Selects the default voice; nothing is stored yet.
    void reset();
    /// The user picked an item.
    void select(int index);
    /// OK makes the selected voice the speech service's and stores it; false with no voice.
    [[nodiscard]] bool ok();
    void cancel() { }

    std::vector<std::string> voiceNames() const;
    /// -1 when no voice is installed.
    int selectedIndex() const { return mSelected; }
    bool okEnabled() const { return mSelected >= 0; }

private:
    TTS& mTts;
    SpeechPreferences& mPrefs;
    std::vector<VoiceEntry> mVoices;
    int mSelected = -1;
};
