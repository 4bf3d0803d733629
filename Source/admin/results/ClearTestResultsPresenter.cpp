/*
 * Loads one user's scores, shows them as text rows and removes one or all of them. Each row stands
 * at the index of its score, so the selected row doubles as the index to remove; refresh() after
 * every removal keeps the two in step. initializeWithUser() comes first, and after doneButton()
 * the remove buttons do nothing until it is called again.
 */
#include "admin/results/ClearTestResultsPresenter.h"

#include "core/messages/DisplayKeys.h"
#include "core/messages/LumAlert.h"
#include "core/users/ScoresList.h"
#include "platform/text/StringTables.h"
#include "training/results/ResultsReport.h"

namespace {

bool ask(const char* key)
{
    return LumAlert::message(platform::StringTables::instance().text(DisplayKeys::kTable, key), 1, 1) == 1;
}

} // namespace

ClearTestResultsPresenter::ClearTestResultsPresenter() = default;
// Defined here because the unique_ptr needs the full ScoresList type to delete it, and the header
// only declares it.
ClearTestResultsPresenter::~ClearTestResultsPresenter() = default;

void ClearTestResultsPresenter::initializeWithUser(const std::string& userName)
{
    mUserName = userName;
    m_pScoresList = std::make_unique<ScoresList>(userName);
    refresh();
}

void ClearTestResultsPresenter::refresh()
{
    mResultsList.clear();
    if (m_pScoresList)
        for (const ScoreRec& rec : m_pScoresList->scores())
            mResultsList.push_back(ResultsReport::resultLine(rec));
    mSelectedRow = mResultsList.empty() ? -1 : 0;
}

void ClearTestResultsPresenter::selectRow(int row)
{
    mSelectedRow = row >= 0 && static_cast<std::size_t>(row) < mResultsList.size() ? row : -1;
}

bool ClearTestResultsPresenter::removeAllButton()
{
    // The question comes last in the test, so it is not asked when there is nothing to remove.
    if (!m_pScoresList || mResultsList.empty() || !ask(DisplayKeys::kRemoveAllTests))
        return false;
    m_pScoresList->removeAllScores();
    refresh();
    return true;
}

bool ClearTestResultsPresenter::removeSelectedTestButton()
{
    if (!m_pScoresList || mSelectedRow < 0 || !ask(DisplayKeys::kRemoveSelectedTest))
        return false;
    m_pScoresList->removeScoreAtIndex(mSelectedRow);
    refresh();
    return true;
}

void ClearTestResultsPresenter::doneButton()
{
    m_pScoresList.reset();
    mResultsList.clear();
    mSelectedRow = -1;
}
