#pragma once

#include "core/records/OptRec.h"
#include "platform/events/Clock.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class PacedImages;
class PacedRunView;

/// The paced runner that forced-speed tests and drills share. After a count-down (4, 3, 2
/// and 1 for a second each, then "0" for a single step and a blank) it shows a text chunk by
/// chunk, each chunk staying the time its words or characters need at the options' speed,
/// or the pictures of an image list, each for its own time. At the end of a text it measures
/// the speed achieved and pauses half a second before the screen closes. Cancel ends a run at
/// any moment.
///
/// A state machine with no waits of its own: whoever owns the event loop calls tick at
/// nextWakeMicros (and again after every command, through the schedule hook). A chunk is due
/// at its start plus its needed time; the next chunk starts at that deadline rather than at
/// the moment the tick noticed it, so lateness does not pile up. Fine-tune delays, bursts and
/// averaging of the reading window play no part.
class TimedScreenTest final {
public:
    enum class State {
        Idle, // prepared, nothing running
        CountingDown,
        Running,
        Ending, // the run is over; the screen closes at the end of the pause
        Ended,
    };

    /// A frame on the screen, in points; y grows downwards from the top edge.
    struct Frame {
        std::int32_t x = 0;
        std::int32_t y = 0;
        std::int32_t width = 0;
        std::int32_t height = 0;
        bool operator==(const Frame&) const = default;
    };

    /// What the runner tells the screen around it.
    struct Hooks {
        /// Text runs: the reading position changed to this percent.
        std::function<void(std::int32_t percent)> showPercent;
        /// The run came to its end by itself (not by cancel): close the screen.
        std::function<void()> finished;
        /// The next wake-up moved, or the runner stopped needing one.
        std::function<void()> schedule;
    };

    /// The count-down starts at 5 and shows 4, 3, 2, 1 and 0.
    static constexpr std::int32_t kCountBegin = 5;
    static constexpr std::int64_t kCountStepMicros = 1000000;
    /// At the end of a text the last chunk stays this long before the screen closes.
    static constexpr std::int64_t kEndPauseMicros = 500000;

    /// The view and the clock outlive the runner.
    TimedScreenTest(PacedRunView& view, platform::Clock& clock);
    TimedScreenTest(const TimedScreenTest&) = delete;
    TimedScreenTest& operator=(const TimedScreenTest&) = delete;

    void setHooks(Hooks hooks) { mHooks = std::move(hooks); }
    void setScheduleHook(std::function<void()> schedule) { mHooks.schedule = std::move(schedule); }

    /// Before each run: a text run, not cancelled, no speed; nothing running.
    void initialize();
    /// The options of a text run: the speed and unit the chunks are timed by.
    void setTestOptions(const OptRec& rec) { m_options = rec; }
    const OptRec& options() const { return m_options; }
    /// Makes this an image run over the list (kept by the caller); none counts as a list
    /// without pictures.
    void setImages(PacedImages* images);
    bool graphics() const { return m_bGraphics; }

    /// Starts the count-down; the view is reset first.
    void run();
    /// One step of the run at the clock's present time.
    void tick();
    /// When tick should run next, in clock microseconds; none while nothing runs.
    std::optional<std::int64_t> nextWakeMicros() const;
    /// Ends the run at once, in any state; nothing is measured from then on.
    void cancel();

    State state() const { return mState; }
    bool running() const
    {
        return mState == State::CountingDown || mState == State::Running || mState == State::Ending;
    }
    bool canceled() const { return m_bCanceled; }
    /// The speed achieved in words per minute: 0 until a text run has ended with words shown
    /// over a measurable time.
    std::int32_t getWPM() const { return m_wpm; }
    /// True when a text run ended with a speed measured; an empty text, a run too short to
    /// time, a cancelled run and an image run measure none.
    bool measured() const { return mMeasured; }
    /// The digit last shown by the count-down (5 before it starts, -1 once it is over).
    std::int32_t countDown() const { return m_countDown; }
    /// Chunks (or pictures) that have had their time.
    std::int32_t chunksCompleted() const { return m_first; }
    std::int64_t totalWords() const { return m_totalWords; }
    /// The percent last shown.
    std::int32_t percent() const { return m_percent; }

    /// The frame of a text run on the visible area: the options' window size within the
    /// area, centred, resting on the area's bottom.
    static Frame textRunFrame(const Frame& visible, std::int32_t windowWidth, std::int32_t windowHeight);
    /// The options an image run holds: the previous run's with the margin the frame's width
    /// and every fine-tune delay and switch cleared.
    static OptRec imageRunOptions(OptRec previous, std::int32_t frameWidth);
    /// How long a chunk stays, in whole milliseconds, by the options' unit: words × 60000 /
    /// speed (WPM), characters × 60000 / speed (CPM), characters × 1000 / speed (CPS). A speed
    /// below 1, which the callers refuse, counts as 1.
    static std::int64_t chunkMillis(const OptRec& rec, std::int32_t words, std::int32_t chars);
    /// The screen's title: the product and edition, and in editions 2 to 4 the user.
    static std::string title(int edition, const std::string& product, const std::string& userName);

private:
    void countDownStep(std::int64_t now);
    void start(std::int64_t now);
    void showNextChunk();
    /// The time of the chunk or picture on show, in microseconds.
    std::int64_t neededMicros() const;
    void chunkDue(std::int64_t now);
    void endRun(std::int64_t now, std::int64_t pause);
    void schedule();

    PacedRunView& mView;
    platform::Clock& mClock;
    Hooks mHooks;
    PacedImages* m_pDispImg = nullptr;

    State mState = State::Idle;
    OptRec m_options {};
    bool m_bGraphics = false;
    bool m_bCanceled = false;
    bool mMeasured = false;
    std::int32_t m_wpm = 0;
    std::int32_t m_countDown = kCountBegin;
    std::int64_t m_countdownStart = 0;
    std::int32_t m_curWords = 0;
    std::int32_t m_chars = 0;
    std::int32_t m_msDelay = 0; // received with each chunk, not used for timing
    std::int32_t m_first = 0;
    std::int64_t m_totalWords = 0;
    std::int64_t m_WideCurrentStart = 0;
    std::int64_t m_WideTotalStart = 0;
    std::int64_t mEndAt = 0;
    std::int32_t m_percent = 0;
};
