/*
 * Carries out the administrator's set commands by pairing a task code with a kind of set and an
 * action. performSetCommand looks both up, passes the gate, lists the kind's sets and runs the
 * matching dialog, then hands the names it collected to the kind's own functions. Creating and
 * importing repeat their dialog until the name is accepted or the user gives up. Drill sets and
 * custom option sets have extra steps, such as a conflict warning or a follow-up dialog. The
 * dialogs are shared between the kinds, so each is initialized before it is run.
 */
#include "admin/ui/sets/SetManagementCommands.h"

#include "admin/sets/SetManagement.h"
#include "core/control/TaskDispatch.h"
#include "core/files/ObjUtils.h"
#include "core/lists/LumCat.h"
#include "core/messages/DisplayKeys.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/ui/sets/CreateSetPanel.h"
#include "core/ui/sets/DeleteSetPanel.h"
#include "core/ui/sets/DuplicateSetPanel.h"
#include "core/ui/sets/ExportSetPanel.h"
#include "core/ui/sets/ImportSetPanel.h"
#include "platform/text/StringTables.h"
#include "training/drills/DrillSessionFiles.h"
#include "training/ui/editors/DrillSetImportConflictPanel.h"
#include "training/ui/pickers/RemoveCompTestPanel.h"
#include "training/ui/pickers/RemoveDrillTextPanel.h"

#include <QFileDialog>

namespace {

using Command = SetManagement::Command;

// Picks an existing export file to be imported. Qt gives an empty path when the user cancels,
// which becomes nullopt here.
std::optional<std::string> chooseExportFile(QWidget* parent, const QString& folder)
{
    const QString path
        = QFileDialog::getOpenFileName(parent, QObject::tr("Import Set"), folder, QObject::tr("Export files (*.exp)"));
    if (path.isEmpty())
        return std::nullopt;
    return path.toStdString();
}

// The dialog outlives the run, so its answers can still be read after this returns. Hiding one
// that is already hidden does nothing.
template<class Panel> void runPanel(Panel* panel)
{
    panel->exec();
    panel->hide();
}

// Any return value other than 1 counts as no.
bool askYes(const std::string& text)
{
    return LumAlert::question(text, 1) == 1;
}

void tell(const SetPanelOutcome& outcome)
{
    LumAlert::errorMessage(outcome.key, 0, outcome.severity, outcome.values);
}

} // namespace

// Either follow-up may be empty, and its question is then not asked. The import chooser starts as
// the file dialog above and can be replaced through setImportFileChooser.
SetManagementCommands::SetManagementCommands(
    QWidget* window, Gate gate, SetFollowUp openDrillEditor, SetFollowUp displayCustomOptionDialog, QObject* parent)
    : QObject(parent)
    , mWindow(window)
    , mGate(std::move(gate))
    , mOpenDrillEditor(std::move(openDrillEditor))
    , mDisplayCustomOptionDialog(std::move(displayCustomOptionDialog))
    , mImportFileChooser(&chooseExportFile)
    , mCreateSetPanel(new CreateSetPanel(window))
    , mDuplicateSetPanel(new DuplicateSetPanel(window))
    , mDeleteSetPanel(new DeleteSetPanel(window))
    , mExportSetPanel(new ExportSetPanel(window))
    , mImportSetPanel(new ImportSetPanel(window))
    , mDrillSetImportConflictPanel(new DrillSetImportConflictPanel(window))
    , mRemoveCompTestPanel(new RemoveCompTestPanel(window))
    , mRemoveDrillTextPanel(new RemoveDrillTextPanel(window))
{
}

// The codes cleared here must be the same ones registerTasks sets, or a handler would be left
// holding a pointer to a destroyed object.
SetManagementCommands::~SetManagementCommands()
{
    if (mRegistered) {
        auto& dispatch = TaskDispatch::instance();
        for (const SetManagement::Kind& kind : SetManagement::kinds())
            for (int code : {kind.createCode, kind.duplicateCode, kind.deleteCode, kind.importCode, kind.exportCode})
                dispatch.registerHandler(TaskDispatch::Kind::Admin, code, nullptr);
        dispatch.registerHandler(TaskDispatch::Kind::Admin, kRemoveCompTest, nullptr);
        dispatch.registerHandler(TaskDispatch::Kind::Admin, kRemoveDrillText, nullptr);
    }
    // Without a window the dialogs have no parent to take them away.
    if (!mWindow) {
        delete mCreateSetPanel;
        delete mDuplicateSetPanel;
        delete mDeleteSetPanel;
        delete mExportSetPanel;
        delete mImportSetPanel;
        delete mDrillSetImportConflictPanel;
        delete mRemoveCompTestPanel;
        delete mRemoveDrillTextPanel;
    }
}

// Each lambda takes its own copy of the code, so one function serves all the set commands and
// still knows which was asked for.
void SetManagementCommands::registerTasks()
{
    mRegistered = true;
    auto& dispatch = TaskDispatch::instance();
    for (const SetManagement::Kind& kind : SetManagement::kinds())
        for (int code : {kind.createCode, kind.duplicateCode, kind.deleteCode, kind.importCode, kind.exportCode})
            dispatch.registerHandler(TaskDispatch::Kind::Admin, code, [this, code] { performSetCommand(code); });
    dispatch.registerHandler(TaskDispatch::Kind::Admin, kRemoveCompTest, [this] { removeCompTest(); });
    dispatch.registerHandler(TaskDispatch::Kind::Admin, kRemoveDrillText, [this] { removeDrillText(); });
}

// The result says whether the code belongs to a set command, not whether the command succeeded: a
// refused gate, a cancelled dialog and a failed creation all give true.
bool SetManagementCommands::performSetCommand(int code)
{
    Command command {};
    const SetManagement::Kind* kind = SetManagement::kindOfTaskCode(code, command);
    if (kind == nullptr)
        return false;
    // The gate comes after the lookup, so an unknown code does not bring up the administrator
    // check.
    if (!passes())
        return true;
    // The list is made afresh for each command, and the dialogs or name checks below work from
    // that one list.
    const std::unique_ptr<LumCat> list = kind->makeList();
    switch (command) {
    case Command::Create: {
        mCreateSetPanel->initializeName(kind->label);
        std::optional<std::string> created;
        bool stored = false;
        // A refused name goes round again without a new initializeName, which would reset the
        // dialog. For example, a first name that is refused and a second that passes give two runs
        // of the dialog and one call of createSet.
        for (;;) {
            mCreateSetPanel->exec();
            if (mCreateSetPanel->canceled() || !mCreateSetPanel->setName())
                break;
            const std::string name = *mCreateSetPanel->setName();
            const SetPanelOutcome outcome = SetManagement::checkCreateName(*kind, *list, name);
            if (outcome.kind == SetPanelOutcome::Kind::Message) {
                tell(outcome); // the dialog runs again with the name in its field
                continue;
            }
            // Two facts are kept apart: created holds the accepted name, and stored tells whether
            // the set was really made.
            stored = kind->createSet(name);
            created = name;
            break;
        }
        // Kinds are compared by address, so this relies on kindNamed and kindOfTaskCode returning
        // the same entry for the same kind.
        if (created && mDisplayCustomOptionDialog && kind == SetManagement::kindNamed("Custom Options")) {
            const bool add
                = askYes(platform::StringTables::instance().text(DisplayKeys::kTable, DisplayKeys::kAddCustomOption));
            mCreateSetPanel->hide();
            if (add && stored) // the add dialog needs the set the creation made
                mDisplayCustomOptionDialog(*created);
            return true;
        }
        mCreateSetPanel->hide();
        // A set that was not made is never taken as made: no editor is offered for it.
        if (!created || !stored)
            return true;
        // The tests run from left to right, so the question is put only for a drill set and only
        // when there is an editor to open.
        if (mOpenDrillEditor && kind == SetManagement::kindNamed("Drill")
            && askYes(LumAlert::errorText(ErrorKeys::kDrillSetCreated)))
            mOpenDrillEditor(*created);
        return true;
    }
    case Command::Duplicate:
        mDuplicateSetPanel->initializeList(*list, kind->label);
        runPanel(mDuplicateSetPanel);
        // The new name is optional and is dereferenced only after both tests have passed;
        // otherwise nothing is copied.
        if (!mDuplicateSetPanel->canceled() && mDuplicateSetPanel->toSetName())
            kind->duplicateSet(mDuplicateSetPanel->fromSetName(), *mDuplicateSetPanel->toSetName());
        return true;
    case Command::Delete:
        mDeleteSetPanel->initializeList(*list, kind->label, true);
        runPanel(mDeleteSetPanel);
        // No further question is asked here between the dialog and the removal.
        if (!mDeleteSetPanel->canceled() && mDeleteSetPanel->setName())
            kind->removeSet(*mDeleteSetPanel->setName());
        return true;
    case Command::Export:
        mExportSetPanel->initializeList(*list, kind->label, true);
        runPanel(mExportSetPanel);
        if (!mExportSetPanel->canceled() && mExportSetPanel->fileName())
            kind->exportSet(mExportSetPanel->setName(), *mExportSetPanel->fileName());
        return true;
    case Command::Import: {
        const QString folder = QString::fromStdString(ObjUtils::externalPath() + "ImportExport");
        const std::optional<std::string> path = mImportFileChooser(mWindow, folder);
        // A replaced chooser may return an empty path instead of nothing, and both count as
        // cancelled.
        if (!path || path->empty())
            return true;
        // A drill export is checked for sets that already exist before any name is asked for, so
        // the user can stop early. The other kinds go straight to the name dialog.
        if (kind == SetManagement::kindNamed("Drill")) {
            std::string report;
            bool exists = false;
            if (!DrillSessionFiles::checkForExistingSets(*path, report, exists))
                return true; // the exchange has told why
            if (exists) {
                // The report is bounded before it reaches the dialog, since its length depends on
                // the file.
                mDrillSetImportConflictPanel->initializeBuf(SetManagement::boundedReport(report));
                runPanel(mDrillSetImportConflictPanel);
                if (mDrillSetImportConflictPanel->canceled())
                    return true;
            }
        }
        // The name field starts with a proposal made from the kind and the file's path, which the
        // user may change.
        mImportSetPanel->initialize(kind->label, SetManagement::proposedImportName(*kind, *path), true);
        // This works like the loop for creating: a refused name brings the dialog back, and an
        // accepted one is imported once. The result of importSet is not used, so a failed import
        // does not ask for another name.
        for (;;) {
            mImportSetPanel->exec();
            if (mImportSetPanel->canceled() || !mImportSetPanel->setName())
                break;
            const std::string name = *mImportSetPanel->setName();
            const SetPanelOutcome outcome = SetManagement::checkImportName(*kind, *list, name);
            if (outcome.kind == SetPanelOutcome::Kind::Message) {
                tell(outcome);
                continue;
            }
            kind->importSet(name, *path); // the store and the exchange tell of a refused file
            break;
        }
        mImportSetPanel->hide();
        return true;
    }
    }
    // Every case above returns by itself, so this serves only a value that none of them names.
    return true;
}

// The panel is initialized on each call because the same one is reused and must not show what an
// earlier run left in it.
void SetManagementCommands::removeCompTest()
{
    if (!passes())
        return;
    mRemoveCompTestPanel->initialize();
    runPanel(mRemoveCompTestPanel);
}

// This follows the same order as removeCompTest: the gate, a fresh start, then the run.
void SetManagementCommands::removeDrillText()
{
    if (!passes())
        return;
    mRemoveDrillTextPanel->initialize();
    runPanel(mRemoveDrillTextPanel);
}
