/*
 * Runs the drill commands of the menu: each one shows its chooser, hands the chosen drill to a
 * DrillRunner and shows the chooser again until the user leaves. The runner reaches the session
 * dialog, the clipboard and the test screen through Seams, which borrows the panels held by
 * DrillCommands. The panels are made once and reused, so each is initialized before every showing.
 * Except for the warm-up, a command first needs a base reading speed. The registered handlers
 * point at this object, and the destructor takes them back.
 */
#include "training/ui/drillrun/DrillCommands.h"

#include "core/control/TaskDispatch.h"
#include "core/messages/DisplayKeys.h"
#include "core/messages/LumAlert.h"
#include "core/messages/NotificationNames.h"
#include "core/settings/CurrentPrefs.h"
#include "core/ui/files/ObjUtilsQt.h"
#include "core/users/LumAdmin.h"
#include "platform/events/NotificationCenter.h"
#include "platform/text/StringTables.h"
#include "training/drillrun/DrillRunner.h"
#include "training/drillrun/StoredDrillRunSeams.h"
#include "training/ui/drillrun/DrillProgramPanel.h"
#include "training/ui/drillrun/DrillSessionInfoPanel.h"
#include "training/ui/drillrun/SelectDrillPanel.h"
#include "training/ui/drillrun/SelectWarmupDrillPanel.h"
#include "training/ui/runner/TimedScreenTestPanel.h"
#include "training/ui/runner/WindowAside.h"

/// The program's side of the drill runner: the real dialogs, clipboard and screen over the
/// stores' seams.
class DrillCommands::Seams final : public StoredDrillRunSeams {
public:
    explicit Seams(DrillCommands& commands, bool useClipboard = false)
        : mCommands(commands)
        , mUseClipboard(useClipboard)
    {
    }
    SessionChoice sessionDialog(const DrillEntry& drill, int session, const std::string& setName) override
    {
        return runSessionDialog(*mCommands.mDrillSessionInfoPanel, drill, session, setName, mUseClipboard);
    }
    std::optional<std::string> clipboardText() override
    {
        // No value tells the runner that there is no usable text, as distinct from a text that is
        // empty.
        if (!ObjUtilsQt::validPasteBoardData())
            return std::nullopt;
        return ObjUtilsQt::clipboardString();
    }
    // Whether the run was cancelled is not passed on to the runner.
    void runSession(const SessionRun& run) override { (void)runPacedSession(*mCommands.mTimedScreenTestPanel, run); }
    void takeSelfPacedTest() override
    {
        // The self-paced test runs to its end before the post returns.
        platform::NotificationCenter::instance().post(
            NotificationNames::kPerformMenuTaskNotification, platform::NotificationObject::integer(kSelfPacedTaskCode));
    }

private:
    // A borrowed reference: the seams are made on the stack of a command and must not outlive it.
    DrillCommands& mCommands;
    bool mUseClipboard;
};

SessionChoice DrillCommands::runSessionDialog(
    DrillSessionInfoPanel& panel, const DrillEntry& drill, int session, const std::string& setName, bool useClipboard)
{
    // Set on every call, because the panel is shared and would otherwise keep the last drill's
    // setting.
    panel.setUsesClipboard(useClipboard);
    panel.initialize(drill, session, setName, false);
    panel.exec();
    panel.hide();
    // The panel outlives its showing, so the answers can still be read once it is hidden.
    return {panel.aborted(), panel.override()};
}

bool DrillCommands::runPacedSession(TimedScreenTestPanel& screen, const SessionRun& run)
{
    // The screen is reused between sessions, so it is initialized before this run's content and
    // options are set.
    screen.initialize();
    // A run shows either an image set or a text; when imageList is set the text and its encoding
    // are not looked at.
    if (run.imageList)
        screen.setGraphicsFromSet(run.imageSet, run.imageFile);
    else
        screen.setText(run.text, run.encoding);
    screen.setStory(run.storyLine, false);
    // A run without options leaves the screen with what initialize gave it.
    if (run.options)
        screen.setTestOptions(*run.options);
    screen.setBanner(false);
    screen.run();
    screen.runModal();
    screen.hide();
    return screen.canceled();
}

DrillCommands::DrillCommands(QWidget* window, QObject* parent)
    : QObject(parent)
    , mWindow(window)
    , mSelectWarmupDrillPanel(new SelectWarmupDrillPanel(window))
    , mSelectDrillPanel(new SelectDrillPanel(window))
    , mDrillSessionInfoPanel(new DrillSessionInfoPanel(window))
    , mTimedScreenTestPanel(new TimedScreenTestPanel(window))
    , mProgramPanels {}
{
    // One panel per program in the order of DrillProgram::all(), which must hold at least as many
    // entries as the array.
    for (std::size_t i = 0; i < mProgramPanels.size(); ++i)
        mProgramPanels[i] = new DrillProgramPanel(DrillProgram::all()[i], window);
}

DrillCommands::~DrillCommands()
{
    // An object that never registered leaves the dispatcher alone, so it cannot remove handlers
    // set by another.
    if (mRegistered) {
        // The handlers capture this, so they must be gone before the object is.
        TaskDispatch::instance().registerHandler(TaskDispatch::Kind::Menu, kWarmupTaskCode, nullptr);
        for (const DrillProgram& p : DrillProgram::all())
            TaskDispatch::instance().registerHandler(TaskDispatch::Kind::Menu, p.taskCode, nullptr);
    }
    // Without a window the dialogs have no parent to take them away.
    if (!mWindow) {
        delete mSelectWarmupDrillPanel;
        delete mSelectDrillPanel;
        delete mDrillSessionInfoPanel;
        delete mTimedScreenTestPanel;
        for (DrillProgramPanel* p : mProgramPanels)
            delete p;
    }
}

void DrillCommands::registerTasks()
{
    mRegistered = true;
    TaskDispatch& dispatch = TaskDispatch::instance();
    dispatch.registerHandler(TaskDispatch::Kind::Menu, kWarmupTaskCode, [this] { performWarmupDrill(); });
    for (const DrillProgram& p : DrillProgram::all()) {
        // Copied so that the handler holds the number itself and not a reference to the loop's
        // entry.
        const int code = p.taskCode;
        dispatch.registerHandler(TaskDispatch::Kind::Menu, code, [this, code] { performProgram(code); });
    }
}

DrillProgramPanel* DrillCommands::programPanel(int taskCode) const
{
    // Searched by task code, so callers need not know the order of the panels.
    for (DrillProgramPanel* p : mProgramPanels)
        if (p->program().taskCode == taskCode)
            return p;
    return nullptr;
}

// Answers whether a base reading speed exists, and offers the self-paced test when none does. The
// answer is false even if the test has just been taken, so the command ends there and has to be
// chosen again.
bool DrillCommands::haveBrs()
{
    if (LumAdmin::instance().getCurrentBRS() > 0)
        return true;
    Seams seams(*this);
    // An answer of 1 accepts the test; with any other nothing is run.
    if (LumAlert::question(platform::StringTables::instance().text(DisplayKeys::kTable, DisplayKeys::kTestNotTaken), 1)
        == 1)
        seams.takeSelfPacedTest();
    return false;
}

void DrillCommands::performWarmupDrill()
{
    // Lives for the whole command, across every pass of the loop, and ends at whichever return is
    // taken.
    const WindowAside aside(mWindow);
    Seams seams(*this);
    // One runner serves all warm-ups of this visit, unlike performDrill, which makes a new one for
    // each drill.
    DrillRunner runner(seams);
    for (;;) {
        mSelectWarmupDrillPanel->initialize();
        mSelectWarmupDrillPanel->exec();
        mSelectWarmupDrillPanel->hide();
        if (mSelectWarmupDrillPanel->done())
            return;
        std::string setName;
        const DrillEntry* chosen = mSelectWarmupDrillPanel->getDrillRecAndSetName(setName);
        // Leaving the chooser without a drill brings it up again; only done ends the loop.
        if (!chosen)
            continue;
        // Copied because the pointer comes from the panel, so the run does not depend on what the
        // panel holds.
        const DrillEntry drill = *chosen;
        // A missing base reading speed ends the command, while every other outcome returns to the
        // chooser.
        if (runner.performWarmupDrill(drill, setName) == DrillRunner::Outcome::NeedsBrs)
            return;
    }
}

void DrillCommands::performDrill()
{
    const WindowAside aside(mWindow);
    for (;;) {
        // Asked again before every showing, so the command also stops if the speed is no longer
        // there after a drill.
        if (!haveBrs())
            return;
        mSelectDrillPanel->initialize();
        mSelectDrillPanel->exec();
        mSelectDrillPanel->hide();
        if (mSelectDrillPanel->done())
            return;
        std::string setName;
        const DrillEntry* chosen = mSelectDrillPanel->getDrillRecAndSetName(setName);
        if (!chosen)
            continue;
        const DrillEntry drill = *chosen;
        // The speed is read anew for each drill, so a change made during the last one counts.
        performDrill(drill, setName, mSelectDrillPanel->useClipboardText(), LumAdmin::instance().getCurrentBRS());
    }
}

void DrillCommands::performProgram(int taskCode)
{
    DrillProgramPanel* panel = programPanel(taskCode);
    // The panel is tested first, so an unknown task code returns without asking the user about the
    // test.
    if (!panel || !haveBrs())
        return;
    // Read once before the loop: all drills run from this visit use the same base speed, even if
    // it changes meanwhile.
    const std::int32_t brs = LumAdmin::instance().getCurrentBRS();
    for (;;) {
        panel->initialize();
        panel->exec();
        panel->hide();
        // Anything but Begin leaves continued false and ends the command.
        if (!panel->continued())
            return;
        const DrillEntry* chosen = panel->selectedDrill();
        if (!chosen)
            continue; // nothing to run: the dialog comes again
        const DrillEntry drill = *chosen;
        performDrill(drill, panel->setName(), panel->useClipboard(), brs);
    }
}

void DrillCommands::performDrill(const DrillEntry& drill, const std::string& setName, bool useClipboard, int brs)
{
    // The clipboard choice is needed twice: the seams pass it to the session dialog, and the
    // runner gets it as an argument. The runner's outcome is dropped, so both calling loops show
    // their chooser again however the drill ended.
    Seams seams(*this, useClipboard);
    DrillRunner runner(seams);
    (void)runner.performDrill(drill, setName, useClipboard, brs);
}
