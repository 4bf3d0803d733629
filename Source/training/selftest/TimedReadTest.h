#pragma once

#include "training/selftest/ReadingClock.h"

#include <cstdint>
#include <functional>
#include <string>

/// One self-paced test from the first look at the story to its logged result: the reading
/// stretches add up on the clock, each look at the quiz stops it, and the test ends when the
/// quiz is scored or either is cancelled. The caller gives the tick counts.
class TimedReadTest final {
public:
    /// Logs a result: the comprehension percentage (-1 when cancelled) and the speed.
    using ScoreLogger = std::function<void(std::int32_t percent, std::int32_t speed)>;
    /// How a run of the quiz ended.
    enum class QuizOutcome { Done, Canceled, BackToStory };

    explicit TimedReadTest(ScoreLogger logger);

    /// A new test of a story of words words; the clock starts now.
    void begin(std::int32_t words, std::uint32_t now);
    /// "mm:ss (w WPM)" for the reading time until now.
    std::string progressLabel(std::uint32_t now) const;
    /// Done or Back to Quiz: the clock stops, the speed is measured over the whole reading
    /// time and answered.
    std::int32_t stopReading(std::uint32_t now);
    /// The quiz run ended: a score is logged and true answered when the test is over; after
    /// Back to Story the clock runs again from now and false is answered.
    bool quizEnded(QuizOutcome outcome, std::int32_t percent, std::uint32_t now);
    /// Cancel while reading, before any Done: the clock stops and the test is logged as
    /// cancelled with the speed measured so far (none yet, so 0).
    void cancelReading(std::uint32_t now);

    bool canceled() const { return m_bCancel; }
    bool reading() const { return mClock.running(); }
    std::int32_t wordCount() const { return m_nWords; }
    std::int32_t wordsPerMinute() const { return m_wpm; }

private:
    ScoreLogger mLogger;
    ReadingClock mClock;
    std::int32_t m_nWords = 0;
    std::int32_t m_wpm = 0;
    bool m_bCancel = false;
};
