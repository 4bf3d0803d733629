#pragma once

#include "core/files/TextEncoding.h"

#include <cstdint>

/// What the pacing engine asks of the speech service while speech sets the pace. Each poll of
/// getBufferPos or getSpeechDone is what moves the spoken position on.
class PacingSpeech {
public:
    virtual ~PacingSpeech() = default;
    virtual void setSpeed(std::int32_t speechSpeed) = 0;
    virtual void setSpeechDone(bool done) = 0;
    virtual void startSpeakingWithBuffer(const char* bytes, std::int32_t length, TextEncoding encoding) = 0;
    virtual void resetBufferPos() = 0;
    /// Byte offset of the word being spoken, from the start of the spoken buffer.
    virtual std::int32_t getBufferPos() = 0;
    virtual bool getSpeechDone() = 0;
    virtual void stopSpeaking() = 0;
};
