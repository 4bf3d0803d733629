#pragma once

#include <QObject>

class PreTestSelfTestPanel;
class QWidget;
class TimedReadTestPanel;

/// The self-paced comprehension test from the menu (task code 100): the chooser, the timed
/// reading with its quiz, and the logged score. The reading window steps aside meanwhile.
class SelfPacedTestCommand final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SelfPacedTestCommand)

public:
    static constexpr int kTaskCode = 100;

    /// The dialogs are made once, over the reading window, for the whole run.
    SelfPacedTestCommand(QWidget* window, QObject* parent = nullptr);
    ~SelfPacedTestCommand() override;

    /// Registers the command with the task dispatcher, until this object goes.
    void registerTasks();
    /// Runs the whole test, from the chooser to the logged score.
    void selfPacedTest();

    PreTestSelfTestPanel* preTestSelfTestPanel() const { return mPreTestSelfTestPanel; }
    TimedReadTestPanel* timedReadTestPanel() const { return mTimedReadTestPanel; }

private:
    QWidget* mWindow;
    PreTestSelfTestPanel* mPreTestSelfTestPanel;
    TimedReadTestPanel* mTimedReadTestPanel;
    bool mRegistered = false;
};
