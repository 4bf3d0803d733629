#include "games/machine/GameRandom.h"

std::uint32_t GameRandom::below(std::uint32_t count)
{
    return count < 1 ? 0 : next() % count;
}

GameRandom& GameRandom::shared()
{
    // The tick count of this program starts at its own launch, so seeding from it would
    // repeat the same games every run.
    static auto* random = new SeededGameRandom(std::random_device {}()); // lives for the whole run
    return *random;
}

std::uint32_t SeededGameRandom::next()
{
    return mEngine() >> 1;
}
