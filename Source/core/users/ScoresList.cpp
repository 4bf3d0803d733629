#include "core/users/ScoresList.h"
#include "core/messages/ErrorKeys.h"

#include "core/settings/AlertStoreReporter.h"
#include "core/settings/GlobalOptions.h"
#include "core/users/UserFolders.h"

#include <cmath>
#include <cstring>

namespace {

const char* const kScoresKey = "Scores";

// The result dictionaries of a parsed file; false when the file is not laid out as one.
bool scoresOf(const platform::PlistValue& root, std::vector<platform::PlistValue>& out)
{
    const platform::PlistValue* scores = root.find(kScoresKey);
    if (!scores || !scores->isArray())
        return false;
    for (const auto& entry : scores->array())
        if (!entry.isDict())
            return false;
    out = scores->array();
    return true;
}

std::string scoreFileIn(const std::string& userFolder)
{
    return userFolder.empty() ? std::string() : userFolder + UserFolders::kScoreFile;
}

using Rules = StoredFileRules;
using Scores = std::vector<platform::PlistValue>;

// No file holds no results yet, and the next save writes it. An empty file holds none either,
// without a word: an earlier version created the file empty before its first write, so an
// empty file is what a user who never finished a test has. A file not laid out as a score list
// (the results not a list of dictionaries) is damaged and kept aside; one that cannot be moved
// is never written over, so that no new result replaces the old ones, and every save says so.
// Within a result, a field of the wrong kind reads as zero or empty and is written back as it
// was, so it costs nothing of the other results.
constexpr StoredFileRules kScoreFileRules {
    .whenAbsent = Rules::WhenAbsent::KeepAbsent,
    .whenEmpty = Rules::WhenEmpty::HoldsDefaults,
    .maxBytes = kPropertyListMaxBytes,
    .recordSize = 0,
    .whenShort = Rules::WhenShort::Damaged,
    .whenDamaged = Rules::WhenDamaged::SetAside,
    .whenNotMovable = Rules::WhenNotMovable::NeverReplaced,
    .saving = Rules::Saving::CreatesTheFile,
    .saveFailures = Rules::SaveFailures::ToldEveryTime,
    .naming = Rules::Naming::ByOwner,
    .damagedKeptKey = ErrorKeys::kScoresFileDamaged,
    .damagedNotKeptKey = ErrorKeys::kScoresFileDamagedNotKept,
    .saveFailedKey = ErrorKeys::kScoresSaveErr,
};

StoredFile<Scores>::Format scoresFormat()
{
    return {
        [](const std::string& bytes) -> std::optional<Scores> {
            const platform::PlistReadResult read = platform::parsePropertyList(bytes);
            Scores scores;
            if (!read.ok() || !scoresOf(read.value, scores))
                return std::nullopt;
            return scores;
        },
        [](const Scores& scores) {
            platform::PlistValue::Dict root;
            root[kScoresKey] = platform::PlistValue(scores);
            return platform::serializePropertyList(platform::PlistValue(std::move(root)));
        },
        [] { return Scores(); },
    };
}

} // namespace

ScoresList::ScoresList(const std::string& userName)
    : ScoresList(
        UserFolders::storedUserName(userName), UserFolders::folderForUser(userName), AlertStoreReporter::instance())
{
}

ScoresList::ScoresList(const std::string& userName, const std::string& userFolder, StoreReporter& reporter)
    : mUsername(userName)
    , mPath(scoreFileIn(userFolder))
    , mFile(scoresFormat(), kScoreFileRules, reporter, mUsername)
{
    loadFile();
}

std::string ScoresList::scoreFilePath(const std::string& userName)
{
    return scoreFileIn(UserFolders::folderForUser(userName));
}

std::int32_t ScoresList::count() const
{
    return static_cast<std::int32_t>(m_pScoresList.size());
}

bool ScoresList::score(ScoreRec& rec, std::int32_t index) const
{
    if (index < 0 || index >= count())
        return false;
    rec = ScoreRec::fromDictionary(m_pScoresList[static_cast<std::size_t>(index)]);
    return true;
}

std::vector<ScoreRec> ScoresList::scores() const
{
    std::vector<ScoreRec> out;
    out.reserve(m_pScoresList.size());
    for (const auto& entry : m_pScoresList)
        out.push_back(ScoreRec::fromDictionary(entry));
    return out;
}

bool ScoresList::addScore(const ScoreRec& rec)
{
    m_pScoresList.push_back(rec.toDictionary());
    return saveFile();
}

bool ScoresList::removeScoreAtIndex(std::int32_t index)
{
    if (index < 0 || index >= count())
        return false;
    m_pScoresList.erase(m_pScoresList.begin() + index);
    return saveFile();
}

bool ScoresList::removeAllScores()
{
    // One save for all: a failure is reported once and leaves the file as it was.
    m_pScoresList.clear();
    return saveFile();
}

bool ScoresList::isValidStory(const std::string& storyName, const std::string& setName) const
{
    const platform::MacRomanText story = ScoreRec::fieldForm(storyName);
    const platform::MacRomanText set = ScoreRec::fieldForm(setName);
    for (const ScoreRec& rec : scores())
        if (story == rec.name.text() && set == rec.setName.text())
            return true;
    return false;
}

bool ScoresList::compTest(const ScoreRec& a, const ScoreRec& b)
{
    return a.name.text() == b.name.text() && a.setName.text() == b.setName.text();
}

std::int32_t ScoresList::getCurrentUserBRS() const
{
    BrsRec rule;
    GlobalOptions::instance().getBRSValues(rule);
    return baseReadingSpeed(scores(), rule);
}

bool ScoresList::countsUnderRule(const ScoreRec& score, const BrsRec& rule)
{
    const auto speed = static_cast<std::uint32_t>(score.speedValue);
    const auto percent = static_cast<std::uint32_t>(score.percentComp);
    if (rule.bExcludeLowSpeed != 0 && speed < rule.lowSpeed)
        return false;
    if (rule.bExcludeHighSpeed != 0 && speed > rule.highSpeed)
        return false;
    if (rule.bRequirePercent != 0 && percent < rule.requiredPercent)
        return false;
    return score.percentComp != -1 && score.normalMode != 0;
}

std::int32_t ScoresList::baseReadingSpeed(const std::vector<ScoreRec>& scores, const BrsRec& rule)
{
    std::vector<const ScoreRec*> candidates;
    for (const ScoreRec& rec : scores) {
        if (rule.bExcludeRepeatCancelled != 0) {
            bool repeat = false;
            for (const ScoreRec* taken : candidates)
                repeat = repeat || compTest(*taken, rec);
            if (repeat)
                continue;
        }
        candidates.push_back(&rec);
    }

    // Time stamps are single-precision: about a minute apart at today's dates, so results
    // logged close together often share one. Records are appended as they are logged, so
    // of equal stamps the later record is the newer result. The newest stamp so far is held
    // in whole seconds (cut toward zero): a later stamp within the same second is newer too.
    double best = 0;
    std::int32_t speed = 0;
    for (const ScoreRec* rec : candidates) {
        if (!countsUnderRule(*rec, rule))
            continue;
        if (rec->seconds > 0 && rec->seconds >= best) {
            best = std::trunc(static_cast<double>(rec->seconds));
            speed = rec->speedValue;
        }
    }
    return speed;
}

bool ScoresList::loadFile()
{
    m_pScoresList.clear();
    if (mPath.empty())
        return false;
    StoredFileLoad<Scores> loaded = mFile.load(mPath);
    m_pScoresList = std::move(loaded.value); // no results unless the file was read
    return loaded.readFromFile();
}

bool ScoresList::saveFile()
{
    if (mPath.empty())
        return false;
    return mFile.save(mPath, m_pScoresList) == StoredFileSave::Saved;
}
