/*
 * Asks for the name of a drill in a modal dialog that holds no naming rules itself: typed text
 * goes to the presenter, and SetPanelSupport carries out the presenter's outcome for either
 * button. Each run starts with initializeName, which hands over the proposal and the list the name
 * is judged against. The result is read back through the presenter afterwards.
 */
#include "training/ui/editors/NewDrillNamePanel.h"

#include "core/ui/sets/SetPanelSupport.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

NewDrillNamePanel::NewDrillNamePanel(QWidget* parent)
    : QDialog(parent)
    , mSetNameEdit(new QLineEdit(this))
    , mOkButton(new QPushButton(tr("OK"), this))
    , mCancelButton(new QPushButton(tr("Cancel"), this))
{
    setObjectName(QStringLiteral("NewDrillNamePanel"));
    setWindowTitle(tr("Drill Name"));
    setModal(true);
    mSetNameEdit->setObjectName(QStringLiteral("mSetNameEdit"));
    mSetNameEdit->setMinimumWidth(300);
    auto* form = new QFormLayout;
    form->addRow(tr("Drill name:"), mSetNameEdit);
    SetPanelSupport::frameDialog(this,
        new QLabel(tr("Enter a name for the drill. It must differ from every other drill of the set."), this), form,
        mCancelButton, mOkButton);

    connect(mSetNameEdit, &QLineEdit::textChanged, this,
        [this](const QString& text) { mPresenter.typeName(text.toStdString()); });
    connect(mOkButton, &QPushButton::clicked, this, &NewDrillNamePanel::OKButton);
    connect(mCancelButton, &QPushButton::clicked, this, &NewDrillNamePanel::CancelButton);
}

void NewDrillNamePanel::initializeName(const std::string& proposed, const DrillSessionFilesList* list)
{
    // The presenter gets the proposal directly because setText sends textChanged only when the
    // text changes; a second run with the same proposal would tell it nothing.
    mPresenter.initializeName(proposed, list);
    mSetNameEdit->setText(SetPanelSupport::toQString(proposed));
    // Selected whole, so the first key typed replaces the proposal.
    mSetNameEdit->selectAll();
    mSetNameEdit->setFocus();
}

void NewDrillNamePanel::OKButton()
{
    SetPanelSupport::performNameOutcome(*this, *mSetNameEdit, mPresenter.okButton(), canceled());
}

void NewDrillNamePanel::CancelButton()
{
    SetPanelSupport::performNameOutcome(*this, *mSetNameEdit, mPresenter.cancelButton(), canceled());
}
