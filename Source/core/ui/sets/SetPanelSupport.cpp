/*
 * Holds what the set dialogs share: building their common frame, copying names and texts into
 * widgets, and carrying out presenter outcomes. The functions keep no state and work on the
 * widgets they are given. A dialog sets up its fields and frame once when it is built, then calls
 * showTexts and, if it has a menu, fillMenu before each run.
 */
#include "core/ui/sets/SetPanelSupport.h"

#include "core/lists/LumCat.h"
#include "core/messages/LumAlert.h"

#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace SetPanelSupport {

// Copies the names in list order, so a position in the result equals the index in the list.
std::vector<std::string> namesOf(const LumCat& list)
{
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(list.count()));
    for (int i = 0; i < list.count(); ++i)
        names.push_back(list.getStringAtIndex(i));
    return names;
}

QString toQString(const std::string& text)
{
    return QString::fromStdString(text);
}

void fillMenu(QComboBox* menu, const std::vector<std::string>& names, int index)
{
    // Without the blocker, clear and the first addItem would emit currentIndexChanged and the
    // dialogs would report choices nobody made. Callers must therefore refresh their OK button
    // themselves.
    const QSignalBlocker quiet(menu); // filling is not the user choosing
    menu->clear();
    for (const std::string& name : names)
        menu->addItem(toQString(name));
    // Set explicitly because adding to an empty menu selects the first item; an index of -1 leaves
    // nothing selected.
    menu->setCurrentIndex(index);
}

void setUpSetMenu(QComboBox* menu)
{
    menu->setObjectName(QStringLiteral("mSetNameMenu"));
    // The width follows the 24 characters below and not the longest name, so a long name cannot
    // stretch the dialog.
    menu->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    menu->setMinimumContentsLength(24);
}

void showWholeNames(QComboBox* menu)
{
    // The hint follows the items; the least width a layout may give the menu does not by
    // itself once the menu has been shown.
    menu->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    menu->setMinimumWidth(0);
    // This is a fixed copy of the current hint, so call the function again after the items change.
    menu->setMinimumWidth(menu->sizeHint().width());
}

void setUpNameField(QLineEdit* field, const char* objectName)
{
    field->setObjectName(QLatin1String(objectName));
    field->setMinimumWidth(260);
}

void showTexts(QWidget* dialog, QLabel* description, QLabel* setText, const SetPanelTexts& texts)
{
    dialog->setWindowTitle(toQString(texts.title));
    description->setText(toQString(texts.description));
    setText->setText(toQString(texts.setText));
}

// Puts the description on top, the form below it and the buttons at the lower right, Cancel before
// OK. The dialog must not have a layout yet, since a widget takes only one.
void frameDialog(QWidget* dialog, QLabel* description, QFormLayout* form, QPushButton* cancel, QPushButton* ok)
{
    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(10);
    description->setWordWrap(true);
    description->setMinimumWidth(380);
    layout->addWidget(description);
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    layout->addLayout(form);
    layout->addSpacing(4);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(ok);
    // Enter presses OK. Cancel gives up autoDefault, which dialog buttons have by default, so that
    // focusing it does not make it the default button.
    ok->setDefault(true);
    ok->setAutoDefault(true);
    cancel->setAutoDefault(false);
    layout->addLayout(buttons);
    // The dialog can grow but not shrink below what its contents need.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
}

void showMessage(const SetPanelOutcome& outcome)
{
    LumAlert::errorMessage(outcome.key, 0, outcome.severity, outcome.values);
}

bool ask(const SetPanelOutcome& outcome)
{
    // Only the answer 1 counts as yes; anything else gives false.
    return LumAlert::question(outcome.text, 1) == 1;
}

// Shared by the dialogs that ask for a name. A Message keeps the dialog open and selects the name
// for retyping, Done closes it with the result chosen by canceled, and other kinds change nothing.
void performNameOutcome(QDialog& dialog, QLineEdit& nameField, const SetPanelOutcome& outcome, bool canceled)
{
    switch (outcome.kind) {
    case SetPanelOutcome::Kind::Message:
        showMessage(outcome);
        nameField.setFocus();
        nameField.selectAll();
        return;
    case SetPanelOutcome::Kind::Done:
        dialog.done(canceled ? QDialog::Rejected : QDialog::Accepted);
        return;
    default:
        return;
    }
}

} // namespace SetPanelSupport
