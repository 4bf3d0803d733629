#pragma once

#include "core/files/TextEncoding.h"
#include "platform/events/Clock.h"
#include "platform/speech/Speech.h"
#include "platform/speech/SpeechPlayback.h"
#include "reading/speech/SpokenText.h"
#include "reading/speech/VoiceCatalog.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

/// The speech service: speaks the text being read and tells its pollers how far it has got.
///
/// Speech is synthesised on a thread of its own, ahead of the sound. A word counts as spoken
/// when the played audio reaches the word's place in it: the sound device's played samples
/// when there is a device, else the clock since speaking began, at the audio's own rate. The
/// pollers (the pacing engine and the paced test runner) read getBufferPos and getSpeechDone
/// on every tick; each poll first moves the spoken offset and the done flag on to the audio.
class TTS final {
public:
    using PlaybackFactory = std::function<std::unique_ptr<platform::SpeechPlayback>()>;

    /// The single instance over espeak-ng and the program's clock, created on first use.
    static TTS& instance();

    TTS(platform::SpeechSynthesizer& synthesizer, platform::Clock& clock);
    ~TTS();
    TTS(const TTS&) = delete;
    TTS& operator=(const TTS&) = delete;

    /// Where the sound goes; without a factory, or when it gives no device, words follow the
    /// clock. The Qt layer installs its sound output at start-up. The first run that finds
    /// the factory gives no device that plays tells the user, once, that speech needs a sound
    /// server.
    void setPlaybackFactory(PlaybackFactory factory);

    /// Opens the speech channel with the default English voice (again after every logon).
    void initSpeech();
    bool channelOpen() const { return mChannelOpen; }
    /// Switches to the installed voice with both numbers; none matching leaves the voice.
    void setVoiceCreator(std::uint32_t creator, std::uint32_t voiceId);
    /// The stored pair of the voice in use.
    std::uint32_t voiceCreator() const { return mVoiceCreator; }
    std::uint32_t voiceId() const { return mVoiceId; }
    /// The installed voices with their stored pairs, in the synthesiser's order.
    std::vector<VoiceEntry> installedVoices();

    /// Sets the speaking rate from the speech speed (1 to 20); nothing while no channel is open.
    void setSpeed(std::int32_t speechSpeed);
    /// Words per minute of a speech speed: 14 s + 60 up to 18, s squared + 60 above.
    static std::int32_t speechRate(std::int32_t speechSpeed);
    std::int32_t rate() const { return mRate; }

    /// Starts speaking a copy of the bytes and returns at once; offsets count from bytes.
    void startSpeakingWithBuffer(const char* bytes, std::int32_t length, TextEncoding encoding);
    /// Stops at once and sets the done flag.
    void stopSpeaking();
    /// The byte offset of the word being spoken, from the start of the spoken buffer.
    std::int32_t getBufferPos();
    void resetBufferPos();
    bool getSpeechDone();
    void setSpeechDone(bool done);
    /// True once the whole text has been synthesised (the sound may still be playing).
    bool synthesisFinished() const { return mSynthesisFinished.load(); }

private:
    struct PendingWord {
        std::int64_t sample;
        std::int32_t byteOffset;
    };
    class Receiver;

    void followPlayback();
    void halt();
    std::unique_ptr<platform::SpeechPlayback> openPlayback();
    void synthesize();
    std::int64_t playedSamples();

    platform::SpeechSynthesizer& mSynthesizer;
    platform::Clock& mClock;
    PlaybackFactory mPlaybackFactory;
    std::unique_ptr<platform::SpeechPlayback> mPlayback;
    bool mChannelOpen = false;
    std::uint32_t mVoiceCreator = 0;
    std::uint32_t mVoiceId = 0;
    std::int32_t mRate = 0;
    bool mToldNoSound = false;

    // The two values the pollers read.
    std::atomic<std::int32_t> mSpokenOffset {0};
    std::atomic<bool> mSpeechDone {false};

    // One spoken run.
    SpokenText mText;
    bool mRunning = false;
    int mSampleRate = 0;
    std::int64_t mStartMicros = 0;
    std::thread mWorker;
    std::mutex mMutex;
    std::condition_variable mWake;
    std::vector<PendingWord> mWords;
    std::size_t mNextWord = 0;
    std::atomic<std::int64_t> mSynthesizedSamples {0};
    std::atomic<std::int64_t> mPlayedSamples {0};
    std::atomic<bool> mSynthesisFinished {false};
    std::atomic<bool> mCancel {false};
};
