/*
 * Rebuilds a drill list with one item per drill in the chooser's order, so that a list row is also
 * the chooser's row.
 */
#include "training/ui/DrillChooserSupport.h"

#include <QListWidget>

namespace drillui {

void fillDrillTable(QListWidget* table, const DrillChooser& chooser)
{
    table->clear();
    for (int row = 0; row < chooser.drillCount(); ++row)
        table->addItem(QString::fromStdString(chooser.drillName(row)));
    if (chooser.offered() >= 0) {
        table->setCurrentRow(chooser.offered());
        table->scrollToItem(table->currentItem());
    }
}

} // namespace drillui
