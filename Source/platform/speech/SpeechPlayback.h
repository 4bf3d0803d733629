#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

/// Plays synthesised speech (mono, 16-bit) on a sound device.
class SpeechPlayback {
public:
    virtual ~SpeechPlayback() = default;
    /// Opens the device at the sample rate; false when it cannot play.
    [[nodiscard]] virtual bool start(int sampleRate) = 0;
    /// Queues samples behind those already queued; callable from any thread.
    virtual void write(const std::int16_t* samples, std::size_t count) = 0;
    /// How many written samples still wait to be played; callable from any thread.
    virtual std::int64_t queuedSamples() = 0;
    /// How many samples the device has played since start; main thread.
    virtual std::int64_t playedSamples() = 0;
    /// Silences the device at once and drops what is queued; main thread.
    virtual void stop() = 0;
};

} // namespace platform
