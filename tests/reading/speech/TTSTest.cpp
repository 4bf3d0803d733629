#include "reading/speech/TTS.h"

#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/settings/CurrentPrefs.h"
#include "support/FakeClock.h"
#include "support/TestSeams.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

// Speaks each character as one millisecond of sound at 1000 samples per second, and reports
// a word event at each word's first character.
class FakeSynthesizer final : public platform::SpeechSynthesizer {
public:
    bool available() override { return true; }
    std::vector<platform::SpeechVoice> voices() override { return mVoices; }
    std::string defaultVoiceIdentifier() override { return "gmw/en"; }
    bool setVoice(const std::string& identifier) override
    {
        for (const auto& voice : mVoices) {
            if (voice.identifier == identifier) {
                voiceInUse = identifier;
                return true;
            }
        }
        return false;
    }
    void setRate(int wordsPerMinute) override { rate = wordsPerMinute; }
    int sampleRate() override { return 1000; }
    bool synthesize(std::string_view utf8, platform::SpeechReceiver& receiver) override
    {
        spoken = std::string(utf8);
        std::int32_t character = 0;
        bool inWord = false;
        for (std::size_t i = 0; i < utf8.size(); ++i) {
            if ((static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80)
                continue; // continuation byte of the same character
            ++character;
            const bool letter = utf8[i] != ' ';
            if (letter && !inWord)
                receiver.receiveWord({(character - 1), character});
            inWord = letter;
            const std::int16_t sample[1] = {0};
            if (!receiver.receiveSamples(sample, 1))
                return false;
        }
        return true;
    }

    std::vector<platform::SpeechVoice> mVoices {{"English", "gmw/en"}, {"French", "roa/fr"}, {"German", "gmw/de"}};
    std::string voiceInUse;
    std::string spoken;
    int rate = 0;
};

class FakePlayback final : public platform::SpeechPlayback {
public:
    explicit FakePlayback(std::atomic<std::int64_t>* played)
        : mPlayed(played)
    {
    }
    bool start(int) override { return true; }
    void write(const std::int16_t*, std::size_t count) override { written += static_cast<std::int64_t>(count); }
    std::int64_t queuedSamples() override { return written.load() - *mPlayed; }
    std::int64_t playedSamples() override { return *mPlayed; }
    void stop() override { }
    std::atomic<std::int64_t> written {0};

private:
    std::atomic<std::int64_t>* mPlayed;
};

// A sound output that is there but refuses the speech's format.
class RefusingPlayback final : public platform::SpeechPlayback {
public:
    bool start(int) override { return false; }
    void write(const std::int16_t*, std::size_t) override { }
    std::int64_t queuedSamples() override { return 0; }
    std::int64_t playedSamples() override { return 0; }
    void stop() override { }
};

// Runs a step of the test while an alert is up, as the event loop under a modal alert would.
class SteppingAlertPresenter final : public platform::AlertPresenter {
public:
    int present(const platform::AlertRequest& request) override
    {
        shown.push_back(request.text);
        if (duringAlert)
            duringAlert();
        return 0;
    }
    std::function<void()> duringAlert;
    std::vector<std::string> shown;
};

class TTSTest : public testing::Test {
protected:
    void SetUp() override { tts.initSpeech(); }

    void waitForSynthesis()
    {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!tts.synthesisFinished() && std::chrono::steady_clock::now() < limit)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_TRUE(tts.synthesisFinished());
    }

    void speak(std::string_view text, TextEncoding encoding)
    {
        tts.setSpeechDone(false);
        tts.startSpeakingWithBuffer(text.data(), static_cast<std::int32_t>(text.size()), encoding);
        tts.resetBufferPos();
        waitForSynthesis();
    }

    FakeSynthesizer synthesizer;
    platform::FakeClock clock;
    TTS tts {synthesizer, clock};
};

TEST(TTSRate, FollowsTheSpeedCurve)
{
    const std::pair<int, int> cases[] = {{1, 74}, {10, 200}, {11, 214}, {18, 312}, {19, 421}, {20, 460}};
    for (const auto& [speed, rate] : cases)
        EXPECT_EQ(TTS::speechRate(speed), rate) << "speed " << speed;
}

TEST_F(TTSTest, SetSpeedPassesTheRateOnceAChannelIsOpen)
{
    TTS closed {synthesizer, clock};
    closed.setSpeed(18);
    EXPECT_EQ(synthesizer.rate, 0);
    tts.setSpeed(19);
    EXPECT_EQ(synthesizer.rate, 421);
}

struct OffsetCase {
    const char* name;
    std::string text;
    TextEncoding encoding;
    // Clock milliseconds after the start, and the byte offset then being spoken.
    std::vector<std::pair<int, int>> expected;
};

TEST_F(TTSTest, WordsAreReleasedAgainstTheClockAtTheirBytes)
{
    const OffsetCase cases[] = {
        {"ascii", "ab cd ef", TextEncoding::Utf8, {{0, 0}, {2, 0}, {3, 3}, {5, 3}, {6, 6}}},
        // "é" takes two bytes in UTF-8: the second word starts at byte 4, character 4.
        {"utf8", "\xC3\xA9t\xC3\xA9 vu", TextEncoding::Utf8, {{0, 0}, {3, 0}, {4, 6}}},
        // In Mac Roman "é" is one byte (0x8E), and the synthesiser is handed its UTF-8 form.
        {"macroman", "\x8Et\x8E vu", TextEncoding::MacRoman, {{0, 0}, {3, 0}, {4, 4}}},
    };
    for (const OffsetCase& c : cases) {
        clock.setMicroseconds(1'000'000);
        speak(c.text, c.encoding);
        for (const auto& [ms, offset] : c.expected) {
            clock.setMicroseconds(1'000'000 + ms * 1000);
            EXPECT_EQ(tts.getBufferPos(), offset) << c.name << " at " << ms << " ms";
        }
        tts.stopSpeaking();
    }
    EXPECT_EQ(synthesizer.spoken, "\xC3\xA9t\xC3\xA9 vu");
}

TEST_F(TTSTest, DoneOnlyAfterTheLastSampleHasPlayed)
{
    std::atomic<std::int64_t> played {0};
    FakePlayback* device = nullptr;
    tts.setPlaybackFactory([&] {
        auto playback = std::make_unique<FakePlayback>(&played);
        device = playback.get();
        return playback;
    });
    speak("ab cd", TextEncoding::Utf8);
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->written.load(), 5);
    // The clock alone does not move a played device on.
    clock.advanceSeconds(10);
    EXPECT_EQ(tts.getBufferPos(), 0);
    EXPECT_FALSE(tts.getSpeechDone());
    played = 3;
    EXPECT_EQ(tts.getBufferPos(), 3);
    played = 4;
    EXPECT_FALSE(tts.getSpeechDone());
    played = 5;
    EXPECT_TRUE(tts.getSpeechDone());
}

TEST_F(TTSTest, ADeviceDrainingItsQueueKeepsSynthesisGoingWithoutPolls)
{
    std::atomic<std::int64_t> played {0};
    tts.setPlaybackFactory([&] { return std::make_unique<FakePlayback>(&played); });
    const std::string text(20'000, 'a');
    tts.startSpeakingWithBuffer(text.data(), static_cast<std::int32_t>(text.size()), TextEncoding::Utf8);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_FALSE(tts.synthesisFinished()); // held three seconds of sound ahead
    played = 20'000; // the device plays on by itself; nobody polls
    waitForSynthesis();
    EXPECT_TRUE(tts.getSpeechDone());
}

TEST_F(TTSTest, ClockPathIsDoneAtTheAudiosLength)
{
    speak("abc de", TextEncoding::Utf8);
    clock.advanceMicroseconds(5'999);
    EXPECT_FALSE(tts.getSpeechDone());
    clock.advanceMicroseconds(1);
    EXPECT_TRUE(tts.getSpeechDone());
    EXPECT_EQ(tts.getBufferPos(), 4);
}

TEST_F(TTSTest, StopSetsDoneAndResetClearsTheOffset)
{
    speak("ab cd ef", TextEncoding::Utf8);
    clock.advanceMicroseconds(7'000);
    EXPECT_EQ(tts.getBufferPos(), 6);
    tts.stopSpeaking();
    EXPECT_TRUE(tts.getSpeechDone());
    // A new run starts from 0 once reset, not from the last run's offset.
    tts.setSpeechDone(false);
    tts.startSpeakingWithBuffer("xy", 2, TextEncoding::Utf8);
    tts.resetBufferPos();
    EXPECT_EQ(tts.getBufferPos(), 0);
    EXPECT_FALSE(tts.getSpeechDone());
}

TEST_F(TTSTest, StopEndsALongSynthesisThatRunsAheadOfTheSound)
{
    // Far longer than the synthesis may run ahead: the thread waits and the stop frees it.
    const std::string text(20'000, 'a');
    tts.startSpeakingWithBuffer(text.data(), static_cast<std::int32_t>(text.size()), TextEncoding::Utf8);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(tts.synthesisFinished());
    tts.stopSpeaking();
    EXPECT_TRUE(tts.getSpeechDone());
}

TEST_F(TTSTest, SpeakingWithoutAChannelIsDoneAtOnce)
{
    TTS closed {synthesizer, clock};
    closed.startSpeakingWithBuffer("ab", 2, TextEncoding::Utf8);
    EXPECT_TRUE(closed.getSpeechDone());
}

TEST_F(TTSTest, VoicePairsSelectInstalledVoicesOnly)
{
    std::int32_t defaultCreator = 0;
    std::int32_t defaultId = 0;
    CurrentPrefs::getDefaultVoiceCreator(defaultCreator, defaultId);
    EXPECT_EQ(synthesizer.voiceInUse, "gmw/en");
    EXPECT_EQ(tts.voiceCreator(), static_cast<std::uint32_t>(defaultCreator));
    EXPECT_EQ(tts.voiceId(), static_cast<std::uint32_t>(defaultId));

    tts.setVoiceCreator(VoiceCatalog::kCreator, VoiceCatalog::voiceIdOf("roa/fr"));
    EXPECT_EQ(synthesizer.voiceInUse, "roa/fr");
    // An unknown pair leaves the voice in use.
    tts.setVoiceCreator(VoiceCatalog::kCreator, VoiceCatalog::voiceIdOf("no/such"));
    EXPECT_EQ(synthesizer.voiceInUse, "roa/fr");
    // The stored default pair names the default English voice.
    tts.setVoiceCreator(static_cast<std::uint32_t>(defaultCreator), static_cast<std::uint32_t>(defaultId));
    EXPECT_EQ(synthesizer.voiceInUse, "gmw/en");
}

TEST(SpokenText, MapsCharactersToBytes)
{
    const SpokenText utf8("a\xC3\xA9\xE2\x82\xAC"
                          "b",
        TextEncoding::Utf8);
    EXPECT_EQ(utf8.byteOffsetOfCharacter(1), 0);
    EXPECT_EQ(utf8.byteOffsetOfCharacter(2), 1);
    EXPECT_EQ(utf8.byteOffsetOfCharacter(3), 3);
    EXPECT_EQ(utf8.byteOffsetOfCharacter(4), 6);
    EXPECT_EQ(utf8.byteOffsetOfCharacter(9), 7); // past the end: the text's length
    // A stray byte is one character; a NUL is spoken as a blank.
    const SpokenText broken(std::string_view("x\xFFy\0z", 5), TextEncoding::Utf8);
    EXPECT_EQ(broken.utf8(), "x?y z");
    EXPECT_EQ(broken.byteOffsetOfCharacter(3), 2);
    const SpokenText roman("\x8E\x8F", TextEncoding::MacRoman);
    EXPECT_EQ(roman.utf8(), "\xC3\xA9\xC3\xA8");
    EXPECT_EQ(roman.byteOffsetOfCharacter(2), 1);
}

} // namespace

namespace {

// The real synthesiser with no sound device: the words come out against the clock, in order,
// at the bytes where they start in our text, whether the text is UTF-8 or Mac Roman.
TEST(TTSWithEspeak, SpeaksATextAtItsWordBytesInEitherEncoding)
{
    struct Case {
        const char* name;
        std::string text;
        TextEncoding encoding;
        std::vector<std::int32_t> offsets;
    };
    const Case cases[] = {
        {"utf8", "The caf\xC3\xA9 na\xC3\xAFve dog runs", TextEncoding::Utf8, {0, 4, 10, 17, 21}},
        {"macroman", "The caf\x8E na\x95ve dog runs", TextEncoding::MacRoman, {0, 4, 9, 15, 19}},
    };
    platform::FakeClock clock;
    TTS tts {platform::EspeakSynthesizer::instance(), clock};
    tts.initSpeech();
    ASSERT_TRUE(tts.channelOpen());
    tts.setSpeed(11);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tts.setSpeechDone(false);
        tts.startSpeakingWithBuffer(c.text.data(), static_cast<std::int32_t>(c.text.size()), c.encoding);
        tts.resetBufferPos();
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!tts.synthesisFinished() && std::chrono::steady_clock::now() < limit)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::vector<std::int32_t> offsets {tts.getBufferPos()};
        int steps = 0;
        while (!tts.getSpeechDone() && steps++ < 10'000) {
            clock.advanceMicroseconds(5'000);
            const std::int32_t offset = tts.getBufferPos();
            if (offset != offsets.back())
                offsets.push_back(offset);
        }
        EXPECT_TRUE(tts.getSpeechDone());
        EXPECT_EQ(offsets, c.offsets);
        // Half a second to a few seconds of speech at 214 words per minute.
        EXPECT_GT(steps, 100);
        EXPECT_LT(steps, 1000);
    }
}

struct SoundCase {
    const char* name;
    TTS::PlaybackFactory factory;
    bool byTheClock; // no output plays, so the clock moves the words
    std::size_t alerts; // over two runs
};

TEST_F(TTSTest, SpeechWithoutASoundOutputSaysSoOnceAndFollowsTheClock)
{
    lumtest::TestSeams seams;
    std::atomic<std::int64_t> played {0};
    const SoundCase cases[] = {
        {"no output", [] { return std::unique_ptr<platform::SpeechPlayback>(); }, true, 1},
        {"an output refusing the format", [] { return std::make_unique<RefusingPlayback>(); }, true, 1},
        {"an output", [&] { return std::make_unique<FakePlayback>(&played); }, false, 0},
        // Without a factory nobody installed a sound output to miss.
        {"no factory", nullptr, true, 0},
    };
    for (const SoundCase& c : cases) {
        seams.alerts().clear();
        TTS run {synthesizer, clock};
        run.setPlaybackFactory(c.factory);
        run.initSpeech();
        for (int time = 0; time < 2; ++time) {
            clock.setMicroseconds(1'000'000);
            run.setSpeechDone(false);
            run.startSpeakingWithBuffer("ab cd", 5, TextEncoding::Utf8);
            run.resetBufferPos();
            const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (!run.synthesisFinished() && std::chrono::steady_clock::now() < limit)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ASSERT_TRUE(run.synthesisFinished()) << c.name;
            if (c.byTheClock) {
                // Silent: the words still move on with the clock after the message.
                clock.setMicroseconds(1'000'000 + 5'000);
                EXPECT_EQ(run.getBufferPos(), 3) << c.name;
                EXPECT_TRUE(run.getSpeechDone()) << c.name;
            }
            run.stopSpeaking();
        }
        ASSERT_EQ(seams.alerts().shown().size(), c.alerts) << c.name;
        for (const platform::AlertRequest& alert : seams.alerts().shown())
            EXPECT_EQ(alert.text, LumAlert::errorText(ErrorKeys::kSpeechNeedsSoundServer)) << c.name;
    }
}

TEST_F(TTSTest, WhileTheSoundMessageIsUpTheRunWaitsAndSpeechStartedMeanwhileIsEnded)
{
    lumtest::TestSeams seams;
    SteppingAlertPresenter presenter;
    platform::setAlertPresenter(&presenter);
    speak("ab cd ef", TextEncoding::Utf8);
    clock.advanceMicroseconds(7'000);
    ASSERT_EQ(tts.getBufferPos(), 6);
    tts.stopSpeaking();
    tts.setPlaybackFactory([] { return std::unique_ptr<platform::SpeechPlayback>(); });
    // A pending alert's event loop ticks the pollers, and a tick may start speech again.
    presenter.duringAlert = [&] {
        clock.advanceSeconds(1);
        EXPECT_EQ(tts.getBufferPos(), 0) << "the last run's offset while nothing is spoken";
        EXPECT_FALSE(tts.getSpeechDone()) << "done before anything was spoken";
        tts.setSpeechDone(false);
        tts.startSpeakingWithBuffer("zz", 2, TextEncoding::Utf8);
    };
    const std::int64_t start = clock.microseconds() + 1'000'000;
    tts.setSpeechDone(false);
    tts.startSpeakingWithBuffer("ab cd ef", 8, TextEncoding::Utf8);
    platform::setAlertPresenter(&seams.alerts());
    tts.resetBufferPos();
    waitForSynthesis();
    EXPECT_EQ(presenter.shown.size(), 1U);
    EXPECT_EQ(synthesizer.spoken, "ab cd ef");
    // The clock counts from the end of the message, not from the press that brought it up.
    clock.setMicroseconds(start + 5'999);
    EXPECT_EQ(tts.getBufferPos(), 3);
    clock.setMicroseconds(start + 8'000);
    EXPECT_TRUE(tts.getSpeechDone());
    EXPECT_EQ(tts.getBufferPos(), 6);
}

} // namespace
