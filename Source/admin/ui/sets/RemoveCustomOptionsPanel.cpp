/*
 * Shows the options of a chosen custom option set and removes the selected one after a question.
 * The presenter keeps the chosen set and row; the widgets report changes to it and are refilled
 * from it by loadOptions. Removal takes two steps: RemoveButton asks the presenter for a question,
 * and the user's answer goes back to it. initialize must run before the dialog is shown, or the
 * menu and list stay empty.
 */
#include "admin/ui/sets/RemoveCustomOptionsPanel.h"

#include "admin/ui/users/AdminPanelSupport.h"
#include "core/ui/sets/SetPanelSupport.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// The layout is given this dialog as its parent, so it becomes the dialog's own layout, and the
// set row is nested in it as a form.
RemoveCustomOptionsPanel::RemoveCustomOptionsPanel(const CustomOptionsFiles& files, QWidget* parent)
    : QDialog(parent)
    , mPresenter(files)
    , mDescriptionText(AdminPanelSupport::makeDescription(
          tr("Choose a set and the option to remove from it. The built-in sets cannot be changed."), this))
    , mOptionsSetMenu(new QComboBox(this))
    , mOptionsView(AdminPanelSupport::makeList("mOptionsView", this))
    , mRemoveOptionsButton(new QPushButton(tr("Remove"), this))
    , mDoneButton(new QPushButton(tr("Done"), this))
{
    setObjectName(QStringLiteral("RemoveCustomOptionsPanel"));
    setWindowTitle(tr("Remove Custom Options"));
    setModal(true);
    mOptionsSetMenu->setObjectName(QStringLiteral("mOptionsSetMenu"));
    mRemoveOptionsButton->setObjectName(QStringLiteral("mRemoveOptionsButton"));
    mDoneButton->setObjectName(QStringLiteral("mDoneButton"));
    mOptionsView->setMinimumSize(340, 220);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(10);
    layout->addWidget(mDescriptionText);
    auto* form = new QFormLayout;
    form->addRow(tr("Set:"), mOptionsSetMenu);
    layout->addLayout(form);
    layout->addWidget(AdminPanelSupport::makeHeading(tr("Options"), this));
    layout->addWidget(mOptionsView, 1);
    AdminPanelSupport::addButtonRow(layout, {mRemoveOptionsButton, mDoneButton});
    AdminPanelSupport::keepTallEnough(this);

    connect(mOptionsSetMenu, &QComboBox::activated, this, &RemoveCustomOptionsPanel::OptionsSetMenu);
    // The row goes straight to the presenter, so RemoveButton needs no row passed to it. The list
    // sends -1 when no row is current.
    connect(mOptionsView, &QListWidget::currentRowChanged, this, [this](int row) { mPresenter.selectRow(row); });
    connect(mRemoveOptionsButton, &QPushButton::clicked, this, &RemoveCustomOptionsPanel::RemoveButton);
    connect(mDoneButton, &QPushButton::clicked, this, &RemoveCustomOptionsPanel::DoneButton);
}

RemoveCustomOptionsPanel::~RemoveCustomOptionsPanel() = default;

void RemoveCustomOptionsPanel::initialize(const std::string& lastSet, const std::string& lastOption)
{
    mPresenter.initialize(lastSet, lastOption);
    loadOptions();
}

// The set menu, the list and the Remove button are refreshed together, so that the button's state
// fits the set on show, such as a built-in one.
void RemoveCustomOptionsPanel::loadOptions()
{
    SetPanelSupport::fillMenu(mOptionsSetMenu, mPresenter.sets(), mPresenter.chosenSet());
    AdminPanelSupport::fillList(mOptionsView, mPresenter.options(), mPresenter.selectedRow());
    mRemoveOptionsButton->setEnabled(mPresenter.removeEnabled());
}

void RemoveCustomOptionsPanel::OptionsSetMenu(int index)
{
    mPresenter.OptionsSetMenu(index);
    loadOptions();
}

// A message ends the attempt with the list unchanged, and any other outcome that is not a question
// ends it silently. After a question the list is reloaded whatever the answer was, since the
// presenter decides what the answer does.
void RemoveCustomOptionsPanel::RemoveButton()
{
    const SetPanelOutcome outcome = mPresenter.RemoveButton();
    if (outcome.kind == SetPanelOutcome::Kind::Message)
        SetPanelSupport::showMessage(outcome);
    if (outcome.kind != SetPanelOutcome::Kind::Question)
        return;
    mPresenter.answer(SetPanelSupport::ask(outcome));
    loadOptions();
}

// There is nothing left to apply here: each removal was settled when its question was answered,
// and the caller does not read the dialog's return value.
void RemoveCustomOptionsPanel::DoneButton()
{
    accept();
}
