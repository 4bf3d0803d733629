/*
 * Asks for the story, the display options and the speed of a forced-speed test, and leaves the
 * decisions to a ForcedSpeedChooser. initialize makes a fresh chooser and fills the controls from
 * it, so it must run before each exec. From then on edits are written to the chooser and
 * updateDisplay shows what it makes of them, while the buttons and speed rows bring back an
 * outcome that handle carries out. Once the dialog has closed, the chooser stays and answers
 * canceled, takeTest, setGoal and choice for the caller.
 */
#include "training/ui/forcedtest/PreTestForcedSpeedPanel.h"

#include "core/messages/LumAlert.h"
#include "core/optionsets/CustomOptionsFiles.h"
#include "core/settings/CurrentPrefs.h"
#include "core/ui/sets/SetPanelSupport.h"
#include "reading/settings/CurrentOptionsStore.h"
#include "training/forcedtest/ForcedSpeedChooser.h"
#include "training/ui/selftest/StoryListTable.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// One ceiling for the explicit speed, whichever of the three units is chosen.
constexpr int kMaxExplicitSpeed = 999999;

QString text(const std::string& s)
{
    return QString::fromStdString(s);
}

// Builds the editor that both factor rows use. It keeps two decimals, so a stored 1.234 is shown
// as 1.23, and one step takes 1.00 to 1.05.
QDoubleSpinBox* factorEdit(QWidget* parent)
{
    auto* edit = new QDoubleSpinBox(parent);
    edit->setRange(0.0, 100.0);
    edit->setDecimals(2);
    edit->setSingleStep(0.05);
    return edit;
}

} // namespace

// Builds and connects the controls without any data. mChooser is still null here, which is why the
// handlers and queries test for it; the dialog is ready for use only after initialize.
PreTestForcedSpeedPanel::PreTestForcedSpeedPanel(QWidget* parent)
    : QDialog(parent)
    , mCompTestSetMenu(new QComboBox(this))
    , mCompTestTableView(new QTableWidget(0, 2, this))
    , mPreSetOptionsSetMenu(new QComboBox(this))
    , mPreSetOptionsTableView(new QListWidget(this))
    , mSpeedBox(new QGroupBox(tr("Speed"), this))
    , mSpeedTypeRdo(new QButtonGroup(this))
    , mExplicitSpeedEdt(new QSpinBox(mSpeedBox))
    , mExplicitSpeedTypeMenu(new QComboBox(mSpeedBox))
    , mApproxWPMTxt(new QLabel(mSpeedBox))
    , mRelativeSpeedEdt(factorEdit(mSpeedBox))
    , mRelativeGoalSpeedEdit(factorEdit(mSpeedBox))
    , mPercentBetweenEdit(new QLineEdit(mSpeedBox))
    , mRelativeSpeedTxt(new QLabel(mSpeedBox))
    , mForceToCharChk(new QCheckBox(tr("Give the speed in characters per minute"), mSpeedBox))
    , mCharPerMinTxt(new QLabel(mSpeedBox))
    , mIgnoreFineTuneChk(new QCheckBox(tr("Ignore fine tuning"), mSpeedBox))
    , mBRSTxt(new QLabel(this))
    , mGoalSpeedTxt(new QLabel(this))
    , mSpeechBox(new QGroupBox(tr("Speech"), this))
    , mTextToSpeechTxt(new QLabel(tr("Speech speed:"), mSpeechBox))
    , mTextToSpeechEdt(new QSpinBox(mSpeechBox))
    , mTextToSpeechDescTxt(new QLabel(mSpeechBox))
    , mBeginButton(new QPushButton(tr("Begin"), this))
    , mCancelButton(new QPushButton(tr("Cancel"), this))
    , mOptions(std::make_unique<CurrentOptionsStore>())
{
    setWindowTitle(tr("Forced-Speed Comprehension Test"));
    setModal(true);
    auto* intro = new QLabel(tr("Choose a story, the display options to show it with and the speed it is shown at, "
                                "then press Begin. After a short count-down the story runs at that speed; the quiz "
                                "follows."),
        this);
    intro->setWordWrap(true);

    // The story and the display options side by side.
    StoryListTable::setUp(mCompTestTableView);
    auto* storyBox = new QGroupBox(tr("Story"), this);
    auto* storySet = new QHBoxLayout;
    storySet->addWidget(new QLabel(tr("Story Set:"), storyBox));
    storySet->addWidget(mCompTestSetMenu, 1);
    auto* storyLayout = new QVBoxLayout(storyBox);
    storyLayout->addLayout(storySet);
    storyLayout->addWidget(mCompTestTableView, 1);

    auto* optionsBox = new QGroupBox(tr("Display Options"), this);
    auto* optionSet = new QHBoxLayout;
    optionSet->addWidget(new QLabel(tr("Option Set:"), optionsBox));
    optionSet->addWidget(mPreSetOptionsSetMenu, 1);
    auto* optionsLayout = new QVBoxLayout(optionsBox);
    optionsLayout->addLayout(optionSet);
    optionsLayout->addWidget(mPreSetOptionsTableView, 1);

    auto* choices = new QHBoxLayout;
    choices->addWidget(storyBox, 3);
    choices->addWidget(optionsBox, 2);

    // The user's speeds, which the relative rows start from.
    auto* speeds = new QHBoxLayout;
    speeds->addWidget(new QLabel(tr("Your base reading speed:"), this));
    speeds->addWidget(mBRSTxt);
    speeds->addSpacing(24);
    speeds->addWidget(new QLabel(tr("Your goal speed:"), this));
    speeds->addWidget(mGoalSpeedTxt);
    speeds->addStretch();

    // The four rows on the left, the selected row's controls on the right.
    const QString rowTitles[] = {tr("Explicit speed"), tr("Relative to your base reading speed"),
        tr("Relative to your goal speed"), tr("Between your base reading speed and your goal")};
    auto* rows = new QVBoxLayout;
    for (int row = 0; row < 4; ++row) {
        auto* radio = new QRadioButton(rowTitles[row], mSpeedBox);
        // The index becomes the button's id and is the row number the chooser works with, so the
        // titles must stay in the chooser's order: a click on the third button reports row 2.
        mSpeedTypeRdo->addButton(radio, row);
        rows->addWidget(radio);
    }
    rows->addStretch();

    mExplicitSpeedEdt->setRange(0, kMaxExplicitSpeed);
    // The index is stored as explicitUnit, so the order matters: Characters Per Second is stored
    // as 1.
    mExplicitSpeedTypeMenu->addItems(
        {tr("Words Per Minute"), tr("Characters Per Second"), tr("Characters Per Minute")});
    // An empty field or a lone minus sign is not acceptable to the validator, so leaving the field
    // then sends no editingFinished; BeginButton picks up such text.
    mPercentBetweenEdit->setValidator(new QIntValidator(-9999, 9999, mPercentBetweenEdit));
    mPercentBetweenEdit->setMaximumWidth(80);
    auto* explicitRow = new QHBoxLayout;
    explicitRow->addWidget(mExplicitSpeedEdt);
    explicitRow->addWidget(mExplicitSpeedTypeMenu);
    explicitRow->addStretch();
    auto* factorRow = new QHBoxLayout;
    // The three editors share this row, and updateDisplay decides from the chooser's flags which
    // of them is seen.
    factorRow->addWidget(mRelativeSpeedEdt);
    factorRow->addWidget(mRelativeGoalSpeedEdit);
    factorRow->addWidget(mPercentBetweenEdit);
    factorRow->addWidget(mRelativeSpeedTxt, 1);
    auto* controls = new QVBoxLayout;
    controls->addLayout(explicitRow);
    controls->addWidget(mApproxWPMTxt);
    controls->addLayout(factorRow);
    controls->addWidget(mForceToCharChk);
    controls->addWidget(mCharPerMinTxt);
    controls->addStretch();
    auto* speedGrid = new QGridLayout(mSpeedBox);
    speedGrid->addLayout(rows, 0, 0);
    speedGrid->addLayout(controls, 0, 1);
    speedGrid->addWidget(mIgnoreFineTuneChk, 1, 0, 1, 2);
    speedGrid->setColumnStretch(1, 1);

    // The limits must agree with the range named in the text below.
    mTextToSpeechEdt->setRange(1, 20);
    mTextToSpeechDescTxt->setText(tr("From 1, the slowest, to 20, the fastest. The story is shown at the speed of the "
                                     "speed row chosen before; the speech speed is kept with your reading options."));
    mTextToSpeechDescTxt->setWordWrap(true);
    auto* speechRow = new QHBoxLayout;
    speechRow->addWidget(mTextToSpeechTxt);
    speechRow->addWidget(mTextToSpeechEdt);
    speechRow->addStretch();
    auto* speechLayout = new QVBoxLayout(mSpeechBox);
    speechLayout->addLayout(speechRow);
    speechLayout->addWidget(mTextToSpeechDescTxt);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(mCancelButton);
    buttons->addWidget(mBeginButton);
    mBeginButton->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(choices, 1);
    layout->addLayout(speeds);
    layout->addWidget(mSpeedBox);
    layout->addWidget(mSpeechBox);
    layout->addLayout(buttons);
    // Hidden until updateDisplay finds the chooser in speech mode.
    mSpeechBox->hide();
    resize(720, 600);

    // activated reports only the user's own choice, so filling the menus in code starts no reload.
    connect(mCompTestSetMenu, &QComboBox::activated, this, &PreTestForcedSpeedPanel::CompTestSetMenu);
    connect(mPreSetOptionsSetMenu, &QComboBox::activated, this, &PreTestForcedSpeedPanel::PreSetOptionsSetMenu);
    connect(mCompTestTableView, &QTableWidget::itemSelectionChanged, this, &PreTestForcedSpeedPanel::storyChosen);
    connect(
        mPreSetOptionsTableView, &QListWidget::itemSelectionChanged, this, &PreTestForcedSpeedPanel::updateBeginButton);
    // idClicked is sent for clicks only; the setChecked in updateDisplay does not come back here
    // as a new choice.
    connect(mSpeedTypeRdo, &QButtonGroup::idClicked, this, &PreTestForcedSpeedPanel::SpeedTypeRadioButton);
    connect(mExplicitSpeedEdt, &QSpinBox::valueChanged, this, [this](int value) {
        if (mChooser) {
            mChooser->rows().values().explicitSpeed = value;
            updateDisplay();
        }
    });
    connect(mExplicitSpeedTypeMenu, &QComboBox::activated, this, &PreTestForcedSpeedPanel::ExplicitSpeedTypeMenu);
    connect(mRelativeSpeedEdt, &QDoubleSpinBox::valueChanged, this, [this](double value) {
        if (mChooser) {
            mChooser->rows().values().brsFactor = value;
            updateDisplay();
        }
    });
    connect(mRelativeGoalSpeedEdit, &QDoubleSpinBox::valueChanged, this, [this](double value) {
        if (mChooser) {
            mChooser->rows().values().goalFactor = value;
            updateDisplay();
        }
    });
    connect(mPercentBetweenEdit, &QLineEdit::editingFinished, this, [this] {
        if (!mChooser)
            return;
        // The chooser may answer with another number than the one typed, so its answer is written
        // back to the field. setText sends no editingFinished, so this does not repeat.
        const int percent = mChooser->percentBetweenEdit(mPercentBetweenEdit->text().toInt());
        mPercentBetweenEdit->setText(QString::number(percent));
        updateDisplay();
    });
    connect(mForceToCharChk, &QCheckBox::toggled, this, [this](bool on) {
        if (mChooser) {
            mChooser->rows().values().forceToChar = on;
            updateDisplay();
        }
    });
    connect(mIgnoreFineTuneChk, &QCheckBox::toggled, this, [this](bool on) {
        if (mChooser)
            mChooser->setIgnoreFineTune(on);
    });
    connect(mTextToSpeechEdt, &QSpinBox::valueChanged, this, [this](int value) {
        if (mChooser)
            mChooser->setSpeechSpeed(value);
    });
    connect(mBeginButton, &QPushButton::clicked, this, &PreTestForcedSpeedPanel::BeginButton);
    connect(mCancelButton, &QPushButton::clicked, this, &PreTestForcedSpeedPanel::CancelButton);
}

PreTestForcedSpeedPanel::~PreTestForcedSpeedPanel() = default;

void PreTestForcedSpeedPanel::initialize()
{
    // A new chooser drops the choices and the outcome of the previous run. It comes first because
    // everything below is read from it.
    mChooser = std::make_unique<ForcedSpeedChooser>(
        ForcedSpeedChooser::currentUser(), CurrentPrefs::instance(), *mOptions, CustomOptionsFiles::instance());
    mChooser->initialize();
    mBRSTxt->setText(text(mChooser->brsText()));
    mGoalSpeedTxt->setText(text(mChooser->goalText()));

    {
        const QSignalBlocker blocker(mCompTestSetMenu);
        mCompTestSetMenu->clear();
        for (const std::string& name : mChooser->stories().setNames())
            mCompTestSetMenu->addItem(text(name));
        mCompTestSetMenu->setCurrentIndex(mChooser->stories().selectedSet());
    }
    // Called directly, since the menu's own handler does not run for an index set in code.
    loadTestsByIndex();
    {
        const QSignalBlocker blocker(mPreSetOptionsSetMenu);
        mPreSetOptionsSetMenu->clear();
        for (const std::string& name : mChooser->optionSetNames())
            mPreSetOptionsSetMenu->addItem(text(name));
        mPreSetOptionsSetMenu->setCurrentIndex(mChooser->selectedOptionSet());
        // The voice sets differ from the others only at their ends.
        SetPanelSupport::showWholeNames(mPreSetOptionsSetMenu);
    }
    loadOptionsByIndex();

    const SpeedRows::Values& v = mChooser->rows().values();
    // The setters below would otherwise set off the handlers, which write back to the chooser
    // while the controls are half filled: a factor of 1.234 would return from its editor as 1.23.
    // The blockers last to the end of the method. The percent field needs none, as setText sends
    // no editingFinished.
    const QSignalBlocker b1(mExplicitSpeedEdt);
    const QSignalBlocker b2(mExplicitSpeedTypeMenu);
    const QSignalBlocker b3(mRelativeSpeedEdt);
    const QSignalBlocker b4(mRelativeGoalSpeedEdit);
    const QSignalBlocker b5(mForceToCharChk);
    const QSignalBlocker b6(mIgnoreFineTuneChk);
    const QSignalBlocker b7(mTextToSpeechEdt);
    mExplicitSpeedEdt->setValue(v.explicitSpeed);
    mExplicitSpeedTypeMenu->setCurrentIndex(v.explicitUnit);
    mRelativeSpeedEdt->setValue(v.brsFactor);
    mRelativeGoalSpeedEdit->setValue(v.goalFactor);
    mPercentBetweenEdit->setText(QString::number(v.percent));
    mForceToCharChk->setChecked(v.forceToChar);
    mIgnoreFineTuneChk->setChecked(mChooser->ignoreFineTune());
    mTextToSpeechEdt->setValue(mChooser->speechSpeed());
    // The blocked handlers have not refreshed the speed rows, so it is done once here.
    updateDisplay();
    mBeginButton->setFocus();
}

// Without a chooser the dialog counts as cancelled, so a caller that has not prepared it runs no
// test.
bool PreTestForcedSpeedPanel::canceled() const
{
    return !mChooser || mChooser->canceled();
}

// The menu command asks this first, then setGoal, then canceled, and runs the forced-speed test
// only when none of the three holds.
bool PreTestForcedSpeedPanel::takeTest() const
{
    return mChooser && mChooser->takeTest();
}

bool PreTestForcedSpeedPanel::setGoal() const
{
    return mChooser && mChooser->setGoal();
}

// Empty until initialize has run; after that the chooser decides whether there is a choice to
// give. The menu command takes an empty answer as nothing to run.
std::optional<ForcedSpeedChoice> PreTestForcedSpeedPanel::choice() const
{
    return mChooser ? mChooser->choice() : std::nullopt;
}

bool PreTestForcedSpeedPanel::isStandardOptions() const
{
    return mChooser && mChooser->isStandardOptions();
}

// Null for a row outside 0 to 3: the group knows no such id, and the cast passes the null on.
QRadioButton* PreTestForcedSpeedPanel::speedRow(int row) const
{
    return qobject_cast<QRadioButton*>(mSpeedTypeRdo->button(row));
}

void PreTestForcedSpeedPanel::CompTestSetMenu(int index)
{
    // The table is refilled only when the chooser has taken the new set.
    if (mChooser && mChooser->stories().loadTestsByIndex(index))
        loadTestsByIndex();
}

void PreTestForcedSpeedPanel::PreSetOptionsSetMenu(int index)
{
    if (mChooser && mChooser->loadOptionsByIndex(index)) {
        loadOptionsByIndex();
        updateDisplay(); // a voice set asks for a speech speed instead
    }
}

// Shows the chooser's current story set. storyChosen is called directly so that the chosen story,
// the speeds and the Begin button follow the new rows even if filling the table sends no selection
// signal.
void PreTestForcedSpeedPanel::loadTestsByIndex()
{
    StoryListTable::fill(mCompTestTableView, mChooser ? &mChooser->stories() : nullptr);
    storyChosen();
}

// Runs for the user's selection as well as after a refill. With nothing selected the chooser is
// told row -1, rather than being left with the earlier row.
void PreTestForcedSpeedPanel::storyChosen()
{
    if (mChooser) {
        mChooser->chooseStory(storyRow());
        updateDisplay(); // the speed in words is the story's own
    }
    updateBeginButton();
}

void PreTestForcedSpeedPanel::loadOptionsByIndex()
{
    // The interim changes need no Begin button update; the last line of the method does it once
    // for the finished list.
    const QSignalBlocker blocker(mPreSetOptionsTableView);
    mPreSetOptionsTableView->clear();
    const int count = mChooser ? mChooser->optionCount() : 0;
    for (int row = 0; row < count; ++row)
        mPreSetOptionsTableView->addItem(text(mChooser->optionName(row)));
    const int selected = mChooser ? mChooser->preselectedOption() : -1;
    // -1 means no preselection: the list stays unselected, and optionRow then gives -1 too.
    if (selected >= 0) {
        mPreSetOptionsTableView->setCurrentRow(selected);
        mPreSetOptionsTableView->scrollToItem(mPreSetOptionsTableView->item(selected));
    }
    updateBeginButton();
}

// Gives -1 when no story is selected. It reads the selection and not the current cell, which can
// remain set without being selected. The cells of a row are separate items, so the first one's row
// stands for them.
int PreTestForcedSpeedPanel::storyRow() const
{
    const QList<QTableWidgetItem*> chosen = mCompTestTableView->selectedItems();
    return chosen.isEmpty() ? -1 : chosen.first()->row();
}

// Follows the same rule as storyRow. The list has to be asked for the row, as a list item does not
// know its own.
int PreTestForcedSpeedPanel::optionRow() const
{
    const QList<QListWidgetItem*> chosen = mPreSetOptionsTableView->selectedItems();
    return chosen.isEmpty() ? -1 : mPreSetOptionsTableView->row(chosen.first());
}

// Only the two rows are handed over, and speed edits do not call this. Whatever else begin objects
// to is reported through handle after the click.
void PreTestForcedSpeedPanel::updateBeginButton()
{
    // Nothing to begin without a story and an option to show it with.
    mBeginButton->setEnabled(mChooser && mChooser->canBegin(storyRow(), optionRow()));
}

// Redraws what depends on the speed or the speech mode after a change. It sets no value in an
// editor, only visibility, label texts and the checked row, so the editors' handlers can call it
// without setting each other off.
void PreTestForcedSpeedPanel::updateDisplay()
{
    if (!mChooser)
        return;
    const bool speech = mChooser->speechMode();
    // One box replaces the other. The speed rows are still brought up to date in speech mode; they
    // stay unseen with their box until it returns.
    mSpeedBox->setVisible(!speech);
    mSpeechBox->setVisible(speech);

    const SpeedRows::Values& v = mChooser->rows().values();
    // The group gives null for an id it does not know; the checked button is then left alone.
    if (QAbstractButton* row = mSpeedTypeRdo->button(v.row))
        row->setChecked(true);
    // The chooser's rows decide which controls belong to the selected row, so that knowledge is
    // not repeated here.
    const SpeedRows::Display d = mChooser->rows().display();
    mExplicitSpeedEdt->setVisible(d.explicitControls);
    mExplicitSpeedTypeMenu->setVisible(d.explicitControls);
    mApproxWPMTxt->setVisible(d.approximateVisible);
    mApproxWPMTxt->setText(text(d.approximateText));
    mRelativeSpeedEdt->setVisible(d.brsFactorVisible);
    mRelativeGoalSpeedEdit->setVisible(d.goalFactorVisible);
    mPercentBetweenEdit->setVisible(d.percentVisible);
    mRelativeSpeedTxt->setVisible(d.relativeVisible);
    mRelativeSpeedTxt->setText(text(d.relativeText));
    mForceToCharChk->setVisible(d.relativeVisible);
    mCharPerMinTxt->setVisible(d.relativeVisible);
    mCharPerMinTxt->setText(text(d.resultText));
}

// Qt has already checked the clicked button by now. The chooser may answer with a message or a
// question, and updateDisplay then checks the row the chooser really holds, so a click it did not
// take is undone on screen.
void PreTestForcedSpeedPanel::SpeedTypeRadioButton(int row)
{
    if (!mChooser)
        return;
    handle(mChooser->speedTypeRadioButton(row));
    updateDisplay();
}

// Changes the unit but not the number: 300 words per minute becomes 300 characters per second, and
// updateDisplay refreshes the approximate speed.
void PreTestForcedSpeedPanel::ExplicitSpeedTypeMenu(int unit)
{
    if (!mChooser)
        return;
    mChooser->rows().values().explicitUnit = unit;
    updateDisplay();
}

// Carries out one answer of the chooser. Answering a question yields another outcome, which goes
// through this method again, so questions can follow one another until the chooser stays, gives a
// message or ends. Callers must have tested mChooser, as it is used here untested.
void PreTestForcedSpeedPanel::handle(const ForcedSpeedOutcome& outcome)
{
    switch (outcome.kind) {
    case ForcedSpeedOutcome::Kind::Stay:
        return;
    case ForcedSpeedOutcome::Kind::Message:
        LumAlert::message(outcome.text, 0, 1);
        return;
    case ForcedSpeedOutcome::Kind::Question:
        // Only a result of 1 counts as agreement; any other is passed on as false.
        handle(mChooser->answer(LumAlert::question(outcome.text, 1) == 1));
        return;
    case ForcedSpeedOutcome::Kind::Ended:
        // The base class is named because this class's own reject leads to CancelButton, which
        // would cancel the chooser again and come back here. Other endings are accepted; takeTest
        // and setGoal tell the caller which one it was.
        if (mChooser->canceled())
            QDialog::reject();
        else
            accept();
        return;
    }
}

void PreTestForcedSpeedPanel::BeginButton()
{
    if (!mChooser)
        return;
    // A percent still being typed counts as typed.
    if (mPercentBetweenEdit->text().toInt() != mChooser->rows().values().percent) {
        // With 50 stored and 60 in the field, the chooser is handed 60 before begin is asked, and
        // its answer is shown. toInt gives 0 for text that is no number, so an emptied field
        // counts as 0.
        const int percent = mChooser->percentBetweenEdit(mPercentBetweenEdit->text().toInt());
        mPercentBetweenEdit->setText(QString::number(percent));
    }
    // begin may answer with a message and leave the dialog open, so the display is refreshed
    // afterwards.
    handle(mChooser->begin(storyRow(), optionRow()));
    updateDisplay();
}

// Cancelling goes through the chooser, whose canceled state the caller reads afterwards. Before
// initialize there is no chooser to ask, and the dialog just closes.
void PreTestForcedSpeedPanel::CancelButton()
{
    if (mChooser)
        handle(mChooser->cancel());
    else
        QDialog::reject();
}

// QDialog comes here for Escape and the close box; passing them on makes them end the run just as
// the Cancel button does.
void PreTestForcedSpeedPanel::reject()
{
    CancelButton();
}
