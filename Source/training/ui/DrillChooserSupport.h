#pragma once

#include "training/drillrun/DrillChooser.h"

class QListWidget;

namespace drillui {

/// Fills a chooser's drill table from the set shown and selects the drill offered first.
void fillDrillTable(QListWidget* table, const DrillChooser& chooser);

} // namespace drillui
