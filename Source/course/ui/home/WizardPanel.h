#pragma once

#include "course/home/WizardPresenter.h"
#include "course/mode/CourseModePresenter.h"
#include "course/mode/CourseModeView.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>

class CourseActivities;
class CourseActivityDialogs;
class CourseActivityRunner;
class DrillSessionInfoPanel;
class GameBasePanel;
class QCheckBox;
class QEventLoop;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTextEdit;
class ReadingTipsPanel;
class SelectCoursePanel;
class SetGoalPanel;
class TimedReadTestPanel;
class TimedScreenTestPanel;
class WizardView;

/// The home window: the Course Mode, Menu Mode, Reading Mode and Admin tabs, the leave
/// buttons, help and the start-up screen button. The controller prepares it
/// (initializeStartCourse), runs it (runModal) and reads back how it was left. The rules
/// are WizardPresenter's, the course tab's CourseModePresenter's; while an activity runs the
/// window is off the screen.
class WizardPanel final : public QDialog, private CourseModeView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WizardPanel)

public:
    /// The window of the edition given (1 to 4).
    explicit WizardPanel(int edition, QWidget* parent = nullptr);
    ~WizardPanel() override;

    void initializeStartCourse(bool startOnCourse);
    /// Shows the window and waits until one of its exits ends the run.
    void runModal();
    bool didQuit() const { return mPresenter.didQuit(); }
    bool launchStartupScreen() const { return mPresenter.launchStartupScreen(); }
    bool isRunning() const { return mLoop != nullptr; }
    /// Saves the window's state and releases the course and the log.
    void cleanup();

    /// Course mode runs its activities on these panels (the menu commands' single instances
    /// and the window's reading tips); Begin is enabled from then on.
    void installActivityPanels(TimedReadTestPanel* selfPacedTest, DrillSessionInfoPanel* sessionInfo,
        TimedScreenTestPanel* pacedRunner, std::function<GameBasePanel*(int)> games);
    /// Runs the activities through other runners (not owned; nullptr: none), for tests.
    void setActivityRunner(CourseActivities* activities);

    // Display operations.
    void activityChanged(int index) override;
    void updatePercent();
    void updateTeacherTextAtIndex(int index);
    void updatedPersonalBRS() override;
    /// Whether the tab may be shown (the message only when warn is set).
    bool validateTabChange(const QString& label, bool warn) const;
    void changingToTab(const QString& label);

    // Buttons.
    void menuButton(int button);
    void QuitButton();
    void HelpButton();
    void StartupScreenButton();
    void enterExpertModeButton();
    void goDirectlyToExpertChk();
    void beginActivityButton();
    void changeCourseButton();
    void setGoalSpeedButton();
    void viewResultsButton();
    void performFunctionButton();
    void setAdminMessageAtIndex(int row);
    void reject() override { enterExpertModeButton(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

    // For the tests and the course-mode runner.
    WizardPresenter& presenter() { return mPresenter; }
    CourseModePresenter& courseMode() { return mCourseMode; }
    WizardView* tabView() const { return mTabView; }
    QTableWidget* courseTable() const { return mCourseTable; }
    QTableWidget* adminTable() const { return tab4AdminTableView; }
    QLabel* adminMessageText() const { return tab4AdminMessageTxt; }
    QLabel* coursePercentText() const { return tab1CoursePercentTxt; }
    QLabel* dailyPercentText() const { return tab1DailyPercentTxt; }
    QProgressBar* courseProgress() const { return mtab1CourseProgress; }
    QProgressBar* dailyProgress() const { return mtab1DailyProgress; }
    QTextEdit* messageText() const { return mtab1MessageTxt; }
    QLabel* wpmText() const { return mWPMTxt; }
    QLabel* goalWpmText() const { return mGoalWPMTxt; }
    QLabel* menuWpmText() const { return mtab2WPMTxt; }
    QLabel* menuGoalWpmText() const { return mtab2GoalWPMTxt; }
    std::array<QLabel*, 3> courseLabels() const { return {mThemeTxt, mSetTxt, mCourseTxt}; }
    QPushButton* menuButtonAt(int button) const { return mMenuButtons[static_cast<std::size_t>(button)]; }
    QPushButton* quitButton(int tab) const { return mQuitButtons[static_cast<std::size_t>(tab)]; }
    QPushButton* beginButton() const { return tab1BeginActivityButton; }
    QPushButton* changeCourseButtonWidget() const { return mChangeCourseButton; }
    QPushButton* enterButton() const { return tab3EnterExpertButton; }
    QPushButton* performButton() const { return tab4AdminPerformButton; }
    QPushButton* startupButton() const { return mStartupButton; }
    QCheckBox* goDirectlyCheck() const { return mGoDirectlyToExpertChk; }
    QLabel* versionText() const { return mVersionTxt; }
    SetGoalPanel* setGoalPanel() const { return mSetGoalPanel; }
    SelectCoursePanel* selectCoursePanel() const { return mSelectCoursePanel; }
    ReadingTipsPanel* readingTipsPanel() const { return mReadingTipsPanel; }

private:
    QWidget* buildCoursePage();
    QWidget* buildMenuPage();
    QWidget* buildReadingPage();
    QWidget* buildAdminPage();
    QPushButton* makeQuitButton(int tab);
    QPushButton* makeTutorialButton(int which);
    void tabChanged(int index);
    void endRun();
    // The course tab's view for course mode.
    bool isShown() const override { return isVisible(); }
    void orderOut() override;
    void orderFront() override;
    void selectRow(int index) override;
    std::optional<CourseChoice> chooseCourse() override;
    void runGoalDialog() override;

    WizardPresenter mPresenter;
    CourseModePresenter mCourseMode;
    std::unique_ptr<CourseActivityDialogs> mActivityDialogs;
    std::unique_ptr<CourseActivityRunner> mActivityRunner;
    WizardView* mTabView;
    QLabel* mWPMTxt = nullptr;
    QLabel* mtab2WPMTxt = nullptr;
    QLabel* mGoalWPMTxt = nullptr;
    QLabel* mtab2GoalWPMTxt = nullptr;
    QLabel* mThemeTxt = nullptr;
    QLabel* mSetTxt = nullptr;
    QLabel* mCourseTxt = nullptr;
    QLabel* tab1CoursePercentTxt = nullptr;
    QProgressBar* mtab1CourseProgress = nullptr;
    QLabel* tab1DailyPercentTxt = nullptr;
    QProgressBar* mtab1DailyProgress = nullptr;
    QTextEdit* mtab1MessageTxt = nullptr;
    QTableWidget* mCourseTable = nullptr;
    QTableWidget* tab4AdminTableView = nullptr;
    QLabel* tab4AdminMessageTxt = nullptr;
    QPushButton* tab4AdminPerformButton = nullptr;
    QPushButton* tab1BeginActivityButton = nullptr;
    QPushButton* mChangeCourseButton = nullptr;
    QPushButton* mGoalSpeedButton = nullptr;
    QPushButton* mResultsButton = nullptr;
    QPushButton* tab3EnterExpertButton = nullptr;
    std::array<QPushButton*, WizardPresenter::kMenuButtonCount> mMenuButtons {};
    std::array<QPushButton*, 4> mQuitButtons {};
    QPushButton* mHelpButton;
    QPushButton* mStartupButton;
    QCheckBox* mGoDirectlyToExpertChk;
    QLabel* mVersionTxt;
    SetGoalPanel* mSetGoalPanel;
    SelectCoursePanel* mSelectCoursePanel;
    ReadingTipsPanel* mReadingTipsPanel;
    QEventLoop* mLoop = nullptr;
    int mShownTab = 0;
};
