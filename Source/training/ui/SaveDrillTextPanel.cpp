/*
 * Gives the general save-text dialog a drill text store and its wording, and adds nothing but an
 * object name.
 */
#include "training/ui/SaveDrillTextPanel.h"

#include "training/presenters/DrillTextStore.h"

SaveDrillTextPanel::SaveDrillTextPanel(QWidget* parent)
    : SaveTextPanel(std::make_unique<DrillTextStore>(), tr("Save Drill Text"),
        tr("Choose the set to save the text in, or make a new one, and name the text."), parent)
{
    setObjectName(QStringLiteral("SaveDrillTextPanel"));
}
