#pragma once

#include "training/ui/results/PanelModalRun.h"

#include <QDialog>

#include <memory>
#include <string>

class LumStringList;
class QLabel;
class QPushButton;
class ResultsGraphPresenter;
class TestComprehensionView;
class TestSpeedView;
class ViewFilterOptionsPanel;

/// The graphs of speed and comprehension of one user's completed tests, or of a list of
/// users stepped through with Previous and Next.
class TestResultsGraphPanel final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TestResultsGraphPanel)

public:
    /// The graph window; filterPanel is the filter dialog its filter button opens (shared
    /// with the report that owns both).
    TestResultsGraphPanel(QWidget* parent, ViewFilterOptionsPanel* filterPanel);
    ~TestResultsGraphPanel() override;

    /// One user's graphs; the filter, previous-user and next-user buttons are hidden.
    void initializeUser(const std::string& userName);
    /// The graphs of each user of the list in turn, from the first; those buttons are shown.
    void initializeWithList(const LumStringList& userList);
    void updateWithIndex(int index);
    /// Runs the window modally until OK; it is then ordered out.
    void runModal();

    void OKButton();
    void PreviousUserButton();
    void NextUserButton();
    void OptionsFilterButton();

    const ResultsGraphPresenter& presenter() const { return *mPresenter; }
    TestSpeedView* testSpeedView() const { return mTestSpeedView; }
    TestComprehensionView* testComprehensionView() const { return mTestComprehensionView; }
    QLabel* titleText() const { return mTitleTxt; }
    QLabel* minValueText() const { return mMinValueTxt; }
    QLabel* midValueText() const { return mMidValueTxt; }
    QLabel* maxValueText() const { return mMaxValueText; }
    QPushButton* filterOptionsButton() const { return mFilterOptionsButton; }
    QPushButton* previousUserButton() const { return mPreviousUserButton; }
    QPushButton* nextUserButton() const { return mNextUserButton; }
    QPushButton* okButton() const { return mOKButton; }

protected:
    void reject() override;

private:
    /// Shows what the presenter holds: title, scale, graphs and the list buttons.
    void initValues();

    std::unique_ptr<ResultsGraphPresenter> mPresenter;
    TestSpeedView* mTestSpeedView;
    TestComprehensionView* mTestComprehensionView;
    QLabel* mTitleTxt;
    QLabel* mMinValueTxt;
    QLabel* mMidValueTxt;
    QLabel* mMaxValueText;
    QPushButton* mFilterOptionsButton;
    QPushButton* mPreviousUserButton;
    QPushButton* mNextUserButton;
    QPushButton* mOKButton;
    ViewFilterOptionsPanel* mViewFilterOptionsPanel;
    PanelModalRun mRun;
};
