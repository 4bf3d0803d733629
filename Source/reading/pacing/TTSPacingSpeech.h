/*
 * Adapts the speech service to the interface the pacing engine polls, so the engine can run
 * without depending on the service's own class.
 */
#pragma once

#include "reading/pacing/PacingSpeech.h"

class TTS;

/// The pacing engine's speech over the speech service.
class TTSPacingSpeech final : public PacingSpeech {
public:
    explicit TTSPacingSpeech(TTS& tts)
        : mTTS(tts)
    {
    }
    void setSpeed(std::int32_t speechSpeed) override;
    void setSpeechDone(bool done) override;
    void startSpeakingWithBuffer(const char* bytes, std::int32_t length, TextEncoding encoding) override;
    void resetBufferPos() override;
    std::int32_t getBufferPos() override;
    bool getSpeechDone() override;
    void stopSpeaking() override;

private:
    // Borrowed, not owned: the service must outlive this adapter.
    TTS& mTTS;
};
