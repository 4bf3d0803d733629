/*
 * Edits the fixed-rate switch, six extra delays and the long-word length, all held by the
 * presenter while the dialog is open. Each delay row is a check box, a field and a stepper, built
 * in one loop and tied to its delay by its index. Most input is handed to the presenter and
 * followed by showState, which sets both the values and which fields are enabled; typed text and
 * the fixed-rate switch are handed over without that refresh. Call initialize before each run,
 * since the constructor loads no values.
 */
#include "reading/ui/options/FineTunePanel.h"

#include "reading/options/FineTunePresenter.h"
#include "reading/settings/CurrentOptionsStore.h"
#include "reading/ui/options/IntegerField.h"
#include "reading/ui/options/Stepper.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Step sizes given to the steppers: the first in the milliseconds of the delay rows, the second in
// characters.
constexpr std::int32_t kDelayStep = 50;
constexpr std::int32_t kWordLengthStep = 1;

} // namespace

FineTunePanel::FineTunePanel(QWidget* parent)
    : FineTunePanel(CurrentOptionsStore::instance(), platform::NotificationCenter::instance(), parent)
{
}

FineTunePanel::FineTunePanel(OptionsStore& options, platform::NotificationCenter& center, QWidget* parent)
    : QDialog(parent)
    , mPresenter(std::make_unique<FineTunePresenter>(options, center))
    , mFixedRateCheck(new QCheckBox(tr("Fixed rate"), this))
    , mWordLengthEdit(new IntegerField(3, this))
    , mWordLengthStepper(new Stepper(kWordLengthStep, this))
    , mCancelButton(new QPushButton(tr("Cancel"), this))
    , mOkButton(new QPushButton(tr("OK"), this))
{
    setObjectName(QStringLiteral("FineTunePanel"));
    setWindowTitle(tr("Fine Tune"));
    setModal(true);
    mFixedRateCheck->setObjectName(QStringLiteral("mFixedRateCheck"));
    mWordLengthEdit->setObjectName(QStringLiteral("mWordLengthEdit"));
    mOkButton->setDefault(true);

    // Titles, object names and the values of FineTunePresenter::Delay are matched by position
    // alone. Reordering one of them without the others would put a label beside the wrong delay,
    // and each list needs kDelayCount entries.
    const QString titles[] = {tr("Long words"), tr("Sentence endings"), tr("Punctuation marks"),
        tr("Beginning of a line"), tr("Beginning of a page"), tr("At least, for every chunk")};
    const char* names[] = {
        "mDoLongWord", "mDoSentenceEnding", "mDoPunctuation", "mDoBeginningOfLine", "mDoBeginningOfPage", "mDoMinimum"};
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    for (int d = 0; d < kDelayCount; ++d) {
        const auto i = static_cast<std::size_t>(d);
        const auto delay = static_cast<FineTunePresenter::Delay>(d);
        mChecks[i] = new QCheckBox(titles[i], this);
        mChecks[i]->setObjectName(QString::fromLatin1(names[i]) + QStringLiteral("Check"));
        mEdits[i] = new IntegerField(6, this);
        mEdits[i]->setObjectName(QString::fromLatin1(names[i]) + QStringLiteral("Edit"));
        mSteppers[i] = new Stepper(kDelayStep, this);
        mSteppers[i]->setObjectName(QString::fromLatin1(names[i]) + QStringLiteral("Stepper"));
        // The word length has the row under the long-word delay's.
        const int row = d == 0 ? 0 : d + 1;
        grid->addWidget(mChecks[i], row, 0);
        grid->addWidget(mEdits[i], row, 1);
        grid->addWidget(mSteppers[i], row, 2);
        grid->addWidget(new QLabel(tr("ms"), this), row, 3);
        // The delay is captured by value, as the loop's variables are gone when the signal
        // arrives. The refresh is needed because switching a delay can enable or disable its field
        // and stepper.
        connect(mChecks[i], &QCheckBox::toggled, this, [this, delay](bool on) {
            mPresenter->setDelayOn(delay, on);
            showState();
        });
        // Passes on each keystroke without a refresh, so an emptied or half-typed field is left as
        // it is until editing ends.
        connect(mEdits[i], &QLineEdit::textEdited, this,
            [this, delay](const QString& text) { mPresenter->delayChanged(delay, text.toStdString()); });
        // The end of editing is where the presenter's final value is written back over the typed
        // text.
        connect(mEdits[i], &QLineEdit::editingFinished, this, [this, delay] {
            mPresenter->delayEdited(delay);
            showState();
        });
        connect(mSteppers[i], &Stepper::stepped, this, [this, delay](std::int32_t step) {
            mPresenter->delayStepped(delay, step);
            showState();
        });
    }
    // The word length belongs to the long-word delay, just under it: side by side they made
    // the dialog wider than the smallest reading window.
    auto* wordLength = new QHBoxLayout;
    wordLength->addSpacing(24);
    wordLength->addWidget(new QLabel(tr("for words of"), this));
    wordLength->addWidget(mWordLengthEdit);
    wordLength->addWidget(mWordLengthStepper);
    wordLength->addWidget(new QLabel(tr("characters or more"), this));
    wordLength->addStretch(1);
    // Fills the row the loop left free: delay 0 sits in row 0, delay 1 in row 2 and delay 5 in row
    // 6. It spans all five columns, including the empty column 4, which takes up the spare width
    // so that the fields stay close to their check boxes.
    grid->addLayout(wordLength, 1, 0, 1, 5);
    grid->setColumnStretch(4, 1);

    auto* fixedRateText
        = new QLabel(tr("Times every chunk by the average length of the first chunks, for a steady pace."), this);
    fixedRateText->setObjectName(QStringLiteral("mFixedRateText"));
    fixedRateText->setWordWrap(true);
    fixedRateText->setIndent(24);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(mCancelButton);
    buttons->addWidget(mOkButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mFixedRateCheck);
    layout->addWidget(fixedRateText);
    layout->addSpacing(6);
    layout->addWidget(new QLabel(tr("Extra showing time of a chunk, for:"), this));
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addLayout(buttons);

    // Only the presenter is told; the other widgets are not refreshed. A rule that made them
    // depend on the fixed rate would need showState here, as in the delay rows.
    connect(mFixedRateCheck, &QCheckBox::toggled, this, [this](bool on) { mPresenter->setFixedRate(on); });
    connect(mWordLengthEdit, &QLineEdit::textEdited, this,
        [this](const QString& text) { mPresenter->wordLengthChanged(text.toStdString()); });
    connect(mWordLengthEdit, &QLineEdit::editingFinished, this, [this] {
        mPresenter->wordLengthEdited();
        showState();
    });
    connect(mWordLengthStepper, &Stepper::stepped, this, [this](std::int32_t step) {
        mPresenter->wordLengthStepped(step);
        showState();
    });
    connect(mCancelButton, &QPushButton::clicked, this, &FineTunePanel::CancelButton);
    connect(mOkButton, &QPushButton::clicked, this, &FineTunePanel::OKButton);
}

FineTunePanel::~FineTunePanel()
{
    // The lambdas above use mPresenter, which is destroyed before the base class deletes the
    // fields, so the connections are cut while it still exists.
    IntegerField::disconnectFields(this);
}

void FineTunePanel::initialize()
{
    // The presenter has to be prepared first, because showState reads everything from it.
    mPresenter->initialize();
    showState();
    mFixedRateCheck->setFocus();
}

bool FineTunePanel::canceled() const
{
    return mPresenter->canceled();
}

void FineTunePanel::showState()
{
    {
        // toggled also fires when code changes the box, so without the blocker this refresh would
        // call setFixedRate.
        const QSignalBlocker blocker(mFixedRateCheck);
        mFixedRateCheck->setChecked(mPresenter->fixedRate());
    }
    for (int d = 0; d < kDelayCount; ++d) {
        const auto i = static_cast<std::size_t>(d);
        const auto delay = static_cast<FineTunePresenter::Delay>(d);
        {
            // Unblocked, a changed box would call setDelayOn and start a second showState from
            // inside this loop.
            const QSignalBlocker blocker(mChecks[i]);
            mChecks[i]->setChecked(mPresenter->delayOn(delay));
        }
        mEdits[i]->setValue(mPresenter->delay(delay));
        // Whether a row can be edited is asked separately from whether its delay is on; the value
        // is shown in either case.
        mEdits[i]->setEnabled(mPresenter->delayEnabled(delay));
        mSteppers[i]->setEnabled(mPresenter->delayEnabled(delay));
    }
    mWordLengthEdit->setValue(mPresenter->wordLength());
    mWordLengthEdit->setEnabled(mPresenter->wordLengthEnabled());
    mWordLengthStepper->setEnabled(mPresenter->wordLengthEnabled());
}

void FineTunePanel::OKButton()
{
    // The presenter finishes before accept closes the dialog, so its work is done by the time a
    // caller waiting in exec continues.
    mPresenter->ok();
    accept();
}

void FineTunePanel::CancelButton()
{
    reject();
}

void FineTunePanel::reject()
{
    // Cancel, Escape and the window's close button all arrive here, so the presenter learns of
    // each of them.
    mPresenter->cancel();
    QDialog::reject();
}
