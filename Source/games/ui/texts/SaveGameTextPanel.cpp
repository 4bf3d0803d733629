/*
 * Keeps the list, the name field and the presenter in step. A chosen row goes to the presenter and
 * returns as field text, while typing goes to the presenter alone. OK and Cancel fetch an outcome
 * from it, which perform turns into a message or the end of the dialog. Prepare the panel before
 * each run.
 */
#include "games/ui/texts/SaveGameTextPanel.h"

#include "core/ui/sets/SetPanelSupport.h"
#include "games/texts/GameTextFileList.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using SetPanelSupport::toQString;

SaveGameTextPanel::SaveGameTextPanel(QWidget* parent)
    : QDialog(parent)
    , mGameTextList(new QListWidget(this))
    , mGameTextEdit(new QLineEdit(this))
    , mOkButton(new QPushButton(tr("Save"), this))
    , mCancelButton(new QPushButton(tr("Cancel"), this))
{
    setObjectName(QStringLiteral("SaveGameTextPanel"));
    setWindowTitle(tr("Save Game Text"));
    setModal(true);
    mGameTextList->setObjectName(QStringLiteral("mGameTextList"));
    mGameTextList->setSelectionMode(QAbstractItemView::SingleSelection);
    mGameTextList->setMinimumSize(320, 200);
    mGameTextEdit->setObjectName(QStringLiteral("mGameTextEdit"));
    mOkButton->setDefault(true);

    auto* form = new QFormLayout;
    form->addRow(tr("Save as:"), mGameTextEdit);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(mCancelButton);
    buttons->addWidget(mOkButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Game texts of this game (choosing one replaces it):"), this));
    layout->addWidget(mGameTextList);
    layout->addLayout(form);
    layout->addLayout(buttons);

    connect(mGameTextList, &QListWidget::currentRowChanged, this, [this](int row) {
        // Clearing and filling the list also change the current row; passing those changes on
        // would disturb the selection the presenter was just given.
        if (mFilling)
            return;
        mPresenter.selectRow(row);
        // setText emits textChanged, which the blocker holds back; the textEdited used below comes
        // from the user's typing only.
        const QSignalBlocker quiet(mGameTextEdit);
        mGameTextEdit->setText(toQString(mPresenter.fieldText()));
    });
    connect(mGameTextEdit, &QLineEdit::textEdited, this,
        [this](const QString& text) { mPresenter.typeName(text.toStdString()); });
    connect(mOkButton, &QPushButton::clicked, this, &SaveGameTextPanel::OKButton);
    connect(mCancelButton, &QPushButton::clicked, this, &SaveGameTextPanel::CancelButton);
}

void SaveGameTextPanel::initializeWithGameNumber(std::int32_t game, const std::optional<std::string>& name)
{
    const GameTextFileList list(static_cast<std::uint32_t>(game));
    // Comes first, since the names, the row and the field text below are all read back from the
    // presenter.
    mPresenter.initialize(SetPanelSupport::namesOf(list.list()), name);
    mFilling = true;
    mGameTextList->clear();
    for (const std::string& n : mPresenter.names())
        mGameTextList->addItem(toQString(n));
    mGameTextList->setCurrentRow(mPresenter.selectedRow());
    // Row -1 means no listed text is chosen; there is then no item to scroll to.
    if (mPresenter.selectedRow() < 0)
        mGameTextList->clearSelection();
    else
        mGameTextList->scrollToItem(mGameTextList->item(mPresenter.selectedRow()));
    mFilling = false;
    mGameTextEdit->setText(toQString(mPresenter.fieldText()));
    mGameTextEdit->setFocus();
    // With the whole name selected, the first key typed replaces it.
    mGameTextEdit->selectAll();
}

void SaveGameTextPanel::OKButton()
{
    // Hands over the field as it stands, because text placed there by setText never reached the
    // presenter through textEdited.
    mPresenter.typeName(mGameTextEdit->text().toStdString());
    perform(mPresenter.okButton());
}

void SaveGameTextPanel::CancelButton()
{
    perform(mPresenter.cancelButton());
}

// A message leaves the dialog open for another try. Done closes it with a code taken from the
// presenter's result, since result() here hides QDialog's own.
void SaveGameTextPanel::perform(const SetPanelOutcome& outcome)
{
    if (outcome.kind == SetPanelOutcome::Kind::Message) {
        SetPanelSupport::showMessage(outcome);
        return;
    }
    if (outcome.kind == SetPanelOutcome::Kind::Done)
        done(result() ? QDialog::Accepted : QDialog::Rejected);
}
