/*
 * Runs the administrator's test-result commands as modal dialogs. A task code reaches a method
 * through the handler registered for it; the method asks the gate, then for clearing and exporting
 * the edition, and fills the dialog anew before running it. The dialogs are reused from one run to
 * the next, which is why each run initializes its dialog first.
 */
#include "admin/ui/results/AdminResultsCommands.h"

#include "admin/ui/results/BaseReadingSpeedPanel.h"
#include "admin/ui/results/ClearTestResultsPanel.h"
#include "admin/ui/results/ClearUserTestResultsPanel.h"
#include "admin/ui/results/ExportTestResultsPanel.h"
#include "admin/ui/results/ExportUserTestResultsPanel.h"
#include "admin/ui/results/ViewUserTestResultsPanel.h"
#include "core/control/Edition.h"
#include "core/control/LumVersion.h"
#include "core/control/TaskDispatch.h"
#include "core/users/LumAdmin.h"

namespace {

// The codes the destructor unregisters; they must match those registerTasks registers.
constexpr int kCodes[] = {AdminResultsCommands::kViewUserTestResults, AdminResultsCommands::kClearUserTestResults,
    AdminResultsCommands::kExportUserTestResults, AdminResultsCommands::kSetBaseReadingSpeedOptions};

// For panels whose initialize() takes no argument. exec() blocks until the dialog closes, and its
// result is not looked at.
template<class Panel> void runPanel(Panel* panel)
{
    panel->initialize();
    panel->exec();
    panel->hide();
}

} // namespace

// An empty edition source is replaced by LumVersion's, and an empty gate lets every command pass.
// mClearTestResultsPanel has to be declared ahead of mClearUserTestResultsPanel in the class:
// members are initialized in that order, and the second panel receives the first.
AdminResultsCommands::AdminResultsCommands(
    QWidget* window, ViewTestResultsPanel* resultsPanel, Gate gate, EditionSource edition, QObject* parent)
    : QObject(parent)
    , mWindow(window)
    , mGate(std::move(gate))
    , mEdition(edition ? std::move(edition) : EditionSource(&LumVersion::lumVersion))
    , mClearTestResultsPanel(new ClearTestResultsPanel(window))
    , mViewUserTestResultsPanel(new ViewUserTestResultsPanel(window, resultsPanel))
    , mClearUserTestResultsPanel(new ClearUserTestResultsPanel(window, mClearTestResultsPanel))
    , mExportUserTestResultsPanel(new ExportUserTestResultsPanel(window))
    , mExportTestResultsPanel(new ExportTestResultsPanel(window))
    , mBaseReadingSpeedOptionsPanel(new BaseReadingSpeedPanel(window))
{
}

AdminResultsCommands::~AdminResultsCommands()
{
    // The handlers capture this, so they must be gone before the object is. An instance that never
    // registered leaves the dispatcher alone.
    if (mRegistered)
        for (int code : kCodes)
            TaskDispatch::instance().registerHandler(TaskDispatch::Kind::Admin, code, nullptr);
    // Without a window the dialogs have no parent to take them away.
    if (!mWindow) {
        delete mViewUserTestResultsPanel;
        delete mClearUserTestResultsPanel;
        delete mClearTestResultsPanel;
        delete mExportUserTestResultsPanel;
        delete mExportTestResultsPanel;
        delete mBaseReadingSpeedOptionsPanel;
    }
}

void AdminResultsCommands::registerTasks()
{
    mRegistered = true;
    auto& dispatch = TaskDispatch::instance();
    dispatch.registerHandler(TaskDispatch::Kind::Admin, kViewUserTestResults, [this] { viewUserTestResults(); });
    dispatch.registerHandler(TaskDispatch::Kind::Admin, kClearUserTestResults, [this] { clearUserTestResults(); });
    dispatch.registerHandler(TaskDispatch::Kind::Admin, kExportUserTestResults, [this] { exportUserTestResults(); });
    dispatch.registerHandler(
        TaskDispatch::Kind::Admin, kSetBaseReadingSpeedOptions, [this] { setBaseReadingSpeedOptions(); });
}

bool AdminResultsCommands::singleUser() const
{
    return Edition::isSingleUser(mEdition());
}

void AdminResultsCommands::viewUserTestResults()
{
    if (!passes())
        return;
    mViewUserTestResultsPanel->initialize();
    mViewUserTestResultsPanel->runModal();
}

void AdminResultsCommands::clearUserTestResults()
{
    if (!passes())
        return;
    if (singleUser()) {
        // initializeWithUser needs a name, so runPanel cannot serve here and its other steps are
        // written out. This is the same dialog that was passed to mClearUserTestResultsPanel.
        mClearTestResultsPanel->initializeWithUser(LumAdmin::instance().userName());
        mClearTestResultsPanel->exec();
        mClearTestResultsPanel->hide();
    } else {
        runPanel(mClearUserTestResultsPanel);
    }
}

void AdminResultsCommands::exportUserTestResults()
{
    if (!passes())
        return;
    if (singleUser())
        runPanel(mExportTestResultsPanel);
    else
        runPanel(mExportUserTestResultsPanel);
}

void AdminResultsCommands::setBaseReadingSpeedOptions()
{
    if (passes())
        runPanel(mBaseReadingSpeedOptionsPanel);
}
