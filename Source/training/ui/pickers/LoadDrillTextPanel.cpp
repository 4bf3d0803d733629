/*
 * Supplies the shared picker dialog with a DrillTextStore and the wording for drill texts; the
 * base class does the choosing.
 */
#include "training/ui/pickers/LoadDrillTextPanel.h"

#include "training/pickers/DrillTextStore.h"

LoadDrillTextPanel::LoadDrillTextPanel(QWidget* parent, PrefStrings prefs)
    : TextPickerPanel(std::make_unique<DrillTextStore>(), std::move(prefs), tr("Open Drill Text"),
        tr("Choose a drill text set, then a text."), parent)
{
    setObjectName(QStringLiteral("LoadDrillTextPanel"));
}
