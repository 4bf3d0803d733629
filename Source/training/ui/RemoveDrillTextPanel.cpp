/*
 * Gives the general remove-text dialog a drill text store and its wording, and adds nothing but an
 * object name.
 */
#include "training/ui/RemoveDrillTextPanel.h"

#include "training/presenters/DrillTextStore.h"

RemoveDrillTextPanel::RemoveDrillTextPanel(QWidget* parent)
    : RemoveTextPanel(std::make_unique<DrillTextStore>(), tr("Remove Drill Texts"),
        tr("Choose a drill text set, then the text to remove."), parent)
{
    setObjectName(QStringLiteral("RemoveDrillTextPanel"));
}
