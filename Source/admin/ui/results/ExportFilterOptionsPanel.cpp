/*
 * Points the inherited result filter dialog at the export filter by passing FilterPair::Export to
 * the base.
 */
#include "admin/ui/results/ExportFilterOptionsPanel.h"

ExportFilterOptionsPanel::ExportFilterOptionsPanel(QWidget* parent)
    : ViewFilterOptionsPanel(parent, FilterPair::Export)
{
    setObjectName(QStringLiteral("ExportFilterOptionsPanel"));
}

ExportFilterOptionsPanel::~ExportFilterOptionsPanel() = default;
