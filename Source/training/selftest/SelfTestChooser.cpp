/*
 * Keeps the chooser's sets and stories in step with the user's results and preferences. initialize
 * builds the lists and picks a set, loadTestsByIndex replaces the stories and the offered row, and
 * begin turns a row into a choice, stores it in the preferences and drops the lists through
 * cancel. Story queries then answer as for an empty list until stories are loaded again.
 */
#include "training/selftest/SelfTestChooser.h"

#include "core/settings/PrefKeys.h"
#include "training/comptests/TestFiles.h"
#include "training/comptests/TestSets.h"
#include "training/selftest/StoryPreselection.h"

SelfTestChooser::SelfTestChooser(std::string userName, PrefStrings prefs)
    : mUserName(std::move(userName))
    , mPrefs(std::move(prefs))
{
}

void SelfTestChooser::initialize()
{
    m_scoresList.emplace(mUserName);
    const TestSets sets;
    mSetNames.clear();
    for (int i = 0; i < sets.count(); ++i)
        mSetNames.push_back(sets.getStringAtIndex(i));
    const std::string lastSet = mPrefs.get(PrefKeys::kLastCompTestSet);
    int index = 0;
    for (int i = 0; i < static_cast<int>(mSetNames.size()); ++i)
        if (mSetNames[static_cast<std::size_t>(i)] == lastSet)
            index = i;
    // Fails only when there are no sets, as index is otherwise a valid row; the selection of an
    // earlier showing must then be cleared.
    if (!loadTestsByIndex(index)) {
        mSelectedSet = -1;
        m_pTestFiles.reset();
        mPreselectedRow = -1;
    }
}

bool SelfTestChooser::loadTestsByIndex(int index)
{
    if (index < 0 || index >= static_cast<int>(mSetNames.size()))
        return false;
    mSelectedSet = index;
    m_pTestFiles.emplace(mSetNames[static_cast<std::size_t>(index)]);
    std::vector<std::string> names;
    for (int i = 0; i < m_pTestFiles->count(); ++i)
        names.push_back(m_pTestFiles->getStringAtIndex(i));
    // The last story is matched by name alone, whichever set it came from; a set without that name
    // offers row 0.
    mPreselectedRow = StoryPreselection::row(names, mPrefs.get(PrefKeys::kLastCompTest));
    return true;
}

int SelfTestChooser::storyCount() const
{
    return m_pTestFiles ? m_pTestFiles->count() : 0;
}

std::string SelfTestChooser::storyName(int row) const
{
    return row >= 0 && row < storyCount() ? m_pTestFiles->getStringAtIndex(row) : std::string();
}

bool SelfTestChooser::storyTaken(int row) const
{
    // Only initialize loads the results, so after cancel no story counts as taken until it runs
    // again.
    if (!m_scoresList || row < 0 || row >= storyCount())
        return false;
    return m_scoresList->isValidStory(storyName(row), m_pTestFiles->getSetName());
}

std::optional<SelfTestChooser::Choice> SelfTestChooser::begin(int row)
{
    if (row < 0 || row >= storyCount())
        return std::nullopt;
    Choice choice {m_pTestFiles->getSetName(), storyName(row), {}};
    choice.storyPath = TestFiles::filePath(choice.setName, choice.storyName, ".sty");
    // Leaving here keeps the preferences and the lists as they were, so another row can still be
    // begun.
    if (choice.storyPath.empty())
        return std::nullopt;
    mPrefs.set(choice.storyName, PrefKeys::kLastCompTest);
    mPrefs.set(choice.setName, PrefKeys::kLastCompTestSet);
    // Comes last, as the choice is filled from the list that this destroys.
    cancel();
    return choice;
}

void SelfTestChooser::cancel()
{
    m_pTestFiles.reset();
    m_scoresList.reset();
}
