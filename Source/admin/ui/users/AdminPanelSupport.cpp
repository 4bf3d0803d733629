/*
 * Builds the parts from which the user dialogs are put together, and refills their lists without
 * raising signals. A dialog normally starts with the column layout, which also installs an event
 * filter that keeps wrapped texts from being cut off, then adds boxes and lists, and ends with the
 * button row. The functions keep no state of their own: what they build belongs to the parent or
 * layout they are given, and the filter belongs to its dialog.
 */
#include "admin/ui/users/AdminPanelSupport.h"

#include "admin/results/ResultsUserChoice.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

// Raises the dialog's minimum height to what its layout needs at the dialog's width whenever
// the dialog is shown or resized.
class HeightForWidthGuard final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A new width can change how texts wrap, so the height is worked out again on each resize
        // as well as on show.
        if (event->type() == QEvent::Show || event->type() == QEvent::Resize) {
            auto* dialog = static_cast<QWidget*>(watched);
            QLayout* layout = dialog->layout();
            if (layout && layout->hasHeightForWidth()) {
                const int needed = layout->totalHeightForWidth(dialog->width());
                // The minimum is lowered as well as raised: a dialog made wider wraps into fewer
                // lines and may become shorter again. Once the value matches, the resize that
                // follows from this code finds nothing left to change, which ends the recursion.
                if (dialog->minimumHeight() != needed)
                    dialog->setMinimumHeight(needed);
                if (dialog->height() < needed)
                    dialog->resize(dialog->width(), needed);
            }
        }
        // The event is only observed; returning true would keep it from the dialog.
        return false;
    }
};

} // namespace

namespace AdminPanelSupport {

void keepTallEnough(QWidget* dialog)
{
    // The dialog is the filter's parent, so the filter is deleted with it.
    dialog->installEventFilter(new HeightForWidthGuard(dialog));
}

QVBoxLayout* makeDialogLayout(QWidget* dialog)
{
    auto* layout = new QVBoxLayout(dialog);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    keepTallEnough(dialog);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(10);
    return layout;
}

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
    // Without the blocker, clearing and selecting would emit currentRowChanged and reach the
    // presenter as if the administrator had chosen a row.
    const QSignalBlocker quiet(list);
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown << list->item(i)->text();
    QStringList wanted;
    for (const std::string& name : names)
        wanted << QString::fromStdString(name);
    // Equal rows are left in place, so a refresh that changes only the selection does not rebuild
    // the list.
    if (shown != wanted) {
        list->clear();
        list->addItems(wanted);
    }
    list->setCurrentRow(selectedRow);
    // Qt keeps the current row and the selection apart, so -1 has to clear both.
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
    // The fixed height leaves the spare room to the list under the heading.
    heading->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return heading;
}

void addUserClassChooser(QBoxLayout* layout, QListWidget* users, QListWidget* classes, QWidget* parent)
{
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(8);
    grid->addWidget(makeHeading(QCoreApplication::translate("AdminPanelSupport", "Users"), parent), 0, 0);
    grid->addWidget(makeHeading(QCoreApplication::translate("AdminPanelSupport", "Classes"), parent), 0, 1);
    grid->addWidget(users, 1, 0);
    grid->addWidget(classes, 1, 1);
    layout->addLayout(grid, 1);
}

void fillUserClassChooser(QListWidget* users, QListWidget* classes, const ResultsUserChoice& choice)
{
    fillList(users, choice.userList(), choice.selectedUser());
    fillList(classes, choice.classNames(), choice.selectedClass());
}

QGroupBox* makeRadioBox(
    const QString& title, QButtonGroup* group, std::span<QRadioButton* const> radios, QWidget* parent)
{
    auto* box = new QGroupBox(title, parent);
    auto* rows = new QVBoxLayout(box);
    int id = 0;
    for (QRadioButton* radio : radios) {
        // Ids count from 0 in the order of the span: three radios get 0, 1 and 2. Callers map
        // these ids back to their choices, so reordering the radios changes their meaning.
        group->addButton(radio, id++);
        rows->addWidget(radio);
    }
    // The rows stay at the top of a box stretched beside a taller one.
    rows->addStretch(1);
    return box;
}

QLabel* makeDescription(const QString& text, QWidget* parent)
{
    auto* description = new QLabel(text, parent);
    description->setWordWrap(true);
    return description;
}

void addButtonRow(QBoxLayout* layout, const std::vector<QPushButton*>& buttons, QPushButton* leftButton)
{
    auto* row = new QHBoxLayout;
    if (leftButton) {
        row->addWidget(leftButton);
        // Push buttons in a dialog are auto-default at first and would take over Return when
        // focused.
        leftButton->setAutoDefault(false);
    }
    row->addStretch(1);
    for (QPushButton* button : buttons) {
        row->addWidget(button);
        button->setAutoDefault(false);
    }
    if (!buttons.empty()) {
        // The loop has just switched auto-default off for this button too, so it is restored here.
        // A caller that wants another default must change it after this call.
        buttons.back()->setDefault(true);
        buttons.back()->setAutoDefault(true);
    }
    layout->addLayout(row);
}

} // namespace AdminPanelSupport
