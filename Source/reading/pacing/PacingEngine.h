#pragma once

#include "core/files/TextEncoding.h"
#include "core/records/OptRec.h"
#include "platform/events/Clock.h"
#include "platform/events/NotificationCenter.h"
#include "reading/text/TextData.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

class OptionsSource;
class PacingSpeech;
class PacingView;
class ReadingAverages;
class SpeechPreferences;

/// Decides when the reading view shows its next chunk: play at the user's speed, bursts that
/// stop at their limit, manual timing, speech pacing, word and page steps, the percent slider,
/// the reading-time counter and the readouts announced through notifications.
///
/// Time comes from the clock. Chunks are scheduled against deadlines in microseconds: a chunk is
/// due at its start plus its needed time plus its extra delay, and the next chunk starts at that
/// deadline rather than at the moment the tick noticed it, so lateness does not pile up. Whoever
/// owns the event loop calls tick at nextWakeMicros (and after every command, through the
/// schedule hook) while timerOn holds.
class PacingEngine final {
public:
    /// What the engine asks of the window around it.
    struct Hooks {
        /// The end of the text was reached by a play request: tell the user.
        std::function<void()> endOfDocumentAlert;
        /// Tool tips off while playing, back on at a stop.
        std::function<void(bool on)> tooltips;
        /// The timer was turned on or off, or the next wake-up moved.
        std::function<void()> schedule;
    };

    /// How often the engine wants to be woken while speech sets the pace.
    static constexpr std::int64_t kSpeechPollMicros = 4000;
    /// The pause before a repeated burst: a third of a second.
    static constexpr std::int64_t kBurstRepeatPauseMicros = 333333;

    PacingEngine(PacingView& view, OptionsSource& options, platform::Clock& clock, platform::NotificationCenter& center,
        SpeechPreferences& speechPrefs, PacingSpeech& speech, ReadingAverages& averages);
    ~PacingEngine();
    PacingEngine(const PacingEngine&) = delete;
    PacingEngine& operator=(const PacingEngine&) = delete;

    void setHooks(Hooks hooks) { mHooks = std::move(hooks); }
    void setScheduleHook(std::function<void()> schedule) { mHooks.schedule = std::move(schedule); }
    /// Registers the handlers of the commands the bars and the key map post.
    void observeCommands();

    // The start and stop state machine and the tick.

    void controlTimingPlaying(bool play, bool burst);
    void tick();
    /// True when the shown chunk's time is up.
    bool displayWord();
    /// Shows the next chunk; answers its new-page flag, or true at the end of the text.
    bool getNextWords(bool resetLine);
    void getLastWords();

    bool timerOn() const { return mTimerRunning; }
    /// When tick should run next, in clock microseconds; none while the timer is off.
    std::optional<std::int64_t> nextWakeMicros();

    bool playing() const { return m_playing; }
    bool bursting() const { return m_burstRunning; }
    bool stopPending() const { return m_stopPending; }
    bool manualMode() const { return m_bManualMode; }
    std::int64_t totalWords() const { return m_totalWords; }
    std::int64_t readTime() const { return m_readtime; }

    // Commands.

    void receiveStartPlaying();
    void receiveStopPlaying() { controlTimingPlaying(false, false); }
    void receiveBurstRepeat();
    void receiveBurstForward();
    void receiveManualStartTimer();
    void receiveManualStopTimer();
    void receiveManualForward();
    void receiveManualBack();
    void wordForward();
    void wordBack();
    void pageForward();
    void pageBack();
    void updateReadPosition(std::int32_t percent);
    void receivedFinishedSliding();
    void updateReadtime(std::int64_t seconds) { m_readtime = seconds; }
    /// The reading time in seconds, with the part of a second counted since the last whole one.
    double readTimeSeconds();
    /// Sets the reading time, fractions of a second included (a negative or invalid time is 0).
    void setReadTimeSeconds(double seconds);

    // Position and estimate.

    void setPercent(std::int32_t percent);
    void calculateEstTime();

    /// Takes a text at that offset; play and speech stop first, since they read the old bytes.
    void loadText(std::string_view bytes, TextEncoding encoding, TextOffset position);
    std::int64_t wordCount() const { return m_nWordCount; }

private:
    struct BurstTotals {
        std::int32_t words = 0;
        std::int32_t sentences = 0;
        std::int32_t flashes = 0;
        std::int32_t punctuations = 0;
        std::int32_t newlines = 0;
        std::int32_t displayLines = 0;
    };

    /// The options as they stand, read afresh at each call: a handler run by any post may
    /// have changed them.
    const OptRec& options();
    bool speakingOn();
    void turnOnTimer();
    void turnOffTimer();
    void countReadingTime(std::int64_t now);
    /// The measurement of a pending stop: the speed posted, the sums updated, the timer off.
    void completeStop(std::int64_t now);
    /// The shown chunk's needed time in microseconds under the timed rule.
    std::int64_t neededMicros(const OptRec& rec);
    std::int64_t chunkDeadline(const OptRec& rec);
    bool endOfTextRefusal();
    void stepBackShown(bool moved, bool highlighted);
    void postInteger(const char* name, std::int64_t value);

    PacingView& mView;
    OptionsSource& mOptions;
    platform::Clock& mClock;
    platform::NotificationCenter& mCenter;
    SpeechPreferences& mSpeechPrefs;
    PacingSpeech& mSpeech;
    ReadingAverages& mAverages;
    Hooks mHooks;
    OptRec mOptionsScratch {};

    std::int32_t m_curWords = 0;
    std::int64_t m_totalWords = 0;
    std::int32_t m_msDelay = 0;
    std::int32_t m_chars = 0;
    BurstTotals m_ber;
    bool mTimerRunning = false;
    std::int64_t m_readtime = 0;
    bool m_playing = false;
    bool m_stopPending = false;
    bool m_bTimerOn = false;
    /// When the current reading-time second began; the part of a second left at a stop is
    /// carried into the next run.
    std::int64_t mSecondStart = 0;
    std::int64_t mSecondCarry = 0;
    bool m_bManualMode = false;
    bool m_bTimeFirstDisplay = false;
    std::int32_t m_wordsUsed = 0;
    std::int32_t m_fixedCount = 0;
    std::int64_t m_WideCurrentStart = 0;
    std::int64_t m_WideTotalStart = 0;
    bool m_burstRunning = false;
    /// While set, a repeated burst holds its first chunk until then.
    std::optional<std::int64_t> mPauseUntil;
    TextOffset m_startPosition = 0;
    std::int64_t m_nWordCount = 0;
    TextOffset m_nBufOffset = 0;
    bool m_bBroadcast = true;
    std::int32_t mLastPercent = -1;
};
