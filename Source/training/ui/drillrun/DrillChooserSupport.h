#pragma once

#include "training/drillrun/DrillChooser.h"

class QCheckBox;
class QComboBox;
class QDialog;
class QDialogButtonBox;
class QListWidget;
class QPushButton;
class QString;

namespace drillui {

/// Fills a chooser's drill table from the set shown and selects the drill offered first.
void fillDrillTable(QListWidget* table, const DrillChooser& chooser);

/// Readies a chooser's drill table: its name and room for a screenful of drills.
void setUpDrillTable(QListWidget* table, const char* objectName);

/// The buttons of a drill chooser: Begin (the default) and Done.
struct ChooserButtons {
    QDialogButtonBox* box;
    QPushButton* begin;
    QPushButton* done;
};
ChooserButtons makeChooserButtons(QDialog* dialog);

/// The layout of a chooser that offers a set: the set menu under its label, the drill table,
/// the clipboard switch and the buttons.
void layOutSetChooser(QDialog* dialog, const QString& setLabel, QComboBox* setMenu, QListWidget* table,
    QCheckBox* clipboardCheck, QDialogButtonBox* buttons);

} // namespace drillui
