/*
 * Makes one of two site options dialogs, chosen by edition, and runs it when the task dispatcher
 * calls for it. Exactly one dialog pointer is set for the life of the object, and
 * miscellaneousOptions() relies on that to pick its branch.
 */
#include "admin/ui/site/SiteOptionsCommand.h"

#include "admin/ui/site/MiscellaneousOptionsPanel.h"
#include "admin/ui/site/MiscellaneousOptionsVeskPanel.h"
#include "core/control/Edition.h"
#include "core/control/TaskDispatch.h"

SiteOptionsCommand::SiteOptionsCommand(QWidget* window, int edition, Gate gate, QObject* parent)
    : QObject(parent)
    , mWindow(window)
    , mEdition(edition)
    , mGate(std::move(gate))
{
    if (Edition::isSingleUser(edition))
        mMiscellaneousOptionsVeskPanel = new MiscellaneousOptionsVeskPanel(window);
    else
        mMiscellaneousOptionsPanel = new MiscellaneousOptionsPanel(window);
}

SiteOptionsCommand::~SiteOptionsCommand()
{
    // The registered handler captures this, so it must be replaced before the object goes. An
    // object that never registered leaves the dispatcher's entry alone.
    if (mRegistered)
        TaskDispatch::instance().registerHandler(TaskDispatch::Kind::Admin, kMiscellaneousOptions, nullptr);
    // Without a window the dialogs have no parent to take them away.
    if (!mWindow) {
        delete mMiscellaneousOptionsPanel;
        delete mMiscellaneousOptionsVeskPanel;
    }
}

void SiteOptionsCommand::registerTasks()
{
    mRegistered = true;
    TaskDispatch::instance().registerHandler(
        TaskDispatch::Kind::Admin, kMiscellaneousOptions, [this] { miscellaneousOptions(); });
}

void SiteOptionsCommand::miscellaneousOptions()
{
    // An empty gate counts as permission; a gate that returns false ends the command before a
    // dialog is touched.
    if (mGate && !mGate())
        return;
    if (mMiscellaneousOptionsVeskPanel) {
        mMiscellaneousOptionsVeskPanel->initialize();
        mMiscellaneousOptionsVeskPanel->exec();
        mMiscellaneousOptionsVeskPanel->hide();
        return;
    }
    mMiscellaneousOptionsPanel->initialize();
    mMiscellaneousOptionsPanel->exec();
    mMiscellaneousOptionsPanel->hide();
}
