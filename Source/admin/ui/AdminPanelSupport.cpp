/*
 * Builds and fills the widgets that admin panels have in common. What is created with a parent
 * belongs to that parent, so callers keep plain pointers.
 */
#include "admin/ui/AdminPanelSupport.h"

#include <QBoxLayout>
#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace AdminPanelSupport {

QListWidget* makeList(const char* objectName, QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(objectName));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setMinimumSize(180, 200);
    return list;
}

void fillList(QListWidget* list, const std::vector<std::string>& names, int selectedRow)
{
    // Refilling would otherwise emit currentRowChanged and look like a choice made by the user.
    const QSignalBlocker quiet(list);
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown << list->item(i)->text();
    QStringList wanted;
    for (const std::string& name : names)
        wanted << QString::fromStdString(name);
    // Equal texts leave the items in place, so a mere change of selection does not rebuild the
    // list.
    if (shown != wanted) {
        list->clear();
        list->addItems(wanted);
    }
    list->setCurrentRow(selectedRow);
    // A negative row means no selection.
    if (selectedRow < 0)
        list->clearSelection();
    else
        list->scrollToItem(list->item(selectedRow));
}

QLabel* makeHeading(const QString& text, QWidget* parent)
{
    auto* heading = new QLabel(text, parent);
    QFont font = heading->font();
    font.setBold(true);
    heading->setFont(font);
    heading->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return heading;
}

QLabel* makeDescription(const QString& text, QWidget* parent)
{
    auto* description = new QLabel(text, parent);
    description->setWordWrap(true);
    return description;
}

void addButtonRow(QBoxLayout* layout, const std::vector<QPushButton*>& buttons)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (QPushButton* button : buttons) {
        row->addWidget(button);
        // Buttons in a dialog are auto-default from the start; with that off, Return goes to the
        // default button even when this one has the focus.
        button->setAutoDefault(false);
    }
    // The last button passed becomes the default: OK for the pair Cancel, OK.
    if (!buttons.empty()) {
        buttons.back()->setDefault(true);
        buttons.back()->setAutoDefault(true);
    }
    layout->addLayout(row);
}

} // namespace AdminPanelSupport
