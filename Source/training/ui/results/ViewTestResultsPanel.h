#pragma once

#include "training/results/ResultsReport.h"
#include "training/ui/results/PanelModalRun.h"

#include <QDialog>
#include <QFont>

#include <optional>
#include <string>

class QLabel;
class QPushButton;
class QTextEdit;
class TestResultsGraphPanel;
class ViewFilterOptionsPanel;

/// One user's test results as a report: the base reading speed and goal speed, then a line
/// per result that passes the logged-on user's view filter. The text can be selected and
/// copied; the graphs and the filter dialog open from it.
class ViewTestResultsPanel final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ViewTestResultsPanel)

public:
    /// The report with its own graph window and filter dialog.
    explicit ViewTestResultsPanel(QWidget* parent = nullptr);
    ~ViewTestResultsPanel() override;

    /// The font of the results reports: bold Courier, whose columns line up, or the system's
    /// fixed-pitch font, bold, where there is no Courier.
    static QFont reportFont();

    /// Shows the user's results; the caller then runs the panel (runModal).
    void initializeWithUser(const std::string& userName);
    /// Rebuilds the labels and the report.
    void refresh();
    /// Runs the panel modally until Done; it is then ordered out.
    void runModal();

    void DoneButton();
    void ViewGraphsButton();
    void FilterOptionsButton();

    /// The report as built: Mac Roman lines, each ending in a carriage return.
    platform::MacRomanText reportText() const { return mReport.text(); }
    const std::string& userName() const { return mUsername; }

    TestResultsGraphPanel* testResultsGraphPanel() const { return mTestResultsGraphPanel; }
    ViewFilterOptionsPanel* viewFilterOptionsPanel() const { return mViewFilterOptionsPanel; }
    QLabel* titleText() const { return mTitleTxt; }
    QLabel* wordsPerMinuteText() const { return mWordsPerMinuteTxt; }
    QLabel* goalWordsPerMinuteText() const { return mGoalWordsPerMinuteTxt; }
    QTextEdit* textView() const { return mTextView; }
    QPushButton* viewGraphButton() const { return mViewGraphButton; }
    QPushButton* filterOptionsButton() const { return mFilterOptionsButton; }
    QPushButton* doneButton() const { return mDoneButton; }

protected:
    void reject() override;

private:
    QLabel* mTitleTxt;
    QTextEdit* mTextView;
    QLabel* mWordsPerMinuteTxt;
    QLabel* mGoalWordsPerMinuteTxt;
    TestResultsGraphPanel* mTestResultsGraphPanel;
    ViewFilterOptionsPanel* mViewFilterOptionsPanel;
    QPushButton* mViewGraphButton;
    QPushButton* mFilterOptionsButton;
    QPushButton* mDoneButton;
    std::string mUsername;
    ResultsReportContents mReport;
    PanelModalRun mRun;
};
