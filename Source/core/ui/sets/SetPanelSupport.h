#pragma once

#include "core/sets/SetPanelOutcome.h"
#include "core/sets/SetPanelTexts.h"

#include <QString>

#include <string>
#include <vector>

class LumCat;
class QComboBox;
class QDialog;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

/// What the five set dialogs share: the names of a list, filling a pop-up menu, the shape of
/// the dialog, and showing an outcome's message.
namespace SetPanelSupport {

/// The list's names, in list order.
std::vector<std::string> namesOf(const LumCat& list);
QString toQString(const std::string& text);
/// Replaces the menu's items with the names, choosing the item at index (-1: none).
void fillMenu(QComboBox* menu, const std::vector<std::string>& names, int index);
/// Readies the menu of sets ("mSetNameMenu"), wide enough for a set name.
void setUpSetMenu(QComboBox* menu);
/// Keeps the menu at least as wide as its longest item, so that no name in it is cut; for a
/// menu whose names differ only at their ends. Called again after each filling.
void showWholeNames(QComboBox* menu);
/// Readies a field where a set name is typed, wide enough for one.
void setUpNameField(QLineEdit* field, const char* objectName);
/// Shows the presenter's texts: the window title, the description and the label of the set.
void showTexts(QWidget* dialog, QLabel* description, QLabel* setText, const SetPanelTexts& texts);
/// The dialog's layout: the description above, the form's rows, then Cancel and OK (the
/// default button) at the bottom right.
void frameDialog(QWidget* dialog, QLabel* description, QFormLayout* form, QPushButton* cancel, QPushButton* ok);
/// Shows the "Error" table's text of a Message outcome (OK only).
void showMessage(const SetPanelOutcome& outcome);
/// Asks a Question outcome with Yes and No; true for Yes.
bool ask(const SetPanelOutcome& outcome);
/// Carries out the outcome of a dialog whose rule is a typed name: a message is shown and the
/// name field takes the focus with its text selected for another try; Done closes the dialog
/// (rejected when it was cancelled); anything else leaves it as it is.
void performNameOutcome(QDialog& dialog, QLineEdit& nameField, const SetPanelOutcome& outcome, bool canceled);

} // namespace SetPanelSupport
