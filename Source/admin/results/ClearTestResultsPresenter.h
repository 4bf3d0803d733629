#pragma once

#include "platform/text/MacRomanText.h"

#include <memory>
#include <string>
#include <vector>

class ScoresList;

/// The rules of the one-user clearing dialog: a row per result of the user's score file, in
/// its order, and removing all of them or the selected one, each after a question. Every
/// removal is written to the file at once.
class ClearTestResultsPresenter final {
public:
    ClearTestResultsPresenter();
    ~ClearTestResultsPresenter();
    ClearTestResultsPresenter(const ClearTestResultsPresenter&) = delete;
    ClearTestResultsPresenter& operator=(const ClearTestResultsPresenter&) = delete;

    /// Reads the user's score file and lists its results.
    void initializeWithUser(const std::string& userName);
    /// Rebuilds the rows from the list; row 0 selected when there is one.
    void refresh();

    const std::string& userName() const { return mUserName; }
    /// The row texts, Mac Roman, without line ends.
    const std::vector<platform::MacRomanText>& rows() const { return mResultsList; }
    bool removeButtonsEnabled() const { return !mResultsList.empty(); }
    int selectedRow() const { return mSelectedRow; }
    void selectRow(int row);

    /// After the question: every result removed. True when something was removed.
    bool removeAllButton();
    /// After the question: the selected result removed; nothing without a selection.
    bool removeSelectedTestButton();
    void doneButton();

private:
    std::string mUserName;
    std::unique_ptr<ScoresList> m_pScoresList;
    std::vector<platform::MacRomanText> mResultsList;
    int mSelectedRow = -1;
};
