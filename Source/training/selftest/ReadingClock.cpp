#include "training/selftest/ReadingClock.h"

#include <cstdio>

void ReadingClock::start(std::uint32_t now)
{
    m_tickCount = 0;
    resume(now);
}

void ReadingClock::resume(std::uint32_t now)
{
    m_tickStart = now;
    mRunning = true;
}

void ReadingClock::stop(std::uint32_t now)
{
    if (!mRunning)
        return;
    m_tickCount = elapsed(now);
    mRunning = false;
}

std::uint32_t ReadingClock::elapsed(std::uint32_t now) const
{
    // Unsigned subtraction keeps a stretch right across a wrap of the tick counter.
    return mRunning ? m_tickCount + (now - m_tickStart) : m_tickCount;
}

int ReadingClock::wordsPerMinute(int words, std::uint32_t ticks)
{
    if (ticks == 0 || words <= 0)
        return 0;
    const std::uint64_t perMinute = static_cast<std::uint64_t>(words) * 60 * kTicksPerSecond / ticks;
    return static_cast<int>(perMinute);
}

std::string ReadingClock::progressLabel(int words, std::uint32_t ticks)
{
    const unsigned minutes = ticks / (60 * kTicksPerSecond);
    const unsigned seconds = ticks / kTicksPerSecond - 60 * minutes;
    char text[64];
    // In the first seconds the speed of the whole text over so short a time is no speed
    // anyone reads at: the clock shows the time alone until it means something.
    if (ticks < kTicksBeforeSpeed)
        std::snprintf(text, sizeof text, "%02u:%02u", minutes, seconds);
    else
        std::snprintf(text, sizeof text, "%02u:%02u (%d WPM)", minutes, seconds, wordsPerMinute(words, ticks));
    return text;
}
