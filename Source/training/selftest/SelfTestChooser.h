#pragma once

#include "core/users/ScoresList.h"
#include "training/comptests/TestFilesList.h"
#include "training/pickers/PrefStrings.h"
#include "training/selftest/SelfTestChoice.h"

#include <optional>
#include <string>
#include <vector>

/// The rules of the self-paced test's chooser: the test sets, the stories of the chosen set
/// with whether the user has taken each, the story offered first, and the choice made.
class SelfTestChooser final {
public:
    using Choice = SelfTestChoice;

    SelfTestChooser(std::string userName, PrefStrings prefs);

    /// Before each showing: reads the user's results and the sets, and selects the set last
    /// used (the first set when none matches) with its stories.
    void initialize();
    const std::vector<std::string>& setNames() const { return mSetNames; }
    int selectedSet() const { return mSelectedSet; }
    /// Shows the stories of the set at index; false for an index outside the sets.
    bool loadTestsByIndex(int index);

    int storyCount() const;
    std::string storyName(int row) const;
    /// Whether the user has a result (any, cancelled ones too) of the story in this set.
    bool storyTaken(int row) const;
    /// The row offered first: the story after the last one taken; -1 without stories.
    int preselectedRow() const { return mPreselectedRow; }

    /// Begin on a row: remembers the story and the set for the next time and answers the
    /// choice; nothing for a row that is not a story.
    std::optional<Choice> begin(int row);
    /// Cancel: lets go of the lists.
    void cancel();

private:
    std::string mUserName;
    PrefStrings mPrefs;
    std::vector<std::string> mSetNames;
    int mSelectedSet = -1;
    std::optional<TestFilesList> m_pTestFiles;
    std::optional<ScoresList> m_scoresList;
    int mPreselectedRow = -1;
};
