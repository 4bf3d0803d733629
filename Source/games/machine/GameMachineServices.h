#pragma once

class GameMachineView;
class GameRandom;
class GameSounds;

namespace platform {
class Clock;
}

/// What a game machine is wired to: the panel that shows it, the sounds, the microsecond
/// clock and the random numbers.
struct GameMachineServices {
    GameMachineView& view;
    GameSounds& sounds;
    platform::Clock& clock;
    GameRandom& random;
};
