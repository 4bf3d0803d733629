/*
 * Supplies the shared save dialog with a DrillTextStore and the wording for drill texts; the base
 * class does the naming.
 */
#include "training/ui/pickers/SaveDrillTextPanel.h"

#include "training/pickers/DrillTextStore.h"

SaveDrillTextPanel::SaveDrillTextPanel(QWidget* parent)
    : SaveTextPanel(std::make_unique<DrillTextStore>(), tr("Save Drill Text"),
        tr("Choose the set to save the text in, or make a new one, and name the text."), parent)
{
    setObjectName(QStringLiteral("SaveDrillTextPanel"));
}
