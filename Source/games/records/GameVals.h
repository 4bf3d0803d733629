#pragma once

#include "core/records/FieldList.h"
#include "games/records/GameOptionsRec.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// The lowest and highest level of a game; 11 is the custom level, shown as "Challenge".
inline constexpr std::int16_t kFirstGameLevel = 1;
inline constexpr std::int16_t kLastPresetLevel = 10;
inline constexpr std::int16_t kChallengeLevel = 11;
inline constexpr std::size_t kGameLevelCount = 11;

/// A user's record of one game: its options, the games won at each level (entry level - 1),
/// the answers of the game in progress and the last item taken from the text (-1 before the
/// first).
struct GameVals {
    GameOptionsRec options;
    std::int16_t totalWins[kGameLevelCount] = {};
    std::int16_t numIncorrect = 0;
    std::int16_t numCorrect = 0;
    std::int32_t currentTextIdx = 0;
    char reserve[500] = {};

    bool operator==(const GameVals&) const = default;
};

/// The stored image of the record (828 bytes), field by field (see FieldList.h). The reserve
/// travels as it is, so that a later version's use of it survives a save.
template<class Visitor, MaybeConst<GameVals> R> constexpr void fields(Visitor& v, R& rec)
{
    fields(v, rec.options); // 0
    v.numbers(rec.totalWins); // 296
    v.number(rec.numIncorrect); // 318
    v.number(rec.numCorrect); // 320
    v.reserved(2);
    v.number(rec.currentTextIdx); // 324
    v.bytes(rec.reserve); // 328
}

inline constexpr std::size_t kGameValsSize = 828;

/// The 828-byte image of a record, every number little-endian.
std::string encodeGameVals(const GameVals& rec);
/// A record from its image (a shorter image reads as if zero-filled; bytes past 828 are
/// ignored). The text name comes back terminated.
GameVals decodeGameVals(std::string_view bytes);

/// The level brought into 1 to 11, so that it always names one of the eleven win counts.
std::int16_t clampGameLevel(std::int32_t level);
/// The games won at the record's level (its level clamped first).
std::int16_t& winsAtLevel(GameVals& rec);
