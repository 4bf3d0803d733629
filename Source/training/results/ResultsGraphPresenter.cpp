/*
 * Decides whose results the graph window draws, under which title and on which speed scale. Each
 * change of user or filter goes through show, which replaces the list of results and then has
 * initValues derive the highest speed and scale from it, so the three stay in step. The titles are
 * set by the callers after show. In list mode, m_currentIndex remembers the position that stepping
 * and filter changes start from.
 */
#include "training/results/ResultsGraphPresenter.h"

#include "core/control/Edition.h"

#include <utility>

namespace {

const std::string kTitle = "Test Result Graphs (completed tests only)";

std::string titleFor(const std::string& userName)
{
    return kTitle + " for: " + userName;
}

} // namespace

ResultsGraphPresenter::ResultsGraphPresenter(int edition)
    : ResultsGraphPresenter(edition, [](const std::string& userName) {
        return std::make_shared<const FilteredScoresList>(FilteredScoresList::kGraphFilter, userName);
    })
{
}

ResultsGraphPresenter::ResultsGraphPresenter(int edition, ListSource source)
    : mEdition(edition)
    , mSource(std::move(source))
{
    // No user is shown yet, so this gives a highest speed of 0 and a scale of zeros.
    initValues();
}

void ResultsGraphPresenter::initializeUser(const std::string& userName)
{
    mListMode = false;
    m_pUserList.clear();
    m_currentIndex = 0;
    show(userName);
    // The single user of edition 1 needs no name in the title.
    mTitle = Edition::isSingleUser(mEdition) ? kTitle : titleFor(userName);
}

void ResultsGraphPresenter::initializeWithList(std::vector<std::string> userNames)
{
    mListMode = true;
    m_pUserList = std::move(userNames);
    m_currentIndex = 0;
    updateWithIndex(0);
}

// Leaves m_currentIndex alone; the methods that step through the list set it before calling.
void ResultsGraphPresenter::updateWithIndex(std::int32_t index)
{
    const auto count = static_cast<std::int32_t>(m_pUserList.size());
    if (index < 0 || index >= count) {
        // An empty list shows nobody: no name and no results.
        show({});
        mTitle = titleFor({});
        return;
    }
    const std::string& userName = m_pUserList[static_cast<std::size_t>(index)];
    show(userName);
    mTitle = titleFor(userName);
}

void ResultsGraphPresenter::previousUser()
{
    // An empty list must stop here, since previousIndex with a count of 0 would return -1.
    if (!mListMode || m_pUserList.empty())
        return;
    m_currentIndex = previousIndex(m_currentIndex, static_cast<std::int32_t>(m_pUserList.size()));
    updateWithIndex(m_currentIndex);
}

void ResultsGraphPresenter::nextUser()
{
    if (!mListMode || m_pUserList.empty())
        return;
    m_currentIndex = nextIndex(m_currentIndex, static_cast<std::int32_t>(m_pUserList.size()));
    updateWithIndex(m_currentIndex);
}

void ResultsGraphPresenter::filterChanged()
{
    if (mListMode) {
        updateWithIndex(m_currentIndex);
        return;
    }
    // Passes the member that show assigns to; assigning a string to itself leaves it intact. The
    // title depends on the user alone and stays.
    show(mUserName);
}

std::int32_t ResultsGraphPresenter::previousIndex(std::int32_t index, std::int32_t count)
{
    return index <= 0 ? count - 1 : index - 1;
}

std::int32_t ResultsGraphPresenter::nextIndex(std::int32_t index, std::int32_t count)
{
    // With three names, 1 goes to 2 and 2 wraps to 0; an index below -1 also restarts at 0.
    return index + 1 >= count || index + 1 < 0 ? 0 : index + 1;
}

void ResultsGraphPresenter::show(const std::string& userName)
{
    mUserName = userName;
    // Without a name the source is not asked and the list is null, so users of list() must check
    // it.
    m_pFilteredScoresList = userName.empty() ? nullptr : mSource(userName);
    initValues();
}

void ResultsGraphPresenter::initValues()
{
    m_highSpeed = m_pFilteredScoresList ? ResultsGraphLayout::highestSpeed(m_pFilteredScoresList->list()) : 0;
    mScale = ResultsGraphLayout::speedScale(m_highSpeed);
}
