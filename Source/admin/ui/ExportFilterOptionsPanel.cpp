/*
 * Sets the shared filter panel up for the Export filter pair under its own object name.
 */
#include "admin/ui/ExportFilterOptionsPanel.h"

ExportFilterOptionsPanel::ExportFilterOptionsPanel(QWidget* parent)
    : ViewFilterOptionsPanel(parent, FilterPair::Export)
{
    setObjectName(QStringLiteral("ExportFilterOptionsPanel"));
}

ExportFilterOptionsPanel::~ExportFilterOptionsPanel() = default;
