/*
 * Connects task codes to modal dialogs on users. A dispatched task calls its command, which asks
 * the gate and, if that agrees, prepares and runs the dialog made for it in the constructor. An
 * empty gate lets the commands run. Since the dialogs are reused, each run has to begin with their
 * initialize().
 */
#include "admin/ui/users/AdminUserCommands.h"

#include "admin/ui/users/AddToClassesPanel.h"
#include "admin/ui/users/AddUserPanel.h"
#include "admin/ui/users/ImportUserListPanel.h"
#include "admin/ui/users/RemoveUserPanel.h"
#include "admin/ui/users/RemoveUserPasswordPanel.h"
#include "admin/ui/users/ViewLogonsPanel.h"
#include "core/control/TaskDispatch.h"

namespace {

// Prepares a dialog, runs it modally and orders it out.
template<class Panel> void runPanel(Panel* panel)
{
    // Must come before exec(), which blocks until the dialog closes; otherwise the state of the
    // last run would show.
    panel->initialize();
    panel->exec();
    panel->hide();
}

} // namespace

AdminUserCommands::AdminUserCommands(QWidget* window, Gate gate, QObject* parent)
    : QObject(parent)
    , mWindow(window)
    , mGate(std::move(gate))
    , mAddUserPanel(new AddUserPanel(window))
    , mAddUsersToClassesPanel(new AddToClassesPanel(window))
    , mRemoveUserPanel(new RemoveUserPanel(window))
    , mRemoveUserPasswordPanel(new RemoveUserPasswordPanel(window))
    , mViewLogonsPanel(new ViewLogonsPanel(window))
{
}

AdminUserCommands::~AdminUserCommands()
{
    // The handlers capture this object, so they are replaced with empty ones before it goes. An
    // object that never registered leaves the dispatcher's entries alone.
    if (mRegistered) {
        for (int code : {kAssignUsersToClasses, kRemoveUsers, kRemovePassword, kUserLogons, kAddUsers})
            TaskDispatch::instance().registerHandler(TaskDispatch::Kind::Admin, code, nullptr);
    }
    // Without a window the dialogs have no parent to take them away.
    if (!mWindow) {
        // With a window, the dialogs are its children and may already have been deleted with it,
        // so they are deleted here only in the other case.
        delete mAddUserPanel;
        delete mAddUsersToClassesPanel;
        delete mRemoveUserPanel;
        delete mRemoveUserPasswordPanel;
        delete mViewLogonsPanel;
    }
}

void AdminUserCommands::registerTasks()
{
    // Tells the destructor that there are handlers to take back.
    mRegistered = true;
    auto& dispatch = TaskDispatch::instance();
    dispatch.registerHandler(TaskDispatch::Kind::Admin, kAddUsers, [this] { addUsers(); });
    dispatch.registerHandler(TaskDispatch::Kind::Admin, kAssignUsersToClasses, [this] { assignUsersToClasses(); });
    dispatch.registerHandler(TaskDispatch::Kind::Admin, kRemoveUsers, [this] { removeUsers(); });
    dispatch.registerHandler(TaskDispatch::Kind::Admin, kRemovePassword, [this] { removePassword(); });
    dispatch.registerHandler(TaskDispatch::Kind::Admin, kUserLogons, [this] { userLogons(); });
}

void AdminUserCommands::addUsers()
{
    if (passes())
        runPanel(mAddUserPanel);
}

void AdminUserCommands::assignUsersToClasses()
{
    if (passes())
        runPanel(mAddUsersToClassesPanel);
}

void AdminUserCommands::removeUsers()
{
    if (passes())
        runPanel(mRemoveUserPanel);
}

void AdminUserCommands::removePassword()
{
    if (passes())
        runPanel(mRemoveUserPasswordPanel);
}

void AdminUserCommands::userLogons()
{
    if (passes())
        runPanel(mViewLogonsPanel);
}

void AdminUserCommands::importUserList()
{
    // The gate is asked first, so it can answer the user even where the edition has no import
    // dialog and the pointer is null.
    if (passes() && mAddUserPanel->importUserListPanel()) {
        // The add-users dialog's own import, so that its edition's limit is checked first.
        mAddUserPanel->initialize();
        mAddUserPanel->ImportButton();
    }
}
