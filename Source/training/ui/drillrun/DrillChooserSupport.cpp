/*
 * Shared building blocks for drill chooser dialogs: they prepare and fill the drill list, make the
 * buttons and arrange the widgets. The functions keep no state and connect no signals, so each
 * dialog wires its own slots. The button box from makeChooserButtons is meant to be handed on to
 * layOutSetChooser.
 */
#include "training/ui/drillrun/DrillChooserSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace drillui {

void fillDrillTable(QListWidget* table, const DrillChooser& chooser)
{
    table->clear();
    for (int row = 0; row < chooser.drillCount(); ++row)
        table->addItem(QString::fromStdString(chooser.drillName(row)));
    // A negative row means no drill is offered, and the selection is left alone.
    if (chooser.offered() >= 0) {
        table->setCurrentRow(chooser.offered());
        table->scrollToItem(table->currentItem());
    }
}

void setUpDrillTable(QListWidget* table, const char* objectName)
{
    table->setObjectName(QLatin1String(objectName));
    table->setMinimumSize(320, 220);
}

ChooserButtons makeChooserButtons(QDialog* dialog)
{
    // The dialog is the parent and deletes the box with its buttons, so the returned pointers last
    // no longer than the dialog.
    auto* box = new QDialogButtonBox(dialog);
    QPushButton* begin = box->addButton(QDialog::tr("Begin"), QDialogButtonBox::AcceptRole);
    begin->setObjectName(QStringLiteral("BeginButton"));
    begin->setDefault(true);
    QPushButton* done = box->addButton(QDialog::tr("Done"), QDialogButtonBox::RejectRole);
    done->setObjectName(QStringLiteral("DoneButton"));
    return {box, begin, done};
}

void layOutSetChooser(QDialog* dialog, const QString& setLabel, QComboBox* setMenu, QListWidget* table,
    QCheckBox* clipboardCheck, QDialogButtonBox* buttons)
{
    auto* form = new QFormLayout;
    form->addRow(setLabel, setMenu);
    // Installs itself as the dialog's top layout, so the dialog must not have one yet.
    auto* layout = new QVBoxLayout(dialog);
    layout->addLayout(form);
    layout->addWidget(table);
    layout->addWidget(clipboardCheck);
    layout->addWidget(buttons);
}

} // namespace drillui
