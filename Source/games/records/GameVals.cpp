/*
 * Converts a record to and from its byte image through the field lists, and keeps its level usable
 * as an index.
 */
#include "games/records/GameVals.h"

#include "core/records/RecordBytes.h"
#include "core/records/RecordReader.h"
#include "core/records/RecordSize.h"
#include "core/records/RecordWriter.h"

#include <algorithm>

// A field list changed without its size constant stops the build here.
static_assert(recordSize<GameOptionsRec>() == kGameOptionsRecSize);
static_assert(recordSize<GameVals>() == kGameValsSize);

std::string encodeGameVals(const GameVals& rec)
{
    RecordBytes out(kGameValsSize);
    writeRecord(out, 0, rec);
    return out.bytes();
}

GameVals decodeGameVals(std::string_view bytes)
{
    return readRecord<GameVals>(RecordBytes(bytes, kGameValsSize), 0);
}

std::int16_t clampGameLevel(std::int32_t level)
{
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(level, kFirstGameLevel, kChallengeLevel));
}

std::int16_t& winsAtLevel(GameVals& rec)
{
    // The clamped level is stored back, so a record at level 0 leaves here at level 1.
    rec.options.gamelevel = clampGameLevel(rec.options.gamelevel);
    return rec.totalWins[rec.options.gamelevel - 1];
}
