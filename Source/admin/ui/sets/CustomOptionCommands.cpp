/*
 * Runs the add and remove dialogs for custom options, either from the task dispatcher or by direct
 * call. Both dialogs are made once and prepared anew before each run with the last used set and
 * option from the preferences. The add dialog only collects the choice, and storing follows once
 * it has closed; the remove dialog does its work while it is open.
 */
#include "admin/ui/sets/CustomOptionCommands.h"

#include "admin/ui/sets/AddOrReplaceCustomOptionsPanel.h"
#include "admin/ui/sets/RemoveCustomOptionsPanel.h"
#include "core/control/TaskDispatch.h"
#include "core/optionsets/CustomOptionsFiles.h"
#include "core/settings/CurrentPrefs.h"
#include "core/settings/PrefKeys.h"

CustomOptionCommands::CustomOptionCommands(QWidget* window, Gate gate, QObject* parent)
    : QObject(parent)
    , mWindow(window)
    , mGate(std::move(gate))
    , mAddOrReplacePanel(new AddOrReplaceCustomOptionsPanel(CustomOptionsFiles::instance(), window))
    , mRemovePanel(new RemoveCustomOptionsPanel(CustomOptionsFiles::instance(), window))
{
}

// The registered handlers capture this object, so they are replaced by null before it goes. An
// object that never registered leaves the dispatcher alone, as the codes may have handlers from
// elsewhere.
CustomOptionCommands::~CustomOptionCommands()
{
    if (mRegistered) {
        for (int code : {kAddCustomOption, kRemoveCustomOption})
            TaskDispatch::instance().registerHandler(TaskDispatch::Kind::Admin, code, nullptr);
    }
    // Without a window the dialogs have no parent to take them away.
    if (!mWindow) {
        delete mAddOrReplacePanel;
        delete mRemovePanel;
    }
}

void CustomOptionCommands::registerTasks()
{
    mRegistered = true;
    auto& dispatch = TaskDispatch::instance();
    dispatch.registerHandler(TaskDispatch::Kind::Admin, kAddCustomOption, [this] { AddCustomOption(); });
    dispatch.registerHandler(TaskDispatch::Kind::Admin, kRemoveCustomOption, [this] { removeCustomOption(); });
}

// An empty gate lets the command through; a gate that returns false ends it before any dialog is
// prepared.
void CustomOptionCommands::AddCustomOption()
{
    if (mGate && !mGate())
        return;
    displayCustomOptionDialog(CurrentPrefs::instance().stringValue(PrefKeys::kLastCustOptSet));
}

// The set name comes from the caller, so a set just created can be opened here, while the option
// name is still the last one used. result() is read after the run to tell whether there is an
// option to store.
void CustomOptionCommands::displayCustomOptionDialog(const std::string& setName)
{
    mAddOrReplacePanel->initialize(setName, CurrentPrefs::instance().stringValue(PrefKeys::kLastCustOption));
    mAddOrReplacePanel->exec();
    mAddOrReplacePanel->hide();
    if (mAddOrReplacePanel->result())
        mAddOrReplacePanel->storeOption(); // a failure has been told by the set file's store
}

void CustomOptionCommands::removeCustomOption()
{
    if (mGate && !mGate())
        return;
    const CurrentPrefs& prefs = CurrentPrefs::instance();
    mRemovePanel->initialize(
        prefs.stringValue(PrefKeys::kLastCustOptSet), prefs.stringValue(PrefKeys::kLastCustOption));
    mRemovePanel->exec();
    mRemovePanel->hide();
}
