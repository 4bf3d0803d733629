#pragma once

#include "games/records/GameOptionsRec.h"

#include <cstdint>
#include <string>

class LumCat;

/// The option values of each game's levels, the check of a record's options, and the time a
/// Search/Scan text allows. Every operation changes the record in place; list is the game's
/// list of texts (GameTextFileList::list), from which game 5 reads its text.
class GameOptions final {
public:
    GameOptions() = delete;

    /// The shortest Search/Scan time, in milliseconds.
    static constexpr std::int32_t kMinSearchTime = 3000;

    /// The game's default text name ("# Game Text 1" ...); empty for a number outside 1 to 5.
    static const char* defaultTextName(std::int32_t game);

    /// The game's default text, colours 1 and sound on, then the level's preset values.
    static void getDefaultsForGame(std::int32_t game, std::int32_t level, GameOptionsRec& rec, const LumCat& list);
    /// The level and its preset values; the text, colours and sound stay as they are.
    static void getValuesForGame(std::int32_t game, std::int32_t level, GameOptionsRec& rec, const LumCat& list);
    /// The worker of the two above. The level is brought into 1 to 11 first; levels 11 of
    /// games 1 to 4 keep the base values, game 5 takes its search time at any level.
    static void getValues(
        std::int32_t game, std::int32_t level, GameOptionsRec& rec, const LumCat& list, bool isDefault);

    /// Leaves options with a text name and a non-zero level, text position and question type
    /// alone; replaces any others by the game's defaults at the level given.
    static void validateOptionsForGame(std::int32_t game, std::int32_t level, GameOptionsRec& rec, const LumCat& list);
    /// What a record read from a file needs beyond that before it is played: a level outside
    /// 1 to 11 is brought into it, and a flash or delay time below 1 ms takes the level's
    /// preset (a time of 0 would divide by zero in the display percent).
    static void repairOptionsForGame(std::int32_t game, GameOptionsRec& rec, const LumCat& list);

    /// Sets the search time of a Search/Scan record from its text and level: a whole number
    /// of seconds at an assumed reading speed that grows with the level and the line length,
    /// never below kMinSearchTime. A text without line ends counts as one line.
    static void calculateGameFiveFlashTimeFromGameOptions(GameOptionsRec& rec, const LumCat& list);
    /// Counts the words and the line ends (CR) of the record's text (the list's entry of
    /// that name, else its first). An empty list leaves both counts untouched; a text that
    /// cannot be read leaves both 0, tells the user, and answers false.
    static bool getNumWords(std::int32_t& words, std::int32_t& lineEnds, const GameOptionsRec& rec, const LumCat& list);
    /// The counting itself over a text's bytes.
    static void countWordsAndLineEnds(const std::string& text, std::int32_t& words, std::int32_t& lineEnds);
};
