/*
 * Collects a set and a name for a text, with a presenter deciding whether they will do. Edits and
 * selections go to the presenter as they happen, and the buttons return outcomes that perform()
 * turns into a message, a question or the end of the dialog. refresh() carries the presenter's
 * state back to the widgets. The dialog must be prepared with initializeSetName() before it is
 * run, as runWithSetName() does.
 */
#include "training/ui/pickers/SaveTextPanel.h"

#include "core/ui/sets/SetPanelSupport.h"
#include "training/ui/pickers/LumPanels.h"
#include "training/ui/pickers/TextPanelSupport.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

using SetPanelSupport::toQString;

// The presenter is built on *mStore, so mStore must stay declared before mPresenter.
SaveTextPanel::SaveTextPanel(
    std::unique_ptr<TextStore> store, const QString& title, const QString& description, QWidget* parent)
    : QDialog(parent)
    , mStore(std::move(store))
    , mPresenter(*mStore)
    , mDescription(new QLabel(description, this))
    , mSetMenu(new QComboBox(this))
    , mItemList(new QListWidget(this))
    , mNameEdit(new QLineEdit(this))
    , mNewSetButton(new QPushButton(tr("New Set..."), this))
    , mOKButton(new QPushButton(tr("Save"), this))
    , mCancelButton(new QPushButton(tr("Cancel"), this))
{
    setModal(true);
    setWindowTitle(title);
    mSetMenu->setObjectName(QStringLiteral("mSetMenu"));
    mItemList->setObjectName(QStringLiteral("mItemList"));
    mNameEdit->setObjectName(QStringLiteral("mNameEdit"));
    mItemList->setMinimumSize(320, 200);
    auto* form = new QFormLayout;
    form->addRow(tr("Set:"), mSetMenu);
    form->addRow(QString(), mNewSetButton);
    form->addRow(mItemList);
    form->addRow(tr("Name:"), mNameEdit);
    SetPanelSupport::frameDialog(this, mDescription, form, mCancelButton, mOKButton);

    connect(mSetMenu, &QComboBox::currentIndexChanged, this, &SaveTextPanel::setMenuChosen);
    connect(mItemList, &QListWidget::currentRowChanged, this, [this](int row) { mPresenter.selectRow(row); });
    // The presenter hears of each edit at once, so okButton() needs no name passed to it.
    connect(mNameEdit, &QLineEdit::textChanged, this,
        [this](const QString& text) { mPresenter.typeName(text.toStdString()); });
    connect(mNewSetButton, &QPushButton::clicked, this, &SaveTextPanel::CreateNewSetButton);
    connect(mOKButton, &QPushButton::clicked, this, &SaveTextPanel::OKButton);
    connect(mCancelButton, &QPushButton::clicked, this, &SaveTextPanel::CancelButton);
}

void SaveTextPanel::initializeSetName(
    const std::optional<std::string>& setName, const std::optional<std::string>& textName)
{
    mPresenter.initializeSetName(setName, textName);
    refresh();
}

bool SaveTextPanel::runWithSetName(
    const std::optional<std::string>& setName, const std::optional<std::string>& textName)
{
    initializeSetName(setName, textName);
    exec();
    hide();
    // This is the presenter's result, which hides QDialog::result(); the dialog code that exec()
    // returns is not used.
    return result();
}

void SaveTextPanel::setMenuChosen(int index)
{
    mPresenter.chooseSet(index);
    refresh();
}

void SaveTextPanel::OKButton()
{
    perform(mPresenter.okButton());
}

void SaveTextPanel::CancelButton()
{
    // Escape and the window's close box also arrive here through reject(), so the presenter hears
    // of each cancel before the dialog closes.
    perform(mPresenter.cancelButton());
}

void SaveTextPanel::CreateNewSetButton()
{
    // The same store serves both dialogs, so the new set is of the kind this dialog saves to. The
    // dialog is then prepared afresh on that set, with no text name given.
    const std::optional<std::string> created = LumPanels::instance().createNewSet(*mStore);
    if (created) // after Cancel the dialog stays as it was
        initializeSetName(created, std::nullopt);
}

void SaveTextPanel::perform(const SetPanelOutcome& outcome)
{
    switch (outcome.kind) {
    case SetPanelOutcome::Kind::Message:
        TextPanelSupport::showMessage(outcome);
        // The dialog stays open after a message, with the cursor where the name can be corrected.
        mNameEdit->setFocus();
        return;
    case SetPanelOutcome::Kind::Question:
        // The answer's outcome is performed in turn: it may close the dialog, show a message or
        // ask again.
        perform(mPresenter.answer(SetPanelSupport::ask(outcome)));
        return;
    case SetPanelOutcome::Kind::Done:
        // Both OK and Cancel can end here; the presenter's result tells them apart.
        done(mPresenter.result() ? QDialog::Accepted : QDialog::Rejected);
        return;
    default:
        return;
    }
}

void SaveTextPanel::refresh()
{
    TextPanelSupport::show(mPresenter.choice(), mSetMenu, mItemList);
    // Without the blocker, setText() would emit textChanged and send the presenter's own name back
    // to it through typeName().
    const QSignalBlocker quiet(mNameEdit);
    mNameEdit->setText(toQString(mPresenter.name()));
}
