/*
 * Shows the presenter's state in a modal dialog and passes the user's input back to it. A click, a
 * step or a finished edit goes to the presenter first, and showState then refreshes the widgets
 * from what the presenter holds. Typing goes one way only, without a refresh. The constructor
 * fills in no values, so initialize has to run before the dialog is shown; OK and cancelling both
 * tell the presenter before the dialog closes.
 */
#include "reading/ui/options/BurstOptionsPanel.h"

#include "reading/options/BurstOptionsPresenter.h"
#include "reading/settings/CurrentOptionsStore.h"
#include "reading/ui/options/IntegerField.h"
#include "reading/ui/options/Stepper.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

BurstOptionsPanel::BurstOptionsPanel(QWidget* parent)
    : BurstOptionsPanel(CurrentOptionsStore::instance(), platform::NotificationCenter::instance(), parent)
{
}

BurstOptionsPanel::BurstOptionsPanel(OptionsStore& options, platform::NotificationCenter& center, QWidget* parent)
    : QDialog(parent)
    , mPresenter(std::make_unique<BurstOptionsPresenter>(options, center))
    , mBurstOptionsRadio(new QButtonGroup(this))
    , mAmountEdit(new IntegerField(4, this))
    , mAmountStepper(new Stepper(1, this))
    , mAmountDescrText(new QLabel(this))
    , mWarningText(new QLabel(tr("In this display mode the page shows no single words or sentences, so a burst "
                                 "can end only after the kinds that can still be chosen."),
          this))
    , mCancelButton(new QPushButton(tr("Cancel"), this))
    , mOkButton(new QPushButton(tr("OK"), this))
{
    setObjectName(QStringLiteral("BurstOptionsPanel"));
    setWindowTitle(tr("Bursts"));
    setModal(true);
    mAmountEdit->setObjectName(QStringLiteral("mAmountEdit"));
    mAmountDescrText->setObjectName(QStringLiteral("mAmountDescrText"));
    // Reserves the width of this word, so the amount row does not shift when a shorter unit name
    // replaces a longer one.
    mAmountDescrText->setMinimumWidth(mAmountDescrText->fontMetrics().horizontalAdvance(QStringLiteral("Sentences")));
    mWarningText->setObjectName(QStringLiteral("mWarningText"));
    mWarningText->setWordWrap(true);
    // A hidden warning keeps its space, so the dialog does not jump when the warning comes and
    // goes.
    QSizePolicy policy = mWarningText->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    mWarningText->setSizePolicy(policy);
    mOkButton->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("A burst shows text without stopping until it has shown:"), this));
    // The kind number is at once the index in mKinds and the id in the button group, so idClicked
    // delivers a kind directly. mKinds has five places, which kKindCount must not exceed.
    for (int kind = 0; kind < BurstOptionsPresenter::kKindCount; ++kind) {
        auto* button = new QRadioButton(QString::fromLatin1(BurstOptionsPresenter::kindName(kind)), this);
        button->setObjectName(QStringLiteral("mBurstOptionsRadio%1").arg(kind));
        mKinds[static_cast<std::size_t>(kind)] = button;
        mBurstOptionsRadio->addButton(button, kind);
        layout->addWidget(button);
    }
    auto* amountRow = new QHBoxLayout;
    amountRow->addWidget(new QLabel(tr("Amount:"), this));
    amountRow->addWidget(mAmountEdit);
    amountRow->addWidget(mAmountStepper);
    amountRow->addWidget(mAmountDescrText, 1);
    layout->addSpacing(4);
    layout->addLayout(amountRow);
    layout->addWidget(mWarningText);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(mCancelButton);
    buttons->addWidget(mOkButton);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    setMinimumWidth(380);

    connect(mBurstOptionsRadio, &QButtonGroup::idClicked, this, &BurstOptionsPanel::BurstOptionsButton);
    // textEdited reports typing but not setText, so the values showState writes do not come back
    // here. There is no refresh, because rewriting the field could disturb a number that is still
    // half typed.
    connect(mAmountEdit, &QLineEdit::textEdited, this,
        [this](const QString& text) { mPresenter->amountChanged(text.toStdString()); });
    // Comes with Return or when the field loses the focus; the amount the presenter settled on
    // then replaces what was typed.
    connect(mAmountEdit, &QLineEdit::editingFinished, this, [this] {
        mPresenter->amountEdited();
        showState();
    });
    connect(mAmountStepper, &Stepper::stepped, this, [this](std::int32_t delta) {
        mPresenter->amountStepped(delta);
        showState();
    });
    connect(mCancelButton, &QPushButton::clicked, this, &BurstOptionsPanel::CancelButton);
    connect(mOkButton, &QPushButton::clicked, this, &BurstOptionsPanel::OKButton);
}

BurstOptionsPanel::~BurstOptionsPanel()
{
    // Has to happen in the destructor's body: the child fields are deleted later, by the base
    // class, when mPresenter is already gone.
    IntegerField::disconnectFields(this);
}

void BurstOptionsPanel::initialize()
{
    mPresenter->initialize();
    showState();
    // With the whole amount selected, the first digit typed replaces it.
    mAmountEdit->setFocus();
    mAmountEdit->selectAll();
}

bool BurstOptionsPanel::canceled() const
{
    return mPresenter->canceled();
}

void BurstOptionsPanel::BurstOptionsButton(int kind)
{
    mPresenter->selectKind(kind);
    showState();
}

void BurstOptionsPanel::showState()
{
    for (int kind = 0; kind < BurstOptionsPresenter::kKindCount; ++kind) {
        QRadioButton* button = mKinds[static_cast<std::size_t>(kind)];
        const QSignalBlocker blocker(button);
        button->setEnabled(mPresenter->kindEnabled(kind));
        // Qt ignores setChecked(false) on the checked button of an exclusive group; that button
        // goes off when another is checked. Going from kind 1 to kind 3, button 1 stays on until
        // the loop reaches button 3.
        button->setChecked(kind == mPresenter->selectedKind());
    }
    mAmountEdit->setValue(mPresenter->amount());
    mAmountDescrText->setText(QString::fromLatin1(mPresenter->amountLabel()));
    mWarningText->setVisible(mPresenter->warningShown());
}

void BurstOptionsPanel::OKButton()
{
    mPresenter->ok();
    accept();
}

void BurstOptionsPanel::CancelButton()
{
    // Takes the same way out as Escape and the window's close button, which QDialog also sends
    // through reject.
    reject();
}

void BurstOptionsPanel::reject()
{
    mPresenter->cancel();
    QDialog::reject();
}
