/*
 * Supplies the shared picker dialog with a CompTestStore and the wording for comprehension tests;
 * the base class does the choosing.
 */
#include "training/ui/pickers/LoadCompTestStory.h"

#include "training/pickers/CompTestStore.h"

LoadCompTestStory::LoadCompTestStory(QWidget* parent, PrefStrings prefs)
    : TextPickerPanel(std::make_unique<CompTestStore>(), std::move(prefs), tr("Open Comprehension Test"),
        tr("Choose a comprehension test set, then a test."), parent)
{
    setObjectName(QStringLiteral("LoadCompTestStory"));
}
