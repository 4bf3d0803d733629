/*
 * Lets the user pick a name from a menu and passes the choice to DeleteSetPresenter, which also
 * decides whether OK is enabled. A button press yields an outcome that perform works through,
 * asking a question where needed and handing the answer back, until the dialog closes or waits for
 * the user again.
 */
#include "core/ui/sets/DeleteSetPanel.h"

#include "core/lists/LumCat.h"
#include "core/ui/sets/SetPanelSupport.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

DeleteSetPanel::DeleteSetPanel(QWidget* parent)
    : QDialog(parent)
    , mDescriptionText(new QLabel(this))
    , mSetText(new QLabel(this))
    , mSetNameMenu(new QComboBox(this))
    , mOkButton(new QPushButton(tr("OK"), this))
    , mCancelButton(new QPushButton(tr("Cancel"), this))
{
    setObjectName(QStringLiteral("DeleteSetPanel"));
    setModal(true);
    SetPanelSupport::setUpSetMenu(mSetNameMenu);
    auto* form = new QFormLayout;
    form->addRow(mSetText, mSetNameMenu);
    SetPanelSupport::frameDialog(this, mDescriptionText, form, mCancelButton, mOkButton);

    connect(mSetNameMenu, &QComboBox::currentIndexChanged, this, [this](int index) {
        mPresenter.chooseSet(index);
        mOkButton->setEnabled(mPresenter.okEnabled());
    });
    connect(mOkButton, &QPushButton::clicked, this, &DeleteSetPanel::OKButton);
    connect(mCancelButton, &QPushButton::clicked, this, &DeleteSetPanel::CancelButton);
}

void DeleteSetPanel::initializeList(const LumCat& list, const std::string& kind, bool isSet)
{
    mPresenter.initializeList(SetPanelSupport::namesOf(list), kind, isSet);
    SetPanelSupport::showTexts(this, mDescriptionText, mSetText, mPresenter.texts());
    // fillMenu blocks the menu's signals, so the index handler does not run and the OK button has
    // to be updated separately below.
    SetPanelSupport::fillMenu(mSetNameMenu, mPresenter.setNames(), mPresenter.chosenIndex());
    mOkButton->setEnabled(mPresenter.okEnabled());
    mSetNameMenu->setFocus();
}

void DeleteSetPanel::OKButton()
{
    perform(mPresenter.okButton());
}

void DeleteSetPanel::CancelButton()
{
    perform(mPresenter.cancelButton());
}

// The outcome is taken by value because an answered question replaces it with the next one.
void DeleteSetPanel::perform(SetPanelOutcome outcome)
{
    // Each question leads to another pass. For example, a Question whose answer yields Done asks
    // once, then closes the dialog on the second pass.
    for (;;) {
        switch (outcome.kind) {
        case SetPanelOutcome::Kind::Message:
            SetPanelSupport::showMessage(outcome);
            return;
        case SetPanelOutcome::Kind::Question:
            outcome = mPresenter.answer(SetPanelSupport::ask(outcome));
            continue;
        case SetPanelOutcome::Kind::Done:
            // Calls done() directly because reject() is overridden to act as Cancel and would lead
            // back into this method.
            done(canceled() ? QDialog::Rejected : QDialog::Accepted);
            return;
        default:
            return;
        }
    }
}
