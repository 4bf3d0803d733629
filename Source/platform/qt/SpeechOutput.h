#pragma once

#include "platform/speech/SpeechPlayback.h"

#include <memory>

class QAudioSink;

namespace platform {

class SpeechSampleSource;

/// Plays synthesised speech on the default sound output through Qt Multimedia.
class SpeechOutput final : public SpeechPlayback {
public:
    /// A player on the default output, or none when the host has no sound output (then the
    /// speech service times the words by the clock).
    static std::unique_ptr<SpeechPlayback> create();

    SpeechOutput();
    ~SpeechOutput() override;
    SpeechOutput(const SpeechOutput&) = delete;
    SpeechOutput& operator=(const SpeechOutput&) = delete;

    [[nodiscard]] bool start(int sampleRate) override;
    void write(const std::int16_t* samples, std::size_t count) override;
    std::int64_t queuedSamples() override;
    std::int64_t playedSamples() override;
    void stop() override;

private:
    std::unique_ptr<SpeechSampleSource> mSource;
    std::unique_ptr<QAudioSink> mSink;
    int mSampleRate = 0;
};

} // namespace platform
