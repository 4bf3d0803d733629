/*
 * Connects a name field and two buttons to CreateSetPresenter. Typing goes straight into the
 * presenter, a button asks it for an outcome, and perform acts on that outcome by showing a
 * message or closing the dialog. initializeName has to run before each use, since the dialog
 * object is kept between runs.
 */
#include "core/ui/sets/CreateSetPanel.h"

#include "core/ui/sets/SetPanelSupport.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CreateSetPanel::CreateSetPanel(QWidget* parent)
    : QDialog(parent)
    , mDescriptionText(new QLabel(this))
    , mSetText(new QLabel(this))
    , mSetNameEdit(new QLineEdit(this))
    , mOkButton(new QPushButton(tr("OK"), this))
    , mCancelButton(new QPushButton(tr("Cancel"), this))
{
    setObjectName(QStringLiteral("CreateSetPanel"));
    setModal(true);
    SetPanelSupport::setUpNameField(mSetNameEdit, "mSetNameEdit");
    auto* form = new QFormLayout;
    form->addRow(mSetText, mSetNameEdit);
    // Also installs the dialog's layout and makes OK the default button.
    SetPanelSupport::frameDialog(this, mDescriptionText, form, mCancelButton, mOkButton);

    connect(mSetNameEdit, &QLineEdit::textChanged, this,
        [this](const QString& text) { mPresenter.typeName(text.toStdString()); });
    connect(mOkButton, &QPushButton::clicked, this, &CreateSetPanel::OKButton);
    connect(mCancelButton, &QPushButton::clicked, this, &CreateSetPanel::CancelButton);
}

void CreateSetPanel::initializeName(const std::string& kind)
{
    mPresenter.initializeName(kind);
    SetPanelSupport::showTexts(this, mDescriptionText, mSetText, mPresenter.texts());
    // If the field still held text from the last run, this emits textChanged and the presenter
    // receives the empty name too.
    mSetNameEdit->clear();
    mSetNameEdit->setFocus();
}

void CreateSetPanel::OKButton()
{
    perform(mPresenter.okButton());
}

void CreateSetPanel::CancelButton()
{
    perform(mPresenter.cancelButton());
}

void CreateSetPanel::perform(const SetPanelOutcome& outcome)
{
    // canceled() is read after the presenter has handled the button, and decides between Rejected
    // and Accepted.
    SetPanelSupport::performNameOutcome(*this, *mSetNameEdit, outcome, canceled());
}
