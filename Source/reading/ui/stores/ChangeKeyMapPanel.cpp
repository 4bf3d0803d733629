/*
 * Connects the widgets of one key-binding dialog to a presenter that holds the edited state. User
 * changes in the check boxes and the key list go to the presenter, and showState then copies its
 * answer back to the error label and the OK button. A run starts with initializeWithIndex, which
 * loads one function into presenter and widgets, and ends in accept or reject. Whether OK closes
 * the dialog depends on the outcome the presenter returns.
 */
#include "reading/ui/stores/ChangeKeyMapPanel.h"

#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "reading/stores/ChangeKeyMapPresenter.h"
#include "reading/stores/KeyMapping.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

ChangeKeyMapPanel::ChangeKeyMapPanel(KeyMapping& map, QWidget* parent)
    : QDialog(parent)
    , mPresenter(std::make_unique<ChangeKeyMapPresenter>(map))
    , mFunctionName(new QLineEdit(this))
    , mShiftButton(new QCheckBox(tr("Shift"), this))
    , mControlButton(new QCheckBox(tr("Control"), this))
    , mKeysView(new QListWidget(this))
    , mErrorMessageTxt(new QLabel(this))
    , mCancelButton(new QPushButton(tr("Cancel"), this))
    , mOkButton(new QPushButton(tr("OK"), this))
{
    setObjectName(QStringLiteral("ChangeKeyMapPanel"));
    setWindowTitle(tr("Change Key"));
    setModal(true);
    mFunctionName->setReadOnly(true);
    mFunctionName->setMinimumWidth(280);
    // Row i of the list is key index i of KeyMapping, so row numbers go to and from the presenter
    // untranslated. Sorting or filtering the list would break that match.
    for (int i = 0; i < KeyMapping::kKeyNameCount; ++i)
        mKeysView->addItem(QString::fromUtf8(KeyMapping::descriptionByIndex(i)));
    mKeysView->setSelectionMode(QAbstractItemView::SingleSelection);
    mKeysView->setMinimumHeight(200);
    mErrorMessageTxt->setWordWrap(true);
    mErrorMessageTxt->setStyleSheet(QStringLiteral("color: #b00000;"));
    // The duplicate message is the one error this label carries, so its text is set once and
    // showState just toggles its visibility.
    mErrorMessageTxt->setText(QString::fromStdString(LumAlert::errorText(ErrorKeys::kDuplicateKey)));
    mErrorMessageTxt->hide();
    mOkButton->setDefault(true);

    auto* functionRow = new QHBoxLayout;
    functionRow->addWidget(new QLabel(tr("Function:"), this));
    functionRow->addWidget(mFunctionName, 1);
    auto* modifiers = new QHBoxLayout;
    modifiers->addWidget(mShiftButton);
    modifiers->addWidget(mControlButton);
    modifiers->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(mCancelButton);
    buttons->addWidget(mOkButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(functionRow);
    layout->addLayout(modifiers);
    layout->addWidget(new QLabel(tr("Key:"), this));
    layout->addWidget(mKeysView, 1);
    layout->addWidget(mErrorMessageTxt);
    layout->addLayout(buttons);

    connect(mShiftButton, &QCheckBox::toggled, this, [this](bool on) {
        mPresenter->setShift(on);
        showState();
    });
    connect(mControlButton, &QCheckBox::toggled, this, [this](bool on) {
        mPresenter->setControl(on);
        showState();
    });
    connect(mKeysView, &QListWidget::itemSelectionChanged, this, [this] {
        // The current row can outlive the selection in Qt, so the selection is tested first and -1
        // tells the presenter that no key is chosen.
        mPresenter->selectKeyRow(mKeysView->selectedItems().isEmpty() ? -1 : mKeysView->currentRow());
        showState();
    });
    connect(mCancelButton, &QPushButton::clicked, this, &ChangeKeyMapPanel::CancelButton);
    connect(mOkButton, &QPushButton::clicked, this, &ChangeKeyMapPanel::OKButton);
}

ChangeKeyMapPanel::~ChangeKeyMapPanel() = default;

void ChangeKeyMapPanel::initializeWithIndex(int index)
{
    // The presenter must load the function first, because the widgets below are filled from its
    // values.
    mPresenter->initializeWithIndex(index);
    {
        // Without the blockers, setting the first widget would run its handler and send a change
        // to the presenter while the others still show the previous function. As the handlers stay
        // silent here, showState has to be called by hand at the end.
        const QSignalBlocker shift(mShiftButton);
        const QSignalBlocker control(mControlButton);
        const QSignalBlocker keys(mKeysView);
        mFunctionName->setText(QString::fromStdString(mPresenter->functionName()));
        mShiftButton->setChecked(mPresenter->shift());
        mControlButton->setChecked(mPresenter->control());
        mKeysView->setCurrentRow(mPresenter->selectedKeyRow());
    }
    // There is no current item when the presenter's row is -1, hence the test.
    if (QListWidgetItem* item = mKeysView->currentItem())
        mKeysView->scrollToItem(item);
    showState();
}

void ChangeKeyMapPanel::showState()
{
    mErrorMessageTxt->setVisible(mPresenter->errorShown());
    mOkButton->setEnabled(mPresenter->okEnabled());
}

void ChangeKeyMapPanel::OKButton()
{
    // Duplicate keeps the dialog open with a beep and the error text, and NoKey keeps it open
    // silently. The other two outcomes close it.
    switch (mPresenter->ok()) {
    case ChangeKeyMapPresenter::Outcome::Duplicate:
        QApplication::beep();
        showState();
        return;
    case ChangeKeyMapPresenter::Outcome::NoKey:
        return;
    case ChangeKeyMapPresenter::Outcome::Stored:
    case ChangeKeyMapPresenter::Outcome::NotSaved: // the map has it; the store told the user
        break;
    }
    accept();
}

void ChangeKeyMapPanel::CancelButton()
{
    reject();
}
