#pragma once

#include "core/records/BrsRec.h"
#include "core/records/ScoreRec.h"
#include "core/settings/StoredFile.h"
#include "platform/text/PropertyList.h"

#include <cstdint>
#include <string>
#include <vector>

class StoreReporter;

/// One user's test results, oldest first, as kept in the user's score file "Testres3m.db": a
/// property list whose root dictionary holds the array "Scores" of result dictionaries.
///
/// The file is read when the list is made and written whole, atomically, after every change;
/// two lists of one user do not see each other's changes. A score file that cannot be read
/// is moved aside (to "Testres3m.db.corrupt") and the user told, so that the next result never
/// replaces the only copy of the old ones; one that cannot be moved is never written over.
class ScoresList final {
public:
    /// Reads the file of the user the name stands for (a missing or empty one gives an empty list),
    /// reporting through alerts.
    explicit ScoresList(const std::string& userName);
    /// Reads the score file in userFolder (ending in "/"; empty for none), of the user stored
    /// as userName, whom messages name; trouble with the file is told through reporter.
    ScoresList(const std::string& userName, const std::string& userFolder, StoreReporter& reporter);

    std::int32_t count() const;
    /// Fills the record from the result at the index; false for an index outside the list.
    bool score(ScoreRec& rec, std::int32_t index) const;
    /// Every result, oldest first.
    std::vector<ScoreRec> scores() const;

    /// Appends the result and saves the file; false when it could not be saved (the user
    /// is told, the result stays in this list).
    bool addScore(const ScoreRec& rec);
    /// Removes the result at the index and saves; false for a bad index or a failed save.
    bool removeScoreAtIndex(std::int32_t index);
    /// Removes every result and saves once; false when the save failed.
    bool removeAllScores();

    /// True when some result (of any kind, cancelled ones too) is of exactly this story of
    /// this set.
    bool isValidStory(const std::string& storyName, const std::string& setName) const;
    /// True when both results are of the same story of the same set (bytes compared).
    static bool compTest(const ScoreRec& a, const ScoreRec& b);

    /// The user's base reading speed under the site's rule; 0 when it cannot be determined.
    std::int32_t getCurrentUserBRS() const;
    /// The base reading speed of results under a rule. With the repeat switch on, only the
    /// first take of each story of a set is considered, whatever kind of take it was. Of the
    /// results that count, the newest gives the speed: visited in list order, a result is the
    /// newest so far when its stamp is positive and not below the whole seconds of the newest
    /// so far; so of equal stamps, or stamps within one second, the later in the list wins.
    /// 0 when none counts.
    static std::int32_t baseReadingSpeed(const std::vector<ScoreRec>& scores, const BrsRec& rule);
    /// True when a result counts under a rule: self-paced, not cancelled, and within each
    /// limit whose switch is on (bounds included; numbers compared unsigned).
    static bool countsUnderRule(const ScoreRec& score, const BrsRec& rule);

    /// Reads the file again, replacing the list; false when it was missing or damaged.
    bool loadFile();
    /// Writes the list; false (and the user told) when that failed.
    bool saveFile();

    const std::string& userName() const { return mUsername; }
    /// The score file of a user; empty for a name that cannot be a user's.
    static std::string scoreFilePath(const std::string& userName);

private:
    std::vector<platform::PlistValue> m_pScoresList;
    std::string mUsername;
    std::string mPath;
    StoredFile<std::vector<platform::PlistValue>> mFile;
};
