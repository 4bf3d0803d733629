/*
 * Keeps one create-set dialog for the whole run and lends it to whichever store needs a new set.
 * The store gives the dialog its label and takes part in the naming loop, which shows the dialog
 * again as needed.
 */
#include "training/ui/pickers/LumPanels.h"

#include "core/messages/LumAlert.h"
#include "core/ui/sets/CreateSetPanel.h"
#include "training/pickers/CompTestStore.h"
#include "training/pickers/CreateSetLoop.h"
#include "training/pickers/DrillTextStore.h"

LumPanels& LumPanels::instance(QWidget* parent)
{
    // Only the first call's parent counts; later calls get the same object whatever they pass.
    static auto* panels = new LumPanels(parent); // lives for the whole run
    return *panels;
}

LumPanels::LumPanels(QWidget* parent)
    : mCreateNewSetPanel(new CreateSetPanel(parent))
{
}

std::optional<std::string> LumPanels::createNewCompTestSet()
{
    // The temporary store lives until the call returns, so the reference stays valid throughout
    // the modal loop.
    return createNewSet(CompTestStore());
}

std::optional<std::string> LumPanels::createNewDrillTextSet()
{
    return createNewSet(DrillTextStore());
}

std::optional<std::string> LumPanels::createNewSet(const TextStore& store)
{
    mCreateNewSetPanel->initializeName(store.kindLabel());
    // A refused name stays in the field, so the user can mend it.
    const auto name = CreateSetLoop::run(
        store,
        [this] {
            mCreateNewSetPanel->exec();
            return mCreateNewSetPanel->setName();
        },
        [](const char* key) { LumAlert::errorMessage(key, 0, 1); });
    mCreateNewSetPanel->hide();
    return name;
}
