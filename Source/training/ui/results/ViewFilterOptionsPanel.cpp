/*
 * Turns clicks and typing into calls on the presenter, then copies the presenter's fields back to
 * the widgets in showFields, so the widgets hold no filter rules of their own. Typed text is the
 * one delayed case: it reaches the presenter at each edit, but the widgets are refreshed only when
 * editing ends. The presenter works over a store made for the given FilterPair. Call initialize
 * before each run, since the constructor fills in no filter values. OK closes the dialog only when
 * the presenter's outcome allows it, while Cancel, Escape and closing the window all end in
 * CancelButton.
 */
#include "training/ui/results/ViewFilterOptionsPanel.h"

#include "core/messages/LumAlert.h"
#include "training/results/ResultFilterPresenter.h"
#include "training/results/UserFilterStore.h"
#include "training/ui/results/FilterPanelSupport.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

using Field = ResultFilterPresenter::Field;
using FilterPanelSupport::numberField;
using FilterPanelSupport::setText;
using Switch = ResultFilterPresenter::Switch;

} // namespace

// The presenter is built on *mStore, so the store must exist first and go last. The member order
// in the header ensures both, because members are built in declaration order and destroyed in
// reverse.
ViewFilterOptionsPanel::ViewFilterOptionsPanel(QWidget* parent, FilterPair pair)
    : QDialog(parent)
    , mStore(std::make_unique<UserFilterStore>(pair))
    , mPresenter(std::make_unique<ResultFilterPresenter>(*mStore))
    , mRadio1Button(new QButtonGroup(this))
    , mAlwaysMatchBRSButtonChk(new QCheckBox(tr("Always match the site's base reading speed rule"), this))
    , mSelfPacedGroup(new QGroupBox(tr("Self-paced results"), this))
    , mExcludeRepeatedCanceledTestsChk(new QCheckBox(tr("Exclude repeated and cancelled tests"), mSelfPacedGroup))
    , mExcludeLowSpeedsChk(new QCheckBox(tr("Exclude speeds below"), mSelfPacedGroup))
    , mExcludeHighSpeedsChk(new QCheckBox(tr("Exclude speeds above"), mSelfPacedGroup))
    , mRequireScorePercentChk(new QCheckBox(tr("Require a comprehension score of at least"), mSelfPacedGroup))
    , mLowWordsPerMinuteEdt(numberField(mSelfPacedGroup))
    , mHighWordsPerMinuteEdt(numberField(mSelfPacedGroup))
    , mRequiredPercentEdt(numberField(mSelfPacedGroup))
    , mLowWordsEndTxt(new QLabel(tr("words per minute"), mSelfPacedGroup))
    , mHighWordsEndTxt(new QLabel(tr("words per minute"), mSelfPacedGroup))
    , mPercentEndTxt(new QLabel(tr("percent"), mSelfPacedGroup))
    , mPartialNameSPTxt(new QCheckBox(tr("Only stories whose names contain:"), mSelfPacedGroup))
    , mPartialNameSPEdt(new QLineEdit(mSelfPacedGroup))
    , mForcedSpeedGroup(new QGroupBox(tr("Forced-speed results"), this))
    , mExcludeResultsFSChk(new QCheckBox(tr("Exclude repeated tests"), mForcedSpeedGroup))
    , mPartialNameFSTxt(new QCheckBox(tr("Only stories whose names contain:"), mForcedSpeedGroup))
    , mPartialNameFSEdt(new QLineEdit(mForcedSpeedGroup))
    , mOKButton(new QPushButton(tr("OK"), this))
    , mCancelButton(new QPushButton(tr("Cancel"), this))
{
    // The pair picks the store and the wording of the title and intro; the widgets and their
    // wiring are the same for both filters.
    setWindowTitle(pair == FilterPair::View ? tr("Results View Filter") : tr("Results Export Filter"));
    setModal(true);

    auto* intro = new QLabel(pair == FilterPair::View ? tr("Choose which test results are shown.")
                                                      : tr("Choose which test results are exported."),
        this);
    auto* rows = new QVBoxLayout;
    const QString rowTitles[]
        = {tr("All test results"), tr("Self-paced test results only"), tr("Forced-speed test results only")};
    // The button ids 0, 1 and 2 are the row numbers that Radio1Button passes on and showFields
    // compares with f.row, so the order of the titles carries meaning: id 1 is self-paced only.
    for (int row = 0; row < 3; ++row) {
        auto* button = new QRadioButton(rowTitles[row], this);
        mRadio1Button->addButton(button, row);
        rows->addWidget(button);
    }

    auto* selfPaced = new QGridLayout(mSelfPacedGroup);
    selfPaced->addWidget(mExcludeRepeatedCanceledTestsChk, 0, 0, 1, 3);
    selfPaced->addWidget(mExcludeLowSpeedsChk, 1, 0);
    selfPaced->addWidget(mLowWordsPerMinuteEdt, 1, 1);
    selfPaced->addWidget(mLowWordsEndTxt, 1, 2);
    selfPaced->addWidget(mExcludeHighSpeedsChk, 2, 0);
    selfPaced->addWidget(mHighWordsPerMinuteEdt, 2, 1);
    selfPaced->addWidget(mHighWordsEndTxt, 2, 2);
    selfPaced->addWidget(mRequireScorePercentChk, 3, 0);
    selfPaced->addWidget(mRequiredPercentEdt, 3, 1);
    selfPaced->addWidget(mPercentEndTxt, 3, 2);
    selfPaced->addWidget(mPartialNameSPTxt, 4, 0);
    // The name field has no unit label after it, so it spans columns 1 and 2.
    selfPaced->addWidget(mPartialNameSPEdt, 4, 1, 1, 2);
    selfPaced->setColumnStretch(2, 1);

    auto* forcedSpeed = new QGridLayout(mForcedSpeedGroup);
    forcedSpeed->addWidget(mExcludeResultsFSChk, 0, 0, 1, 2);
    forcedSpeed->addWidget(mPartialNameFSTxt, 1, 0);
    forcedSpeed->addWidget(mPartialNameFSEdt, 1, 1);
    forcedSpeed->setColumnStretch(1, 1);
    forcedSpeed->setRowStretch(2, 1);

    // The groups take turns in one place; the dialog keeps its size whichever shows.
    auto* groups = new QGridLayout;
    for (QGroupBox* group : {mSelfPacedGroup, mForcedSpeedGroup}) {
        // sizePolicy() returns a copy, so the change takes effect only once it is set back on the
        // group.
        QSizePolicy policy = group->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        group->setSizePolicy(policy);
        groups->addWidget(group, 0, 0, Qt::AlignTop);
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(mCancelButton);
    buttons->addWidget(mOKButton);
    mOKButton->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(rows);
    layout->addWidget(mAlwaysMatchBRSButtonChk);
    layout->addLayout(groups);
    layout->addStretch();
    layout->addSpacing(8);
    layout->addLayout(buttons);

    // The clicked signals are used, not the toggled ones, because setChecked does not raise them.
    // showFields can therefore set every button and box without calling back into the presenter.
    connect(mRadio1Button, &QButtonGroup::idClicked, this, &ViewFilterOptionsPanel::Radio1Button);
    connect(mAlwaysMatchBRSButtonChk, &QCheckBox::clicked, this, &ViewFilterOptionsPanel::AlwaysMatchBRSButton);
    connectSwitch(mExcludeRepeatedCanceledTestsChk, static_cast<int>(Switch::ExcludeRepeatedCanceledTests));
    connectSwitch(mExcludeLowSpeedsChk, static_cast<int>(Switch::ExcludeLowSpeeds));
    connectSwitch(mExcludeHighSpeedsChk, static_cast<int>(Switch::ExcludeHighSpeeds));
    connectSwitch(mRequireScorePercentChk, static_cast<int>(Switch::RequireScorePercent));
    connectSwitch(mPartialNameSPTxt, static_cast<int>(Switch::PartialNameSP));
    connectSwitch(mExcludeResultsFSChk, static_cast<int>(Switch::ExcludeResultsFS));
    connectSwitch(mPartialNameFSTxt, static_cast<int>(Switch::PartialNameFS));
    connectField(mLowWordsPerMinuteEdt, static_cast<int>(Field::LowWordsPerMinute));
    connectField(mHighWordsPerMinuteEdt, static_cast<int>(Field::HighWordsPerMinute));
    connectField(mRequiredPercentEdt, static_cast<int>(Field::RequiredPercent));
    connectField(mPartialNameSPEdt, static_cast<int>(Field::PartialNameSP));
    connectField(mPartialNameFSEdt, static_cast<int>(Field::PartialNameFS));
    connect(mOKButton, &QPushButton::clicked, this, &ViewFilterOptionsPanel::OKButton);
    connect(mCancelButton, &QPushButton::clicked, this, &ViewFilterOptionsPanel::CancelButton);
}

// Defined here because the header only forward-declares the store and the presenter, and
// unique_ptr needs the complete types to delete them.
ViewFilterOptionsPanel::~ViewFilterOptionsPanel() = default;

bool ViewFilterOptionsPanel::canceled() const
{
    return mPresenter->canceled();
}

// The switch travels as an int because its enum is nested in the presenter class, which the header
// only forward-declares; the lambda casts it back. The refresh after each click shows whatever
// else the presenter changed, such as a field's enabled state.
void ViewFilterOptionsPanel::connectSwitch(QCheckBox* box, int which)
{
    connect(box, &QCheckBox::clicked, this, [this, which](bool on) {
        mPresenter->setSwitch(static_cast<Switch>(which), on);
        showFields();
    });
}

void ViewFilterOptionsPanel::connectField(QLineEdit* edit, int which)
{
    // textEdited reports the user's edits but not text set by the program, so showFields does not
    // feed its own text back. There is no refresh here, which leaves the field alone while the
    // user is still typing.
    connect(edit, &QLineEdit::textEdited, this,
        [this, which](const QString& text) { mPresenter->typeText(static_cast<Field>(which), text.toStdString()); });
    // Only the dialog's own fields are watched.
    connect(edit, &QLineEdit::editingFinished, this, &ViewFilterOptionsPanel::textDidEnd);
}

// Maps a presenter field to its line edit. Field::None gives nullptr, so callers must check the
// result.
QLineEdit* ViewFilterOptionsPanel::field(int which) const
{
    switch (static_cast<Field>(which)) {
    case Field::LowWordsPerMinute:
        return mLowWordsPerMinuteEdt;
    case Field::HighWordsPerMinute:
        return mHighWordsPerMinuteEdt;
    case Field::RequiredPercent:
        return mRequiredPercentEdt;
    case Field::PartialNameSP:
        return mPartialNameSPEdt;
    case Field::PartialNameFS:
        return mPartialNameFSEdt;
    case Field::None:
        break;
    }
    return nullptr;
}

QRadioButton* ViewFilterOptionsPanel::rowButton(int row) const
{
    // An id without a button gives nullptr, which the cast passes through. showFields asks only
    // for 0 to 2, the ids added in the constructor.
    return qobject_cast<QRadioButton*>(mRadio1Button->button(row));
}

void ViewFilterOptionsPanel::initialize()
{
    // The presenter loads first, since showFields only copies what it holds. Setting the focus on
    // OK gives each run of this reused dialog the same starting point.
    mPresenter->initialize();
    showFields();
    mOKButton->setFocus();
}

void ViewFilterOptionsPanel::showFields()
{
    const ResultFilterFields& f = mPresenter->fields();
    const QSignalBlocker blockRows(mRadio1Button);
    // An exclusive group keeps one button on; the rows may also show none.
    mRadio1Button->setExclusive(false);
    // At most one row matches: with f.row at 1 only the middle button is on, and with a value
    // outside 0 to 2 all three are off. That last state could not be reached while the group was
    // exclusive.
    for (int row = 0; row < 3; ++row) {
        rowButton(row)->setChecked(row == f.row);
        rowButton(row)->setEnabled(f.rowsEnabled);
    }
    // Exclusivity must come back on, or the user's clicks could leave several rows selected at
    // once.
    mRadio1Button->setExclusive(true);
    mAlwaysMatchBRSButtonChk->setChecked(f.alwaysMatchBRS);

    mSelfPacedGroup->setVisible(f.selfPacedShown);
    // Disabling a group also disables its children, so a number or name field here takes input
    // only when both this flag and its own are true.
    mSelfPacedGroup->setEnabled(f.selfPacedEnabled);
    mExcludeRepeatedCanceledTestsChk->setChecked(f.excludeRepeatedCanceledTests);
    mExcludeLowSpeedsChk->setChecked(f.excludeLowSpeeds);
    mExcludeHighSpeedsChk->setChecked(f.excludeHighSpeeds);
    mRequireScorePercentChk->setChecked(f.requireScorePercent);
    setText(mLowWordsPerMinuteEdt, f.lowWordsPerMinute);
    setText(mHighWordsPerMinuteEdt, f.highWordsPerMinute);
    setText(mRequiredPercentEdt, f.requiredPercent);
    mLowWordsPerMinuteEdt->setEnabled(f.lowWordsPerMinuteEnabled);
    mHighWordsPerMinuteEdt->setEnabled(f.highWordsPerMinuteEnabled);
    mRequiredPercentEdt->setEnabled(f.requiredPercentEnabled);
    mPartialNameSPTxt->setChecked(f.partialNameSP);
    setText(mPartialNameSPEdt, f.partialNameSPText);
    mPartialNameSPEdt->setEnabled(f.partialNameSPEnabled);

    mForcedSpeedGroup->setVisible(f.forcedSpeedShown);
    mExcludeResultsFSChk->setChecked(f.excludeResultsFS);
    mPartialNameFSTxt->setChecked(f.partialNameFS);
    setText(mPartialNameFSEdt, f.partialNameFSText);
    mPartialNameFSEdt->setEnabled(f.partialNameFSEnabled);
}

void ViewFilterOptionsPanel::Radio1Button(int row)
{
    mPresenter->radio1Button(row);
    showFields();
}

void ViewFilterOptionsPanel::AlwaysMatchBRSButton()
{
    // The box has already changed state when clicked arrives, so isChecked() gives the new value.
    mPresenter->alwaysMatchBRSButton(mAlwaysMatchBRSButtonChk->isChecked());
    showFields();
}

void ViewFilterOptionsPanel::textDidEnd()
{
    // The presenter handles the finished entry first, and the refresh then shows the text and
    // switches it settled on.
    mPresenter->textDidEnd();
    showFields();
}

void ViewFilterOptionsPanel::OKButton()
{
    const ResultFilterPresenter::Outcome outcome = mPresenter->okButton();
    // Refresh before acting on the outcome: the focus test below relies on the visible and enabled
    // states set here.
    showFields();
    if (outcome.close) {
        accept();
        return;
    }
    // Reached only when the presenter refuses to close. The dialog stays open, so the user can
    // correct the entry after the message.
    LumAlert::message(formatWithStrings(LumAlert::errorText(outcome.messageKey), {outcome.messageArgument}), 0, 1);
    // The focus moves only to a field that can take it. isVisibleTo(this) is false for a field in
    // the hidden group, and isEnabled() also takes a disabled group into account. Selecting the
    // text lets the next keystroke replace the rejected entry.
    if (QLineEdit* edit = field(static_cast<int>(outcome.focus));
        edit && edit->isVisibleTo(this) && edit->isEnabled()) {
        edit->setFocus();
        edit->selectAll();
    }
}

void ViewFilterOptionsPanel::CancelButton()
{
    mPresenter->cancelButton();
    showFields();
    // The base class is called by name because this class's reject() leads back to CancelButton,
    // and a plain reject() would recurse without end.
    QDialog::reject();
}

// QDialog calls this for Escape and for closing the window. Going through CancelButton lets the
// presenter learn of the cancel, so canceled() can report it.
void ViewFilterOptionsPanel::reject()
{
    CancelButton();
}
