#include "reading/speech/TTS.h"

#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"

#include <chrono>

namespace {

// How far synthesis may run ahead of the sound, in seconds of audio: enough to ride out a
// busy moment, little enough that a long text is not held in memory whole.
constexpr std::int64_t kLeadSeconds = 3;

} // namespace

class TTS::Receiver final : public platform::SpeechReceiver {
public:
    explicit Receiver(TTS& tts)
        : mTts(tts)
    {
    }

    bool receiveSamples(const std::int16_t* samples, std::size_t count) override
    {
        if (mTts.mPlayback)
            mTts.mPlayback->write(samples, count);
        mTts.mSynthesizedSamples += static_cast<std::int64_t>(count);
        // Wait while far ahead of the sound: the device drains its queue by itself; without
        // one, the pollers move the played count on.
        const std::int64_t lead = kLeadSeconds * mTts.mSampleRate;
        std::unique_lock lock(mTts.mMutex);
        while (!mTts.mCancel.load() && aheadOfTheSound() > lead)
            mTts.mWake.wait_for(lock, std::chrono::milliseconds(20));
        return !mTts.mCancel.load();
    }

    void receiveWord(const platform::SpeechWordEvent& word) override
    {
        const std::int32_t offset = mTts.mText.byteOffsetOfCharacter(word.characterPosition);
        std::lock_guard lock(mTts.mMutex);
        mTts.mWords.push_back({word.sample, offset});
    }

private:
    std::int64_t aheadOfTheSound() const
    {
        if (mTts.mPlayback)
            return mTts.mPlayback->queuedSamples();
        return mTts.mSynthesizedSamples.load() - mTts.mPlayedSamples.load();
    }

    TTS& mTts;
};

TTS& TTS::instance()
{
    static auto* clock = new platform::InstalledClock;
    static auto* tts = new TTS(platform::EspeakSynthesizer::instance(), *clock);
    return *tts;
}

TTS::TTS(platform::SpeechSynthesizer& synthesizer, platform::Clock& clock)
    : mSynthesizer(synthesizer)
    , mClock(clock)
{
}

TTS::~TTS()
{
    halt();
}

void TTS::setPlaybackFactory(PlaybackFactory factory)
{
    mPlaybackFactory = std::move(factory);
}

void TTS::initSpeech()
{
    halt();
    mChannelOpen = mSynthesizer.available();
    if (!mChannelOpen)
        return;
    const std::vector<VoiceEntry> voices = installedVoices();
    const std::string fallback = mSynthesizer.defaultVoiceIdentifier();
    for (const VoiceEntry& voice : voices) {
        if (voice.identifier == fallback && mSynthesizer.setVoice(voice.identifier)) {
            mVoiceCreator = voice.creator;
            mVoiceId = voice.voiceId;
            break;
        }
    }
}

void TTS::setVoiceCreator(std::uint32_t creator, std::uint32_t voiceId)
{
    const std::vector<VoiceEntry> voices = installedVoices();
    const auto index = VoiceCatalog::find(voices, creator, voiceId);
    if (!index)
        return;
    // The synthesiser serves one text at a time: a new voice ends the speech in progress.
    if (mRunning)
        stopSpeaking();
    if (!mSynthesizer.setVoice(voices[*index].identifier))
        return;
    mVoiceCreator = creator;
    mVoiceId = voiceId;
}

std::vector<VoiceEntry> TTS::installedVoices()
{
    if (mRunning)
        stopSpeaking();
    return VoiceCatalog::build(mSynthesizer.voices(), mSynthesizer.defaultVoiceIdentifier());
}

std::int32_t TTS::speechRate(std::int32_t speechSpeed)
{
    return speechSpeed <= 18 ? 14 * speechSpeed + 60 : speechSpeed * speechSpeed + 60;
}

void TTS::setSpeed(std::int32_t speechSpeed)
{
    if (!mChannelOpen)
        return;
    if (mRunning)
        stopSpeaking();
    mRate = speechRate(speechSpeed);
    mSynthesizer.setRate(mRate);
}

void TTS::startSpeakingWithBuffer(const char* bytes, std::int32_t length, TextEncoding encoding)
{
    halt();
    mSpeechDone = false;
    if (!mChannelOpen || bytes == nullptr || length < 0) {
        // Nothing will be spoken, so the pollers must not wait for it.
        mSpeechDone = true;
        return;
    }
    mSampleRate = mSynthesizer.sampleRate();
    std::unique_ptr<platform::SpeechPlayback> playback = openPlayback();
    if (!playback && mPlaybackFactory && !mToldNoSound) {
        mToldNoSound = true;
        // The pollers read 0 while the alert is up, and wait: the run has not begun.
        mSpokenOffset = 0;
        LumAlert::errorMessage(ErrorKeys::kSpeechNeedsSoundServer, 0, 1);
        // The alert's event loop may have run timers that started or stopped speech.
        halt();
        mSpeechDone = false;
    }
    mText = SpokenText(std::string_view(bytes, static_cast<std::size_t>(length)), encoding);
    mWords.clear();
    mNextWord = 0;
    mSynthesizedSamples = 0;
    mPlayedSamples = 0;
    mSynthesisFinished = false;
    mCancel = false;
    mPlayback = std::move(playback);
    mStartMicros = mClock.microseconds();
    mRunning = true;
    mWorker = std::thread([this] { synthesize(); });
}

std::unique_ptr<platform::SpeechPlayback> TTS::openPlayback()
{
    std::unique_ptr<platform::SpeechPlayback> playback = mPlaybackFactory ? mPlaybackFactory() : nullptr;
    if (playback && !playback->start(mSampleRate))
        playback.reset();
    return playback;
}

void TTS::synthesize()
{
    Receiver receiver(*this);
    (void)mSynthesizer.synthesize(mText.utf8(), receiver);
    mSynthesisFinished = true;
}

void TTS::stopSpeaking()
{
    halt();
    mSpeechDone = true;
}

void TTS::halt()
{
    if (mWorker.joinable()) {
        mCancel = true;
        mWake.notify_all();
        mWorker.join();
    }
    if (mPlayback) {
        mPlayback->stop();
        mPlayback.reset();
    }
    mRunning = false;
}

std::int64_t TTS::playedSamples()
{
    if (mPlayback)
        return mPlayback->playedSamples();
    const std::int64_t elapsed = mClock.microseconds() - mStartMicros;
    return elapsed <= 0 ? 0 : elapsed * mSampleRate / 1000000;
}

void TTS::followPlayback()
{
    if (!mRunning)
        return;
    const std::int64_t played = playedSamples();
    mPlayedSamples = played;
    mWake.notify_all();
    // Read before the words: once synthesis has finished, every word is in the list.
    const bool finished = mSynthesisFinished.load();
    // Done only once the last sample has been heard, not when synthesis ends.
    const bool heardAll = finished && played >= mSynthesizedSamples.load();
    {
        std::lock_guard lock(mMutex);
        while (mNextWord < mWords.size() && (heardAll || mWords[mNextWord].sample <= played))
            mSpokenOffset = mWords[mNextWord++].byteOffset;
    }
    if (heardAll) {
        halt();
        mSpeechDone = true;
    }
}

std::int32_t TTS::getBufferPos()
{
    followPlayback();
    return mSpokenOffset.load();
}

void TTS::resetBufferPos()
{
    mSpokenOffset = 0;
}

bool TTS::getSpeechDone()
{
    followPlayback();
    return mSpeechDone.load();
}

void TTS::setSpeechDone(bool done)
{
    mSpeechDone = done;
}
