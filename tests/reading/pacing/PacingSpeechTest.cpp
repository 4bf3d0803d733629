/*
 * Runs the pacing engine with speech on, over a fake synthesizer and a hand-set clock, and checks
 * that the text on show moves on only as the spoken words reach it. The engine starts the speech,
 * TTS places the synthesizer's word events in time by the samples sent before them, and each tick
 * lets the view catch up. Synthesis runs in real time, so the test waits for it to finish before
 * stepping the clock.
 */
#include "reading/engine/MainViewModel.h"
#include "reading/pacing/MainViewPacing.h"
#include "reading/pacing/PacingEngine.h"
#include "reading/pacing/ReadingAverages.h"
#include "reading/pacing/TTSPacingSpeech.h"
#include "reading/speech/TTS.h"

#include "reading/FakeOptionsSource.h"
#include "reading/FakeSpeech.h"
#include "reading/FixedWidthMeasurer.h"
#include "support/FakeClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// One millisecond of sound a character, a word event at each word's first character.
class CharacterSynthesizer final : public platform::SpeechSynthesizer {
public:
    bool available() override { return true; }
    std::vector<platform::SpeechVoice> voices() override { return {{"English", "gmw/en"}}; }
    std::string defaultVoiceIdentifier() override { return "gmw/en"; }
    bool setVoice(const std::string&) override { return true; }
    void setRate(int) override { }
    int sampleRate() override { return 1000; }
    bool synthesize(std::string_view utf8, platform::SpeechReceiver& receiver) override
    {
        bool inWord = false;
        for (std::size_t i = 0; i < utf8.size(); ++i) {
            const bool letter = utf8[i] != ' ';
            // The event goes out before the character's own sample, so its time is the count of
            // samples already sent: "cd" at index 3 follows three samples and is due at 3 ms.
            // Bytes are counted as characters, which holds for ASCII text only.
            if (letter && !inWord)
                receiver.receiveWord({static_cast<std::int64_t>(i), static_cast<std::int32_t>(i + 1)});
            inWord = letter;
            const std::int16_t sample[1] = {0};
            if (!receiver.receiveSamples(sample, 1))
                return false;
        }
        return true;
    }
};

class NoSums final : public ReadingAverages {
public:
    void addRun(std::int64_t w, std::int64_t) override { words += w; }
    std::int64_t words = 0;
};

TEST(PacingWithSpeech, EachChunkWaitsForTheSpokenWordsToPassIt)
{
    FixedWidthMeasurer measurer {10.0f, 20.0f, ViewBounds {0, 0, 400, 300}};
    FakeOptionsSource options;
    options.mOptions.font.margin = 300;
    options.mOptions.speed = 60;
    options.mOptions.speechSpeed = 10;
    options.mOptions.displayMode = DisplayModeRec {0, 0, 1, 0};
    MainViewModel model {measurer, &options};
    MainViewPacing view {model, {}};
    platform::FakeClock clock;
    CharacterSynthesizer synthesizer;
    TTS tts {synthesizer, clock};
    // Without an open channel a start counts as done at once, and no chunk would have a word to
    // wait for.
    tts.initSpeech();
    TTSPacingSpeech speech {tts};
    FakeSpeechPreferences prefs;
    prefs.on = true;
    NoSums sums;
    platform::NotificationCenter center;
    PacingEngine engine {view, options, clock, center, prefs, speech, sums};

    engine.loadText("ab cd ef gh", TextEncoding::MacRoman, 0);
    clock.setMicroseconds(1000000);
    engine.receiveStartPlaying();
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The limit is in real time because the fake clock stands still here and would never end the
    // wait.
    while (!tts.synthesisFinished() && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(tts.synthesisFinished());

    // "cd" is spoken from the third millisecond, "ef" from the sixth, "gh" from the ninth; a
    // chunk begins at the blank before its word.
    const std::pair<int, TextOffset> steps[] = {{0, 0}, {2, 0}, {3, 2}, {5, 2}, {6, 5}, {8, 5}, {9, 8}};
    for (const auto& [ms, shown] : steps) {
        clock.setMicroseconds(1000000 + ms * 1000);
        engine.tick();
        EXPECT_EQ(model.getStart(), shown) << ms << " ms";
    }
    // At the end of the sound the last chunk is done and the run ends.
    for (int ms = 10; ms < 40 && engine.timerOn(); ++ms) {
        // Eleven characters make 11 ms of sound; the bound of 40 ends the loop even if the timer
        // stays on.
        clock.setMicroseconds(1000000 + ms * 1000);
        engine.tick();
    }
    EXPECT_FALSE(engine.timerOn());
    EXPECT_GE(sums.words, 2);
}

} // namespace
