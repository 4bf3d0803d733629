/*
 * Opens the training editors on request, reusing one dialog of each kind for the life of this
 * object. registerTasks() ties three Admin task codes to methods here, and each method asks
 * mayRun() before showing anything. Editing a drill set takes two dialogs in turn: one picks the
 * set, the other edits it.
 */
#include "training/ui/editors/EditorCommands.h"

#include "core/control/TaskDispatch.h"
#include "training/ui/editors/CreateEditCompTestPanel.h"
#include "training/ui/editors/CreateEditDrillTextPanel.h"
#include "training/ui/editors/DrillEditorPanel.h"
#include "training/ui/editors/DrillSetImportConflictPanel.h"
#include "training/ui/editors/SelectDrillSetPanel.h"

#include <QWidget>

EditorCommands::EditorCommands(QWidget* window, Gate gate, QObject* parent)
    : QObject(parent)
    , mWindow(window)
    , mGate(std::move(gate))
    , mCreateEditCompTestPanel(new CreateEditCompTestPanel(window))
    , mCreateEditDrillTextPanel(new CreateEditDrillTextPanel(window))
    , mSelectDrillSetPanel(new SelectDrillSetPanel(window))
    , mDrillEditorPanel(new DrillEditorPanel(window))
    , mDrillSetImportConflictPanel(new DrillSetImportConflictPanel(window))
{
}

// The registered handlers capture this, so they must be withdrawn before the object goes.
EditorCommands::~EditorCommands()
{
    // An object that never registered leaves the table alone, so it cannot clear handlers set by
    // someone else.
    if (mRegistered)
        for (int code : {kCompTestEditorCode, kDrillTextEditorCode, kDrillEditorCode})
            TaskDispatch::instance().registerHandler(TaskDispatch::Kind::Admin, code, nullptr);
    // Without a window the dialogs have no parent to take them away.
    if (!mWindow) {
        delete mCreateEditCompTestPanel;
        delete mCreateEditDrillTextPanel;
        delete mSelectDrillSetPanel;
        delete mDrillEditorPanel;
        delete mDrillSetImportConflictPanel;
    }
}

void EditorCommands::registerTasks()
{
    mRegistered = true;
    TaskDispatch& dispatch = TaskDispatch::instance();
    dispatch.registerHandler(TaskDispatch::Kind::Admin, kCompTestEditorCode, [this] { compTestEditor(); });
    dispatch.registerHandler(TaskDispatch::Kind::Admin, kDrillTextEditorCode, [this] { drillTextEditor(); });
    dispatch.registerHandler(TaskDispatch::Kind::Admin, kDrillEditorCode, [this] { drillEditor(); });
}

namespace {

// Prepares a dialog afresh, runs it modally and orders it out.
template<class Panel> void runAfresh(Panel* panel)
{
    // Initializing comes first because the same dialog object is shown each time and would
    // otherwise still hold the last run's content.
    panel->initialize();
    panel->exec();
    panel->hide();
}

} // namespace

void EditorCommands::compTestEditor()
{
    if (mayRun())
        runAfresh(mCreateEditCompTestPanel);
}

void EditorCommands::drillTextEditor()
{
    if (mayRun())
        runAfresh(mCreateEditDrillTextPanel);
}

void EditorCommands::drillEditor()
{
    if (!mayRun())
        return;
    runAfresh(mSelectDrillSetPanel);
    // The chooser's answer is read after it has closed; a cancelled choice opens no editor.
    if (!mSelectDrillSetPanel->cancel())
        openDrillEditor(mSelectDrillSetPanel->getDrillSetName());
}

// Runs the editor on a named set. It does not ask mayRun(), which drillEditor() has already done.
// It cannot use runAfresh(), since this panel is prepared with a name.
void EditorCommands::openDrillEditor(const std::string& setName)
{
    mDrillEditorPanel->initializeName(setName);
    mDrillEditorPanel->exec();
    mDrillEditorPanel->hide();
}
