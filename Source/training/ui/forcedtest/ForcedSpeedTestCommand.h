#pragma once

#include <QObject>

class PreTestForcedSpeedPanel;
class QWidget;
class TimedQuizPanel;
class TimedScreenTestPanel;

/// The forced-speed comprehension test from the menu (task code 101): the dialog, the story
/// run at the chosen speed on the paced test screen, the quiz and the logged forced-speed
/// score. The dialog may instead send the user to a self-paced test (task code 100) or to
/// setting a goal speed ("SetGoalSpeed"). The reading window steps aside meanwhile.
class ForcedSpeedTestCommand final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ForcedSpeedTestCommand)

public:
    static constexpr int kTaskCode = 101;
    static constexpr int kSelfPacedTaskCode = 100;

    /// The dialogs are made once, over the reading window, for the whole run.
    ForcedSpeedTestCommand(QWidget* window, QObject* parent = nullptr);
    ~ForcedSpeedTestCommand() override;

    /// Registers the command with the task dispatcher, until this object goes.
    void registerTasks();
    /// Runs the whole test, from the dialog to the logged score.
    void forcedSpeedTest();

    PreTestForcedSpeedPanel* preTestForcedSpeedPanel() const { return mPreTestForcedSpeedPanel; }
    TimedScreenTestPanel* timedScreenTestPanel() const { return mTimedScreenTestPanel; }
    TimedQuizPanel* timedQuizPanel() const { return mTimedQuizPanel; }

private:
    void runTest();

    QWidget* mWindow;
    PreTestForcedSpeedPanel* mPreTestForcedSpeedPanel;
    TimedScreenTestPanel* mTimedScreenTestPanel;
    TimedQuizPanel* mTimedQuizPanel;
    bool mRegistered = false;
};
