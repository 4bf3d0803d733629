/*
 * Copies a presenter's choice into the widgets and picks the way to show a message. Data flows one
 * way here, from choice to widgets.
 */
#include "training/ui/pickers/TextPanelSupport.h"

#include "core/messages/LumAlert.h"
#include "core/ui/sets/SetPanelSupport.h"

#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>

namespace TextPanelSupport {

void show(const SetItemChoice& choice, QComboBox* setMenu, QListWidget* itemList)
{
    SetPanelSupport::fillMenu(setMenu, choice.sets(), choice.chosenSet());
    // clear() and setCurrentRow() would otherwise emit currentRowChanged, and the panels would
    // pass those passing rows to their presenters as the user's selections.
    const QSignalBlocker blocker(itemList);
    itemList->clear();
    for (const TextItem& item : choice.items())
        itemList->addItem(SetPanelSupport::toQString(item.name));
    // A negative row means no selection, so the list is left without a current row.
    if (choice.selectedRow() >= 0) {
        itemList->setCurrentRow(choice.selectedRow());
        itemList->scrollToItem(itemList->item(choice.selectedRow()));
    }
}

void showMessage(const SetPanelOutcome& outcome)
{
    if (outcome.text.empty())
        SetPanelSupport::showMessage(outcome);
    else
        LumAlert::message(outcome.text, 0, outcome.severity);
}

} // namespace TextPanelSupport
