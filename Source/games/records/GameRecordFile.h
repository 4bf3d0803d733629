#pragma once

#include "core/settings/FolderSource.h"
#include "core/settings/StoredFile.h"
#include "games/records/GameVals.h"

#include <cstdint>
#include <string>

class LumCat;
class StoreReporter;

/// A user's record of one game in the file "game<n>.db" of the user's folder: one 828-byte
/// record image. It is read when a game is readied and written only when the player leaves
/// the game; a missing file is made at once with a new level-1 record.
class GameRecordFile final {
public:
    /// The record of the game in the logged-on user's folder, its trouble told as critical alerts.
    explicit GameRecordFile(std::int32_t game);
    /// The record of the game in the folder userFolder answers, told through reporter.
    GameRecordFile(std::int32_t game, FolderSource userFolder, StoreReporter& reporter);
    GameRecordFile(const GameRecordFile&) = delete; // its file's new records refer to it
    GameRecordFile& operator=(const GameRecordFile&) = delete;

    /// "game<n>.db".
    static std::string fileName(std::int32_t game);
    /// The file of the user whose folder is given; empty when there is none.
    std::string recordPath() const;

    /// A new record: the game's defaults at level 1, no games won, no answers, no item taken.
    static GameVals newRecord(std::int32_t game, const LumCat& list);

    /// Reads the record into vals, bringing it into a playable state (the silent checks of
    /// GameOptions::validateOptionsForGame and repairOptionsForGame). A missing file is made
    /// with a new record; a damaged one (short, oversized, not a regular file, unreadable) is
    /// kept aside, told, and a new record is played until the next save writes it. 0 when the
    /// record was read, made or replaced; -1 when the file could not be made or read, vals
    /// then holding a new record, which the user has been told.
    [[nodiscard]] std::int32_t loadDB(GameVals& vals, const LumCat& list);
    /// Writes the record over the file, atomically. 0, or -1 when it could not be written
    /// (the user told).
    [[nodiscard]] std::int16_t saveDB(const GameVals& vals);

private:
    std::int32_t m_gameNumber;
    FolderSource mUserFolder;
    StoreReporter& mReporter;
    const LumCat* mList = nullptr; // the texts of the load in progress, for a new record
    StoredFile<GameVals> mFile;
};
