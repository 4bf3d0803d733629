#pragma once

#include <cstdint>
#include <string>

/// The clock of a timed reading: stretches of reading between a start and a stop add up,
/// counted in ticks of 60 per second. The caller gives "now", so tests step time exactly.
class ReadingClock final {
public:
    static constexpr std::uint32_t kTicksPerSecond = 60;

    /// A new test: no reading time yet, a stretch begins now.
    void start(std::uint32_t now);
    /// The user reads on after a look at the quiz: a new stretch begins now.
    void resume(std::uint32_t now);
    /// Ends the running stretch and adds it to the reading time; nothing when stopped.
    void stop(std::uint32_t now);

    bool running() const { return mRunning; }
    /// The reading time so far, the running stretch included.
    std::uint32_t elapsed(std::uint32_t now) const;

    /// Words per minute over a reading time; 0 while no tick has passed, as no speed is known.
    static int wordsPerMinute(int words, std::uint32_t ticks);
    /// The reading time from which the label shows a speed: ten seconds.
    static constexpr std::uint32_t kTicksBeforeSpeed = 10 * kTicksPerSecond;
    /// "mm:ss (w WPM)" for a reading time, "mm:ss" alone in its first ten seconds.
    static std::string progressLabel(int words, std::uint32_t ticks);

private:
    std::uint32_t m_tickStart = 0;
    std::uint32_t m_tickCount = 0;
    bool mRunning = false;
};
