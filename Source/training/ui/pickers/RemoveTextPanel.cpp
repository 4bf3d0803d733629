/*
 * Passes the user's set, row and button choices to a presenter and shows what it answers. Remove
 * yields an outcome that perform() acts on, and refresh() then redraws both lists from the
 * presenter's choice. The widgets hold no state of their own that decides a removal.
 */
#include "training/ui/pickers/RemoveTextPanel.h"

#include "core/ui/sets/SetPanelSupport.h"
#include "training/ui/pickers/TextPanelSupport.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

// The presenter is built on *mStore, so mStore must stay declared before mPresenter.
RemoveTextPanel::RemoveTextPanel(
    std::unique_ptr<TextStore> store, const QString& title, const QString& description, QWidget* parent)
    : QDialog(parent)
    , mStore(std::move(store))
    , mPresenter(*mStore)
    , mDescription(new QLabel(description, this))
    , mSetMenu(new QComboBox(this))
    , mItemList(new QListWidget(this))
    , mRemoveButton(new QPushButton(tr("Remove"), this))
    , mDoneButton(new QPushButton(tr("Done"), this))
{
    setModal(true);
    setWindowTitle(title);
    mSetMenu->setObjectName(QStringLiteral("mSetMenu"));
    mItemList->setObjectName(QStringLiteral("mItemList"));
    mItemList->setMinimumSize(320, 220);
    auto* form = new QFormLayout;
    form->addRow(tr("Set:"), mSetMenu);
    form->addRow(mItemList);
    SetPanelSupport::frameDialog(this, mDescription, form, mRemoveButton, mDoneButton);

    connect(mSetMenu, &QComboBox::currentIndexChanged, this, &RemoveTextPanel::setMenuChosen);
    connect(mItemList, &QListWidget::currentRowChanged, this, [this](int row) { mPresenter.selectRow(row); });
    connect(mRemoveButton, &QPushButton::clicked, this, &RemoveTextPanel::RemoveButton);
    connect(mDoneButton, &QPushButton::clicked, this, &RemoveTextPanel::DoneButton);
}

void RemoveTextPanel::initialize()
{
    mPresenter.initialize();
    refresh();
}

void RemoveTextPanel::setMenuChosen(int index)
{
    // The presenter must change sets first, because refresh() shows whatever choice it holds.
    mPresenter.chooseSet(index);
    refresh();
}

void RemoveTextPanel::RemoveButton()
{
    perform(mPresenter.removeButton());
}

void RemoveTextPanel::DoneButton()
{
    // Closing the window or pressing Escape also comes here through reject(), so the dialog ends
    // as Accepted either way.
    done(QDialog::Accepted);
}

void RemoveTextPanel::perform(const SetPanelOutcome& outcome)
{
    switch (outcome.kind) {
    case SetPanelOutcome::Kind::Message:
        TextPanelSupport::showMessage(outcome);
        return;
    case SetPanelOutcome::Kind::Question:
        // An answer can lead to another outcome, such as a message, so it is performed in turn.
        // The refresh follows whatever the answer was.
        perform(mPresenter.answer(SetPanelSupport::ask(outcome)));
        refresh();
        return;
    default:
        return;
    }
}

void RemoveTextPanel::refresh()
{
    TextPanelSupport::show(mPresenter.choice(), mSetMenu, mItemList);
    mRemoveButton->setEnabled(mPresenter.removeEnabled());
}
