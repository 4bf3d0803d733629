/*
 * Turns the clock's elapsed time into a speed and hands it to the logger. The stored speed is only
 * taken in stopReading, so that call has to come before quizEnded with a score; otherwise the
 * logger would get the 0 left by begin.
 */
#include "training/selftest/TimedReadTest.h"

TimedReadTest::TimedReadTest(ScoreLogger logger)
    : mLogger(std::move(logger))
{
}

void TimedReadTest::begin(std::int32_t words, std::uint32_t now)
{
    m_nWords = words;
    m_wpm = 0;
    m_bCancel = false;
    mClock.start(now);
}

std::string TimedReadTest::progressLabel(std::uint32_t now) const
{
    return ReadingClock::progressLabel(m_nWords, mClock.elapsed(now));
}

std::int32_t TimedReadTest::stopReading(std::uint32_t now)
{
    mClock.stop(now);
    m_wpm = ReadingClock::wordsPerMinute(m_nWords, mClock.elapsed(now));
    return m_wpm;
}

bool TimedReadTest::quizEnded(QuizOutcome outcome, std::int32_t percent, std::uint32_t now)
{
    switch (outcome) {
    case QuizOutcome::Done:
        mLogger(percent, m_wpm);
        return true;
    case QuizOutcome::Canceled:
        m_bCancel = true;
        // The percent passed in is ignored here; -1 marks the result as cancelled.
        mLogger(-1, m_wpm);
        return true;
    case QuizOutcome::BackToStory:
        break;
    }
    mClock.resume(now);
    return false;
}

void TimedReadTest::cancelReading(std::uint32_t now)
{
    m_bCancel = true;
    mClock.stop(now);
    mLogger(-1, m_wpm);
}
