#pragma once

#include "core/sets/SetPanelOutcome.h"
#include "training/pickers/SetItemChoice.h"

class QComboBox;
class QListWidget;

/// What the pickers, save dialogs and removers of tests and drill texts share: showing the
/// sets and items of a choice, and showing an outcome's message.
namespace TextPanelSupport {

/// Fills the pop-up with the sets and the list with the items, choosing and scrolling to
/// the choice's set and row, without the widgets telling of the change.
void show(const SetItemChoice& choice, QComboBox* setMenu, QListWidget* itemList);
/// Shows a Message outcome: its own text when it has one, else the "Error" table's text.
void showMessage(const SetPanelOutcome& outcome);

} // namespace TextPanelSupport
