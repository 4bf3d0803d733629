/*
 * Sets up and fills the story table: a name column that stretches and a narrow column with a
 * ticked or empty box. setUp fixes the columns, selection mode and icon size beforehand; fill then
 * replaces the rows with those of the chooser's current set and returns their number, which the
 * dialog uses to enable Begin.
 */
#include "training/ui/selftest/StoryListTable.h"

#include "training/selftest/SelfTestChooser.h"
#include "training/ui/selftest/SelfTestImages.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QTableWidget>

void StoryListTable::setUp(QTableWidget* table)
{
    table->setColumnCount(2);
    table->setHorizontalHeaderLabels({QCoreApplication::translate("StoryListTable", "Story"),
        QCoreApplication::translate("StoryListTable", "Read")});
    table->horizontalHeader()->setSectionResizeMode(kStoryColumn, QHeaderView::Stretch);
    table->horizontalHeader()->setSectionResizeMode(kReadColumn, QHeaderView::ResizeToContents);
    table->horizontalHeader()->setSectionsClickable(false);
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setIconSize(QSize(SelfTestImages::kBoxSize, SelfTestImages::kBoxSize));
}

int StoryListTable::fill(QTableWidget* table, const SelfTestChooser* chooser)
{
    table->clearContents();
    // Without a chooser the table ends up empty and the result is 0.
    const int rows = chooser ? chooser->storyCount() : 0;
    table->setRowCount(rows);
    const QPixmap check = SelfTestImages::check();
    const QPixmap box = SelfTestImages::checkbox();
    for (int row = 0; row < rows; ++row) {
        table->setItem(row, kStoryColumn, new QTableWidgetItem(QString::fromStdString(chooser->storyName(row))));
        auto* read = new QTableWidgetItem;
        const bool taken = chooser->storyTaken(row);
        read->setIcon(taken ? check : box);
        // The cell shows only an icon, so this text is what a screen reader gets to say.
        read->setData(Qt::AccessibleTextRole,
            taken ? QCoreApplication::translate("StoryListTable", "Read")
                  : QCoreApplication::translate("StoryListTable", "Not read"));
        table->setItem(row, kReadColumn, read);
    }
    // A negative row means nothing is preselected; clearContents has already dropped the old
    // selection.
    const int selected = chooser ? chooser->preselectedRow() : -1;
    if (selected >= 0) {
        table->selectRow(selected);
        table->scrollToItem(table->item(selected, kStoryColumn));
    }
    return rows;
}
