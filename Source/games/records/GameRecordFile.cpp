#include "games/records/GameRecordFile.h"

#include "core/lists/LumCat.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/settings/StoreReporter.h"
#include "core/users/LumAdmin.h"
#include "games/records/GameOptions.h"
#include "games/texts/GameTextFileUtils.h"
#include "platform/files/FileSystem.h"

#include <utility>

namespace {

using Rules = StoredFileRules;

// A record is exactly 828 bytes: an empty, short or longer file is damaged, as is a link,
// folder or pipe in its place; each is kept aside and told, and a new record is played until
// the player leaves the game. A missing file is made by the load itself (below), so that the
// creation can be told apart from a failed save.
constexpr StoredFileRules kGameRecordRules {
    .whenAbsent = Rules::WhenAbsent::KeepAbsent,
    .whenEmpty = Rules::WhenEmpty::Damaged,
    .maxBytes = kGameValsSize,
    .recordSize = kGameValsSize,
    .whenShort = Rules::WhenShort::Damaged,
    .whenDamaged = Rules::WhenDamaged::SetAside,
    .whenNotMovable = Rules::WhenNotMovable::ReplacedByTheNextSave,
    .saving = Rules::Saving::CreatesTheFile,
    .saveFailures = Rules::SaveFailures::NotTold, // the record file tells its own
    .naming = Rules::Naming::ByOwner,
    .damagedKeptKey = ErrorKeys::kGameDataBaseInvalidErr,
    .damagedNotKeptKey = ErrorKeys::kGameDataBaseReadErr,
    .saveFailedKey = nullptr,
};

/// The record file's trouble is critical: the player's progress is at stake.
class CriticalAlertReporter final : public StoreReporter {
public:
    void report(const std::string& errorKey, const std::vector<std::string>& arguments) override
    {
        LumAlert::message(formatWithStrings(LumAlert::errorText(errorKey), arguments), 0, 2);
    }
};

StoreReporter& criticalAlerts()
{
    static auto* reporter = new CriticalAlertReporter; // lives for the whole run
    return *reporter;
}

const LumCat& noTexts()
{
    static const LumCat empty;
    return empty;
}

} // namespace

GameRecordFile::GameRecordFile(std::int32_t game)
    : GameRecordFile(
        game, [] { return LumAdmin::instance().userFolder(); }, criticalAlerts())
{
}

GameRecordFile::GameRecordFile(std::int32_t game, FolderSource userFolder, StoreReporter& reporter)
    : m_gameNumber(game)
    , mUserFolder(std::move(userFolder))
    , mReporter(reporter)
    , mFile({
                [](const std::string& bytes) -> std::optional<GameVals> { return decodeGameVals(bytes); },
                [](const GameVals& vals) { return encodeGameVals(vals); },
                [this] { return newRecord(m_gameNumber, mList != nullptr ? *mList : noTexts()); },
            },
          kGameRecordRules, reporter, GameTextFileUtils::getGameNameByNumber(game))
{
}

std::string GameRecordFile::fileName(std::int32_t game)
{
    return "game" + std::to_string(game) + ".db";
}

std::string GameRecordFile::recordPath() const
{
    const std::string folder = mUserFolder();
    return folder.empty() ? std::string() : folder + fileName(m_gameNumber);
}

GameVals GameRecordFile::newRecord(std::int32_t game, const LumCat& list)
{
    GameVals vals; // no wins, no answers, a zero reserve
    GameOptions::getDefaultsForGame(game, kFirstGameLevel, vals.options, list);
    vals.currentTextIdx = -1;
    return vals;
}

std::int32_t GameRecordFile::loadDB(GameVals& vals, const LumCat& list)
{
    const std::string gameName = GameTextFileUtils::getGameNameByNumber(m_gameNumber);
    const std::string path = recordPath();
    if (path.empty() || !platform::fs::isDirectory(platform::fs::parentPath(path))) {
        vals = newRecord(m_gameNumber, list); // playable, though it cannot be kept
        mReporter.report(ErrorKeys::kGameDataBaseOpenErr, {gameName});
        return -1;
    }

    mList = &list;
    StoredFileLoad<GameVals> loaded = mFile.load(path);
    mList = nullptr;
    vals = std::move(loaded.value);

    std::int32_t result = 0;
    switch (loaded.found) {
    case StoredFileFound::Contents:
        break;
    case StoredFileFound::NoFile:
        // A new player of this game: the new record goes into a new file at once.
        if (mFile.save(path, vals) != StoredFileSave::Saved) {
            mReporter.report(ErrorKeys::kGameDataBaseCreateErr, {gameName});
            result = -1;
        }
        break;
    case StoredFileFound::DamagedSetAside:
        break; // told; the new record reaches the file at the next save
    case StoredFileFound::DamagedInPlace:
    case StoredFileFound::DamagedIgnored:
        result = -1; // told; the file could not be read or moved
        break;
    }
    GameOptions::validateOptionsForGame(m_gameNumber, kFirstGameLevel, vals.options, list);
    GameOptions::repairOptionsForGame(m_gameNumber, vals.options, list);
    return result;
}

std::int16_t GameRecordFile::saveDB(const GameVals& vals)
{
    const std::string gameName = GameTextFileUtils::getGameNameByNumber(m_gameNumber);
    const std::string path = recordPath();
    if (path.empty() || !platform::fs::isDirectory(platform::fs::parentPath(path))) {
        mReporter.report(ErrorKeys::kGameDataBaseOpenErr, {gameName});
        return -1;
    }
    if (mFile.save(path, vals) != StoredFileSave::Saved) {
        mReporter.report(ErrorKeys::kGameDataBaseWriteErr, {gameName});
        return -1;
    }
    return 0;
}
