/*
 * Pairs a menu for the source set with a field for the copy's name, both feeding
 * DuplicateSetPresenter as they change. The menu also refreshes the OK button; typing does not, so
 * an unsuitable name can only be reported once OK is pressed. The outcome of either button goes to
 * the shared performNameOutcome.
 */
#include "core/ui/sets/DuplicateSetPanel.h"

#include "core/lists/LumCat.h"
#include "core/ui/sets/SetPanelSupport.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using SetPanelSupport::toQString;

DuplicateSetPanel::DuplicateSetPanel(QWidget* parent)
    : QDialog(parent)
    , mDescriptionText(new QLabel(this))
    , mSetText(new QLabel(this))
    , mNewSetText(new QLabel(this))
    , mSetNameMenu(new QComboBox(this))
    , mNewSetNameEdit(new QLineEdit(this))
    , mOkButton(new QPushButton(tr("OK"), this))
    , mCancelButton(new QPushButton(tr("Cancel"), this))
{
    setObjectName(QStringLiteral("DuplicateSetPanel"));
    setModal(true);
    SetPanelSupport::setUpSetMenu(mSetNameMenu);
    SetPanelSupport::setUpNameField(mNewSetNameEdit, "mNewSetNameEdit");
    auto* form = new QFormLayout;
    form->addRow(mSetText, mSetNameMenu);
    form->addRow(mNewSetText, mNewSetNameEdit);
    SetPanelSupport::frameDialog(this, mDescriptionText, form, mCancelButton, mOkButton);

    // Runs when the index changes later on, but not during fillMenu, which blocks the menu's
    // signals.
    connect(mSetNameMenu, &QComboBox::currentIndexChanged, this, [this](int index) {
        mPresenter.chooseSet(index);
        mOkButton->setEnabled(mPresenter.okEnabled());
    });
    connect(mNewSetNameEdit, &QLineEdit::textChanged, this,
        [this](const QString& text) { mPresenter.typeNewName(text.toStdString()); });
    connect(mOkButton, &QPushButton::clicked, this, &DuplicateSetPanel::OKButton);
    connect(mCancelButton, &QPushButton::clicked, this, &DuplicateSetPanel::CancelButton);
}

void DuplicateSetPanel::initializeList(const LumCat& list, const std::string& kind)
{
    // The presenter comes first, because the labels, menu entries and chosen index below are all
    // read from it.
    mPresenter.initializeList(SetPanelSupport::namesOf(list), kind);
    SetPanelSupport::showTexts(this, mDescriptionText, mSetText, mPresenter.texts());
    mNewSetText->setText(toQString(mPresenter.texts().newSetText));
    SetPanelSupport::fillMenu(mSetNameMenu, mPresenter.setNames(), mPresenter.chosenIndex());
    // Leftover text from an earlier run is cleared in the presenter as well, through textChanged.
    mNewSetNameEdit->clear();
    // Set here because filling the menu did not trigger the handler that normally does it.
    mOkButton->setEnabled(mPresenter.okEnabled());
    mNewSetNameEdit->setFocus();
}

void DuplicateSetPanel::OKButton()
{
    perform(mPresenter.okButton());
}

void DuplicateSetPanel::CancelButton()
{
    perform(mPresenter.cancelButton());
}

void DuplicateSetPanel::perform(const SetPanelOutcome& outcome)
{
    // Passes the new name field, so after a message the focus goes there and not to the menu.
    SetPanelSupport::performNameOutcome(*this, *mNewSetNameEdit, outcome, canceled());
}
