/*
 * Supplies the shared removal dialog with a CompTestStore and the wording for comprehension tests;
 * the base class does the removing.
 */
#include "training/ui/pickers/RemoveCompTestPanel.h"

#include "training/pickers/CompTestStore.h"

RemoveCompTestPanel::RemoveCompTestPanel(QWidget* parent)
    : RemoveTextPanel(std::make_unique<CompTestStore>(), tr("Remove Comprehension Tests"),
        tr("Choose a test set, then the test to remove."), parent)
{
    setObjectName(QStringLiteral("RemoveCompTestPanel"));
}
