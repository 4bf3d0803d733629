// Speech-paced reading through a real sound output: espeak-ng speaks the text, Qt Multimedia
// plays it on a PulseAudio server whose null sink plays in real time, and the pacing engine,
// woken on the event loop as in the reading window, follows the words. ./test starts such a
// server and names it in LUM_TEST_SOUND_SERVER; without one the test is skipped and says so.

#include "platform/events/Clock.h"
#include "platform/events/NotificationCenter.h"
#include "platform/qt/SpeechOutput.h"
#include "platform/speech/Speech.h"
#include "platform/speech/SpeechPlayback.h"
#include "reading/engine/MainViewModel.h"
#include "reading/pacing/MainViewPacing.h"
#include "reading/pacing/PacingEngine.h"
#include "reading/pacing/ReadingAverages.h"
#include "reading/pacing/TTSPacingSpeech.h"
#include "reading/speech/TTS.h"
#include "reading/ui/engine/QtTextMeasurer.h"
#include "reading/ui/pacing/PacingTimer.h"

#include "reading/FakeOptionsSource.h"
#include "reading/FakeSpeech.h"
#include "support/TestSeams.h"

#include <QElapsedTimer>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

constexpr const char* kServerVariable = "LUM_TEST_SOUND_SERVER";

/// espeak-ng, with the sample at which each word's sound starts noted as it comes.
class NotingSynthesizer final : public platform::SpeechSynthesizer {
public:
    bool available() override { return mSynthesizer.available(); }
    std::vector<platform::SpeechVoice> voices() override { return mSynthesizer.voices(); }
    std::string defaultVoiceIdentifier() override { return mSynthesizer.defaultVoiceIdentifier(); }
    bool setVoice(const std::string& identifier) override { return mSynthesizer.setVoice(identifier); }
    void setRate(int wordsPerMinute) override { mSynthesizer.setRate(wordsPerMinute); }
    int sampleRate() override { return mSynthesizer.sampleRate(); }
    bool synthesize(std::string_view utf8, platform::SpeechReceiver& receiver) override
    {
        Noting noting(*this, receiver);
        return mSynthesizer.synthesize(utf8, noting);
    }

    std::vector<platform::SpeechWordEvent> words() const
    {
        std::lock_guard lock(mMutex);
        return mWords;
    }
    std::int64_t samples() const { return mSamples.load(); }

private:
    class Noting final : public platform::SpeechReceiver {
    public:
        Noting(NotingSynthesizer& owner, platform::SpeechReceiver& receiver)
            : mOwner(owner)
            , mReceiver(receiver)
        {
        }
        bool receiveSamples(const std::int16_t* samples, std::size_t count) override
        {
            mOwner.mSamples += static_cast<std::int64_t>(count);
            return mReceiver.receiveSamples(samples, count);
        }
        void receiveWord(const platform::SpeechWordEvent& word) override
        {
            {
                std::lock_guard lock(mOwner.mMutex);
                mOwner.mWords.push_back(word);
            }
            mReceiver.receiveWord(word);
        }

    private:
        NotingSynthesizer& mOwner;
        platform::SpeechReceiver& mReceiver;
    };

    platform::EspeakSynthesizer& mSynthesizer = platform::EspeakSynthesizer::instance();
    mutable std::mutex mMutex;
    std::vector<platform::SpeechWordEvent> mWords;
    std::atomic<std::int64_t> mSamples {0};
};

/// The real output, with the played count it last reported kept for the test.
class WatchedOutput final : public platform::SpeechPlayback {
public:
    WatchedOutput(std::unique_ptr<platform::SpeechPlayback> output, std::atomic<std::int64_t>& played)
        : mOutput(std::move(output))
        , mPlayed(played)
    {
    }
    bool start(int sampleRate) override { return mOutput->start(sampleRate); }
    void write(const std::int16_t* samples, std::size_t count) override { mOutput->write(samples, count); }
    std::int64_t queuedSamples() override { return mOutput->queuedSamples(); }
    std::int64_t playedSamples() override
    {
        const std::int64_t played = mOutput->playedSamples();
        mPlayed = played;
        return played;
    }
    void stop() override { mOutput->stop(); }

private:
    std::unique_ptr<platform::SpeechPlayback> mOutput;
    std::atomic<std::int64_t>& mPlayed;
};

/// Each poll of the engine: the word it was told is being spoken, and the samples played then.
struct Poll {
    std::int32_t offset;
    std::int64_t played;
};

/// The engine's speech, each position poll noted with the played count it came from.
class NotedSpeech final : public PacingSpeech {
public:
    NotedSpeech(TTS& tts, const std::atomic<std::int64_t>& played)
        : mSpeech(tts)
        , mPlayed(played)
    {
    }
    void setSpeed(std::int32_t speechSpeed) override { mSpeech.setSpeed(speechSpeed); }
    void setSpeechDone(bool done) override { mSpeech.setSpeechDone(done); }
    void startSpeakingWithBuffer(const char* bytes, std::int32_t length, TextEncoding encoding) override
    {
        mSpeech.startSpeakingWithBuffer(bytes, length, encoding);
    }
    void resetBufferPos() override { mSpeech.resetBufferPos(); }
    std::int32_t getBufferPos() override
    {
        const std::int32_t offset = mSpeech.getBufferPos();
        polls.push_back({offset, mPlayed.load()});
        return offset;
    }
    bool getSpeechDone() override { return mSpeech.getSpeechDone(); }
    void stopSpeaking() override { mSpeech.stopSpeaking(); }

    std::vector<Poll> polls;

private:
    TTSPacingSpeech mSpeech;
    const std::atomic<std::int64_t>& mPlayed;
};

// The sound library's client can abort the process while Qt Multimedia takes its connection
// down after main() has returned (an assertion in its packet dispatcher, seen under load once
// this test had passed). What the test checks is over by then, so the process ends with its
// result before that teardown; the handler, registered after the connection was made, runs
// before it.
void endBeforeTheSoundTeardown()
{
    std::fflush(nullptr);
    std::_Exit(::testing::UnitTest::GetInstance()->Failed() ? EXIT_FAILURE : EXIT_SUCCESS);
}

class NoSums final : public ReadingAverages {
public:
    void addRun(std::int64_t, std::int64_t) override { }
};

TEST(SpeechThroughSoundServer, TheWordsFollowThePlayedSoundAndTheReadingEndsAfterTheLast)
{
    const char* server = std::getenv(kServerVariable);
    if (server == nullptr || *server == '\0')
        GTEST_SKIP() << "No sound server named in " << kServerVariable
                     << ": ./test starts PulseAudio with a null sink for this test.";
    // Qt Multimedia finds the server when it is first used in the process.
    ::setenv("PULSE_SERVER", server, 1);
    if (!platform::SpeechOutput::create())
        GTEST_SKIP() << "Qt Multimedia sees no output on " << server
                     << " (it had looked for sound before this test in the same process).";
    std::atexit(endBeforeTheSoundTeardown);

    lumtest::TestSeams seams;
    NotingSynthesizer synthesizer;
    ASSERT_TRUE(synthesizer.available());
    platform::SystemClock clock;
    TTS tts {synthesizer, clock};
    std::atomic<std::int64_t> played {0};
    bool realOutput = false;
    tts.setPlaybackFactory([&]() -> std::unique_ptr<platform::SpeechPlayback> {
        auto output = platform::SpeechOutput::create();
        realOutput = output != nullptr;
        if (!output)
            return nullptr;
        return std::make_unique<WatchedOutput>(std::move(output), played);
    });
    tts.initSpeech();

    QWidget page;
    page.resize(600, 300);
    QtTextMeasurer measurer(page);
    FakeOptionsSource options;
    options.mOptions.font.margin = 300;
    options.mOptions.speed = 60;
    options.mOptions.speechSpeed = 10;
    options.mOptions.displayMode = DisplayModeRec {0, 0, 1, 0};
    MainViewModel model {measurer, &options};
    MainViewPacing view {model, {}};
    NotedSpeech speech {tts, played};
    FakeSpeechPreferences prefs;
    prefs.on = true;
    NoSums sums;
    platform::NotificationCenter center;
    PacingEngine engine {view, options, clock, center, prefs, speech, sums};
    PacingTimer timer {engine, clock};

    const std::string text = "Gulls rode the wind above the harbour wall";
    std::vector<std::int32_t> wordStarts;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] != ' ' && (i == 0 || text[i - 1] == ' '))
            wordStarts.push_back(static_cast<std::int32_t>(i));
    engine.loadText(text, TextEncoding::MacRoman, 0);
    QElapsedTimer wall;
    wall.start();
    engine.receiveStartPlaying();
    // The run ends by itself once the sound is over; the bound only keeps a fault from hanging.
    const bool ended = QTest::qWaitFor([&] { return !engine.timerOn(); }, 60000);
    const qint64 ranMs = wall.elapsed();
    ASSERT_TRUE(realOutput) << "the speech went to no sound output";
    ASSERT_TRUE(ended) << "the reading did not stop after the last word";
    // Speech that is heard needs no word about a missing sound server.
    EXPECT_TRUE(seams.alerts().shown().empty()) << seams.alerts().shown().front().text;

    const std::vector<platform::SpeechWordEvent> words = synthesizer.words();
    ASSERT_EQ(words.size(), wordStarts.size());
    const int rate = synthesizer.sampleRate();
    ASSERT_GT(rate, 0);
    // The sound of the text takes its time on the null sink: the run lasted as long as the
    // sound it played, not as long as its synthesis.
    const std::int64_t soundMs = synthesizer.samples() * 1000 / rate;
    EXPECT_GE(ranMs, soundMs * 9 / 10) << soundMs << " ms of sound";
    EXPECT_GE(played.load(), synthesizer.samples()) << "the reading ended before its sound did";

    // Every position the engine was given is a word whose sound had started playing when it
    // was given, the positions only move on, and they pass through the words up to the last.
    std::vector<std::int32_t> seen;
    for (const Poll& poll : speech.polls) {
        if (poll.offset == 0 && seen.empty())
            continue; // before the first word is heard
        std::size_t word = 0;
        while (word < wordStarts.size() && wordStarts[word] != poll.offset)
            ++word;
        ASSERT_LT(word, wordStarts.size()) << "offset " << poll.offset << " is no word's start";
        EXPECT_GE(poll.played, words[word].sample) << "word " << word << " was given before it was heard";
        if (!seen.empty() && seen.back() == poll.offset)
            continue;
        EXPECT_TRUE(seen.empty() || poll.offset > seen.back()) << "back from " << seen.back() << " to " << poll.offset;
        seen.push_back(poll.offset);
    }
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), wordStarts.back());
    EXPECT_GE(seen.size(), wordStarts.size() * 3 / 4);
    // The shown chunk is the last word's.
    EXPECT_GE(model.getStart() + 1, static_cast<TextOffset>(wordStarts.back()));
}

} // namespace
