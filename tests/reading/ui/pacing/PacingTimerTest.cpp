/*
 * Plays a short text through the real pacing engine on a Qt event loop and checks the time it took
 * and how often the timer woke. Small substitutes supply fixed text sizes, options and silence and
 * take the totals, so the system clock sets the pace. The engine is started first; the loop then
 * serves PacingTimer until a watch timer sees the engine stop or a guard timer gives up. The
 * totals are compared only after that.
 */
#include "reading/ui/pacing/PacingTimer.h"
#include "platform/events/Clock.h"
#include "platform/events/NotificationCenter.h"
#include "reading/engine/MainViewModel.h"
#include "reading/engine/TextMeasurer.h"
#include "reading/pacing/MainViewPacing.h"
#include "reading/pacing/PacingEngine.h"
#include "reading/pacing/PacingSpeech.h"
#include "reading/pacing/ReadingAverages.h"
#include "reading/settings/OptionsSource.h"
#include "reading/speech/SpeechPreferences.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

class CellMeasurer final : public TextMeasurer {
public:
    float lineHeight(const FontRec&) const override { return 20.0f; }
    float stringWidth(const FontRec&, std::string_view bytes, TextEncoding) const override
    {
        return 10.0f * static_cast<float>(bytes.size());
    }
    TextSize characterSize(const FontRec&, unsigned char) const override { return {10.0f, 20.0f}; }
    ViewBounds viewBounds() const override { return {0, 0, 400, 300}; }
};

class FastOptions final : public OptionsSource {
public:
    void getOptions(OptRec& rec) override
    {
        rec = OptRec {};
        rec.speed = 3000; // 20 ms a word
        rec.font.margin = 300;
        rec.displayMode = DisplayModeRec {0, 0, 1, 0};
    }
};

// One object serves both speech interfaces and is passed to the engine twice. speakingOn() is
// false, so speech does not pace the run.
class Silent final : public SpeechPreferences, public PacingSpeech {
public:
    bool speakingOn() override { return false; }
    void setSpeakingOn(bool) override { }
    void voice(std::uint32_t& c, std::uint32_t& v) override { c = v = 0; }
    void setVoice(std::uint32_t, std::uint32_t) override { }
    void setSpeed(std::int32_t) override { }
    void setSpeechDone(bool) override { }
    void startSpeakingWithBuffer(const char*, std::int32_t, TextEncoding) override { }
    void resetBufferPos() override { }
    std::int32_t getBufferPos() override { return 0; }
    bool getSpeechDone() override { return true; }
    void stopSpeaking() override { }
};

class Sums final : public ReadingAverages {
public:
    // Overwrites instead of adding, so only the last run is kept.
    void addRun(std::int64_t w, std::int64_t ms) override
    {
        words = w;
        milliseconds = ms;
    }
    std::int64_t words = 0;
    std::int64_t milliseconds = 0;
};

TEST(PacingTimer, PlaysATextOnTheEventLoopAtItsSpeedWakingOncePerChunk)
{
    platform::SystemClock clock;
    CellMeasurer measurer;
    FastOptions options;
    MainViewModel model(measurer, &options);
    MainViewPacing view(model, {});
    platform::NotificationCenter center;
    Silent silent;
    Sums sums;
    PacingEngine engine(view, options, clock, center, silent, silent, sums);
    PacingTimer timer(engine, clock);
    std::string text;
    // 21 words are loaded and 20 are counted; at 20 ms each that makes the 400 ms below.
    for (int i = 0; i < 21; ++i)
        text += "word ";
    engine.loadText(text, TextEncoding::MacRoman, 0);

    QEventLoop loop;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    QTimer watch;
    // The longest the loop went unserved between two of the watch's ticks: how long a loaded
    // machine held the whole process back.
    QElapsedTimer sinceWatch;
    qint64 longestHold = 0;
    QObject::connect(&watch, &QTimer::timeout, &loop, [&] {
        longestHold = std::max(longestHold, sinceWatch.restart());
        if (!engine.timerOn())
            loop.quit();
    });
    // Ends the loop after 5 s if the engine does not stop; the first check after the loop tells
    // this from a finished run.
    guard.start(5000);
    watch.start(10);
    sinceWatch.start();
    engine.receiveStartPlaying();
    loop.exec();

    ASSERT_FALSE(engine.timerOn());
    EXPECT_EQ(sums.words, 20);
    // Never early, and late by no more than the machine held the process back, never by chunks.
    EXPECT_GE(sums.milliseconds, 400);
    // Allows 80 ms over the 400, plus the longest gap between ticks, which includes the watch's
    // own 10 ms interval.
    EXPECT_LT(sums.milliseconds, 480 + longestHold) << "held back for " << longestHold << " ms at most";
    // A 0.5 ms poll would wake 800 times in that time.
    EXPECT_LT(timer.wakeUps(), 60);
}

} // namespace
