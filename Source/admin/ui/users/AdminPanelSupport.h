#pragma once

#include <QString>

#include <span>
#include <string>
#include <vector>

class QBoxLayout;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class QWidget;
class ResultsUserChoice;

/// What the administrator's user dialogs share: their one-column lists of names, their
/// headings, the chooser of a user or a class, boxes of radio buttons and the row of buttons at
/// the bottom.
namespace AdminPanelSupport {

/// A list of names, one selectable row at a time.
QListWidget* makeList(const char* objectName, QWidget* parent);
/// Replaces the list's rows with the names and selects the row (-1: none), without the
/// change being taken for the user's choice.
void fillList(QListWidget* list, const std::vector<std::string>& names, int selectedRow);
/// A bold heading over a list.
QLabel* makeHeading(const QString& text, QWidget* parent);
/// The list of users beside the list of classes, each under its heading; the two take the
/// layout's spare height.
void addUserClassChooser(QBoxLayout* layout, QListWidget* users, QListWidget* classes, QWidget* parent);
/// Shows the users and classes of the choice in the chooser's lists, with their selections.
void fillUserClassChooser(QListWidget* users, QListWidget* classes, const ResultsUserChoice& choice);
/// A titled box of radio buttons one under the other, each in the group with its row as its id.
QGroupBox* makeRadioBox(
    const QString& title, QButtonGroup* group, std::span<QRadioButton* const> radios, QWidget* parent);
/// A text of several lines that wraps.
QLabel* makeDescription(const QString& text, QWidget* parent);
/// Keeps the dialog at least as tall as its rows need at its width: wrapped texts need more
/// height the narrower the dialog is, which a layout's minimum size does not foresee.
void keepTallEnough(QWidget* dialog);
/// The dialog's column of rows, with the margins and spacing of the administrator's dialogs;
/// the dialog is never smaller than its rows need, wrapped texts included (keepTallEnough).
QVBoxLayout* makeDialogLayout(QWidget* dialog);
/// The buttons at the bottom right, the last one the default (Return presses it); a button
/// given as leftButton stands at the left end of the row and is never the default.
void addButtonRow(QBoxLayout* layout, const std::vector<QPushButton*>& buttons, QPushButton* leftButton = nullptr);

} // namespace AdminPanelSupport
