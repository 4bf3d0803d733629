/*
 * Supplies the shared save dialog with a CompTestStore and the wording for comprehension tests;
 * the base class does the naming.
 */
#include "training/ui/pickers/SaveCompTestPanel.h"

#include "training/pickers/CompTestStore.h"

SaveCompTestPanel::SaveCompTestPanel(QWidget* parent)
    : SaveTextPanel(std::make_unique<CompTestStore>(), tr("Save Comprehension Test"),
        tr("Choose the set to save the test in, or make a new one, and name the test."), parent)
{
    setObjectName(QStringLiteral("SaveCompTestPanel"));
}
