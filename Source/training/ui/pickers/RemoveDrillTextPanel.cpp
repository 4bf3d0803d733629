/*
 * Supplies the shared removal dialog with a DrillTextStore and the wording for drill texts; the
 * base class does the removing.
 */
#include "training/ui/pickers/RemoveDrillTextPanel.h"

#include "training/pickers/DrillTextStore.h"

RemoveDrillTextPanel::RemoveDrillTextPanel(QWidget* parent)
    : RemoveTextPanel(std::make_unique<DrillTextStore>(), tr("Remove Drill Texts"),
        tr("Choose a drill text set, then the text to remove."), parent)
{
    setObjectName(QStringLiteral("RemoveDrillTextPanel"));
}
