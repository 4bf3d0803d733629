#pragma once

#include <QObject>

#include <array>
#include <string>

class DrillProgramPanel;
class DrillSessionInfoPanel;
class QWidget;
class SelectDrillPanel;
class SelectWarmupDrillPanel;
class TimedScreenTestPanel;
struct DrillEntry;
struct SessionChoice;
struct SessionRun;

/// The drill commands: the warm-up drill (task code 103), the general drill command and the
/// six drill programs (task codes 104 to 109), each from its chooser through the sessions of
/// the chosen drill on the paced test screen. The warm-up and the general command set the
/// reading window aside; the programs leave it as it is.
class DrillCommands final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DrillCommands)

public:
    static constexpr int kWarmupTaskCode = 103;
    static constexpr int kSelfPacedTaskCode = 100;

    /// The dialogs are made once, over the reading window, for the whole run.
    explicit DrillCommands(QWidget* window, QObject* parent = nullptr);
    ~DrillCommands() override;

    /// Registers the commands with the task dispatcher, until this object goes.
    void registerTasks();

    void performWarmupDrill();
    void performDrill();
    /// The program of task code 104 to 109.
    void performProgram(int taskCode);
    /// The session loop shared by the general command and the programs.
    void performDrill(const DrillEntry& drill, const std::string& setName, bool useClipboard, int brs);

    /// Runs the pre-session dialog of session number (from 1) and answers the user's choice;
    /// useClipboard when the session will show the clipboard's text.
    static SessionChoice runSessionDialog(DrillSessionInfoPanel& panel, const DrillEntry& drill, int session,
        const std::string& setName, bool useClipboard = false);
    /// Runs one session on the paced test screen, modally; true when the user cancelled it.
    static bool runPacedSession(TimedScreenTestPanel& screen, const SessionRun& run);

    SelectWarmupDrillPanel* selectWarmupDrillPanel() const { return mSelectWarmupDrillPanel; }
    SelectDrillPanel* selectDrillPanel() const { return mSelectDrillPanel; }
    DrillSessionInfoPanel* drillSessionInfoPanel() const { return mDrillSessionInfoPanel; }
    TimedScreenTestPanel* timedScreenTestPanel() const { return mTimedScreenTestPanel; }
    DrillProgramPanel* programPanel(int taskCode) const;

private:
    class Seams;
    /// False (the question asked) when the user has no base reading speed.
    bool haveBrs();

    QWidget* mWindow;
    SelectWarmupDrillPanel* mSelectWarmupDrillPanel;
    SelectDrillPanel* mSelectDrillPanel;
    DrillSessionInfoPanel* mDrillSessionInfoPanel;
    TimedScreenTestPanel* mTimedScreenTestPanel;
    std::array<DrillProgramPanel*, 6> mProgramPanels;
    bool mRegistered = false;
};
