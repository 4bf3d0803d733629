#pragma once

#include <cstdint>
#include <random>

/// Where the games draw their random numbers from; tests give the machine one of their own.
class GameRandom {
public:
    virtual ~GameRandom() = default;
    /// The next number, 0 to 2^31 - 1, as the games take it modulo a count.
    virtual std::uint32_t next() = 0;
    /// A number from 0 to count - 1 (0 for a count below 1).
    std::uint32_t below(std::uint32_t count);

    /// The one generator of the run, shared by all five games and seeded once, when it is
    /// first asked for (the game commands ask at start-up), from the host's entropy source.
    static GameRandom& shared();
};

/// A generator of its own seed (the shared one seeds itself from the host).
class SeededGameRandom final : public GameRandom {
public:
    explicit SeededGameRandom(std::uint32_t seed)
        : mEngine(seed)
    {
    }
    std::uint32_t next() override;

private:
    std::mt19937 mEngine;
};
