/*
 * Connects a name field, filled with a proposed name, to ImportSetPresenter. Edits are passed on
 * as they happen, and the buttons turn into outcomes that the shared performNameOutcome carries
 * out. initialize resets the presenter first and then copies its texts and name into the widgets.
 */
#include "core/ui/sets/ImportSetPanel.h"

#include "core/ui/sets/SetPanelSupport.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using SetPanelSupport::toQString;

ImportSetPanel::ImportSetPanel(QWidget* parent)
    : QDialog(parent)
    , mDescriptionText(new QLabel(this))
    , mSetText(new QLabel(this))
    , mSetNameEdit(new QLineEdit(this))
    , mOkButton(new QPushButton(tr("OK"), this))
    , mCancelButton(new QPushButton(tr("Cancel"), this))
{
    setObjectName(QStringLiteral("ImportSetPanel"));
    setModal(true);
    SetPanelSupport::setUpNameField(mSetNameEdit, "mSetNameEdit");
    auto* form = new QFormLayout;
    form->addRow(mSetText, mSetNameEdit);
    SetPanelSupport::frameDialog(this, mDescriptionText, form, mCancelButton, mOkButton);

    connect(mSetNameEdit, &QLineEdit::textChanged, this,
        [this](const QString& text) { mPresenter.typeName(text.toStdString()); });
    connect(mOkButton, &QPushButton::clicked, this, &ImportSetPanel::OKButton);
    connect(mCancelButton, &QPushButton::clicked, this, &ImportSetPanel::CancelButton);
}

void ImportSetPanel::initialize(const std::string& kind, const std::string& proposedName, bool isSet)
{
    mPresenter.initialize(kind, proposedName, isSet);
    SetPanelSupport::showTexts(this, mDescriptionText, mSetText, mPresenter.texts());
    // Shows the presenter's name, not the proposedName argument. If this changes the field's text,
    // textChanged sends the same name back through typeName.
    mSetNameEdit->setText(toQString(mPresenter.name()));
    mSetNameEdit->setFocus();
    // With the whole proposal selected, the first key typed replaces it, while OK keeps it as it
    // stands.
    mSetNameEdit->selectAll();
}

void ImportSetPanel::OKButton()
{
    perform(mPresenter.okButton());
}

void ImportSetPanel::CancelButton()
{
    perform(mPresenter.cancelButton());
}

void ImportSetPanel::perform(const SetPanelOutcome& outcome)
{
    // A message returns the focus to the name field with its text selected; a finished outcome
    // closes the dialog.
    SetPanelSupport::performNameOutcome(*this, *mSetNameEdit, outcome, canceled());
}
