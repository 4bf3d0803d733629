/*
 * Edits one drill set in a modal dialog, keeping no editing state here beyond numbers typed into
 * the fields and not yet handed on. Signals from the editing controls go through act(), which
 * gives the presenter any typed number, runs the presenter's action, and then has refresh() set
 * the controls from the presenter. Setting controls can raise the same signals a user does, so the
 * fill helpers block them while they work; otherwise showing the state would start new actions.
 * initializeName() has to run before each exec(), as it loads the set and shows it. OK and Cancel
 * bypass act(), because their aim is to end the run.
 */
#include "training/ui/editors/DrillEditorPanel.h"

#include "core/ui/sets/SetPanelSupport.h"
#include "training/editors/DrillEditorPresenter.h"
#include "training/ui/editors/NewDrillNamePanel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

using SetPanelSupport::toQString;

namespace {

// Rebuilds a list and marks one row. A selected value outside the list, such as -1 or any value
// when names is empty, leaves no row marked.
void fillList(QListWidget* list, const std::vector<std::string>& names, int selected)
{
    // clear() and setCurrentRow() both change the current row. Unblocked, each would send
    // currentRowChanged into act(), which refreshes and so would fill this same list again.
    const QSignalBlocker quiet(list);
    list->clear();
    for (const std::string& name : names)
        list->addItem(toQString(name));
    if (selected >= 0 && selected < list->count()) {
        list->setCurrentRow(selected);
        list->scrollToItem(list->item(selected));
    }
}

// Wraps the shared helper of the same name with the signals blocked. The call has to stay
// qualified: a plain fillMenu would find this function and recurse without end.
void fillMenu(QComboBox* menu, const std::vector<std::string>& names, int chosen)
{
    const QSignalBlocker quiet(menu);
    SetPanelSupport::fillMenu(menu, names, chosen);
}

// Shows a number the presenter already holds. Leaving the field unmodified matters as much as the
// text, since storeTypedFields() takes a modified field for user input and would hand the shown,
// perhaps rounded, value back.
void showNumber(QLineEdit* field, const QString& text)
{
    const QSignalBlocker quiet(field);
    field->setText(text);
    field->setModified(false);
}

} // namespace

// The cast to DrillEditorView is made here because the base is private: inside std::make_unique
// the conversion would not be accessible. The presenter is built before the widgets, so its
// constructor must not call back into the view.
DrillEditorPanel::DrillEditorPanel(QWidget* parent)
    : QDialog(parent)
    , mPresenter(std::make_unique<DrillEditorPresenter>(static_cast<DrillEditorView&>(*this)))
    , mDescriptionText(new QLabel(this))
    , mReadOnlyTxt(new QLabel(tr("This is a built-in drill set: its drills can be looked at, but not changed."), this))
    , mDrillTableView(new QListWidget(this))
    , mSessionTableView(new QListWidget(this))
    , mDrillTextSetMenu(new QComboBox(this))
    , mDrillTextTableView(new QListWidget(this))
    , mPresetOptionsSetMenu(new QComboBox(this))
    , mPresetOptionsTableView(new QListWidget(this))
    , mSpeedControls(new QWidget(this))
    , mTargetSpeedMatrix(new QButtonGroup(this))
    , mRelativeGroup(new QWidget(this))
    , mRelativeTimeTxt(new QLabel(tr("Times Your Base Reading Speed (BRS)"), this))
    , mRelativeMultiplierEdit(new QLineEdit(this))
    , mRelativeForceToCharChk(new QCheckBox(tr("Force to Characters Per Minute"), this))
    , mExplicitGroup(new QWidget(this))
    , mExplicitSpeedEdit(new QLineEdit(this))
    , mExplicitSpeedMenu(new QComboBox(this))
    , mSpeechControls(new QWidget(this))
    , mTextToSpeechTxt(new QLabel(tr("Speech speed:"), this))
    , mTextToSpeechEdt(new QLineEdit(this))
    , mTextToSpeechUp(new QToolButton(this))
    , mTextToSpeechDown(new QToolButton(this))
    , mTextToSpeechDescTxt(new QLabel(tr("From 1, the slowest, to 20, the fastest."), this))
    , mDrillAddButton(new QPushButton(tr("Add..."), this))
    , mDrillDuplicateButton(new QPushButton(tr("Duplicate..."), this))
    , mDrillRemoveButton(new QPushButton(tr("Remove"), this))
    , mSessionAddButton(new QPushButton(tr("Add"), this))
    , mSessionRemoveButton(new QPushButton(tr("Remove"), this))
    , mOkButton(new QPushButton(tr("OK"), this))
    , mCancelButton(new QPushButton(tr("Cancel"), this))
    , mNewDrillNamePanel(new NewDrillNamePanel(this))
{
    setObjectName(QStringLiteral("DrillEditorPanel"));
    setWindowTitle(tr("Drill Editor"));
    setModal(true);
    resize(980, 600);

    QFont heading = mDescriptionText->font();
    heading.setBold(true);
    mDescriptionText->setFont(heading);
    mReadOnlyTxt->setStyleSheet(QStringLiteral("color: #a03000;"));
    mDrillTableView->setObjectName(QStringLiteral("mDrillTableView"));
    mSessionTableView->setObjectName(QStringLiteral("mSessionTableView"));
    mDrillTextTableView->setObjectName(QStringLiteral("mDrillTextTableView"));
    mPresetOptionsTableView->setObjectName(QStringLiteral("mPresetOptionsTableView"));
    mSessionTableView->setMaximumWidth(110);
    // Long text set names do not widen the window: that pop-up shows what fits. The option
    // sets' whole names show (after each filling), as the voice sets differ from the others
    // only at their ends.
    mDrillTextSetMenu->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Together with the policy above, the pop-up asks for room for about 12 characters, whatever
    // the longest set name is.
    mDrillTextSetMenu->setMinimumContentsLength(12);
    // Push buttons in a QDialog are auto-default, so a focused one would take over the Enter key.
    // Switching that off keeps Enter for OK, the default button below.
    for (QPushButton* b : {mDrillAddButton, mDrillDuplicateButton, mDrillRemoveButton, mSessionAddButton,
             mSessionRemoveButton, mCancelButton})
        b->setAutoDefault(false);
    mOkButton->setDefault(true);

    // The drills, then the sessions of the drill chosen.
    auto* drills = new QGroupBox(tr("Drills"), this);
    auto* drillsLayout = new QVBoxLayout(drills);
    drillsLayout->addWidget(mDrillTableView, 1);
    auto* drillButtons = new QHBoxLayout;
    drillButtons->addWidget(mDrillAddButton);
    drillButtons->addWidget(mDrillDuplicateButton);
    drillButtons->addWidget(mDrillRemoveButton);
    drillsLayout->addLayout(drillButtons);

    auto* sessions = new QGroupBox(tr("Sessions"), this);
    auto* sessionsLayout = new QVBoxLayout(sessions);
    sessionsLayout->addWidget(mSessionTableView, 1);
    auto* sessionButtons = new QHBoxLayout;
    sessionButtons->addWidget(mSessionAddButton);
    sessionButtons->addWidget(mSessionRemoveButton);
    sessionsLayout->addLayout(sessionButtons);

    // The session shown: its drill text, its options, and its speed or its speech speed.
    auto* session = new QGroupBox(tr("Session"), this);
    auto* sessionLayout = new QVBoxLayout(session);
    // Builds one titled column: label and set menu on a line, the list beneath taking the spare
    // height. The menu and list were created as children of the dialog; the layout moves them
    // under the session box once it is installed there.
    auto column = [session](const QString& title, QComboBox* menu, QListWidget* list) {
        auto* heading = new QHBoxLayout;
        heading->addWidget(new QLabel(title, session));
        heading->addWidget(menu, 1);
        auto* box = new QVBoxLayout;
        box->addLayout(heading);
        box->addWidget(list, 1);
        return box;
    };
    auto* lists = new QHBoxLayout;
    lists->addLayout(column(tr("Drill text set:"), mDrillTextSetMenu, mDrillTextTableView), 1);
    lists->addLayout(column(tr("Preset options set:"), mPresetOptionsSetMenu, mPresetOptionsTableView), 1);
    sessionLayout->addLayout(lists, 1);

    // Both rows are children of mSpeedControls, so hiding or disabling that widget covers them too
    // and refresh() need not treat them singly.
    auto* relativeRow = new QRadioButton(tr("Relative speed:"), mSpeedControls);
    auto* explicitRow = new QRadioButton(tr("Explicit speed:"), mSpeedControls);
    relativeRow->setObjectName(QStringLiteral("mTargetSpeedRelative"));
    explicitRow->setObjectName(QStringLiteral("mTargetSpeedExplicit"));
    // The SpeedRow values serve as button ids. idClicked therefore delivers a value
    // TargetSpeedMatrix() can take directly, and refresh() and targetSpeedRow() find a row by the
    // same number.
    mTargetSpeedMatrix->addButton(relativeRow, static_cast<int>(DrillEditorPresenter::SpeedRow::Relative));
    mTargetSpeedMatrix->addButton(explicitRow, static_cast<int>(DrillEditorPresenter::SpeedRow::Explicit));
    mRelativeMultiplierEdit->setObjectName(QStringLiteral("mRelativeMultiplierEdit"));
    // The validator lets two decimals be typed, though refresh() shows only one: an entry of 1.25
    // is handed on as 1.25 and then shown rounded.
    mRelativeMultiplierEdit->setValidator(new QDoubleValidator(0.0, 100.0, 2, mRelativeMultiplierEdit));
    mRelativeMultiplierEdit->setMaximumWidth(70);
    auto* relativeLayout = new QGridLayout(mRelativeGroup);
    relativeLayout->setContentsMargins(0, 0, 0, 0);
    relativeLayout->addWidget(mRelativeMultiplierEdit, 0, 0);
    relativeLayout->addWidget(mRelativeTimeTxt, 0, 1);
    relativeLayout->addWidget(mRelativeForceToCharChk, 1, 0, 1, 2);
    relativeLayout->setColumnStretch(1, 1);
    mExplicitSpeedEdit->setObjectName(QStringLiteral("mExplicitSpeedEdit"));
    mExplicitSpeedEdit->setValidator(new QIntValidator(0, 99999, mExplicitSpeedEdit));
    mExplicitSpeedEdit->setMaximumWidth(70);
    mExplicitSpeedMenu->addItems({tr("WPM"), tr("CPS"), tr("CPM")}); // the index is the unit code
    auto* explicitLayout = new QHBoxLayout(mExplicitGroup);
    explicitLayout->setContentsMargins(0, 0, 0, 0);
    explicitLayout->addWidget(mExplicitSpeedEdit);
    explicitLayout->addWidget(mExplicitSpeedMenu);
    explicitLayout->addStretch();
    auto* speedLayout = new QGridLayout(mSpeedControls);
    speedLayout->setContentsMargins(0, 0, 0, 0);
    speedLayout->addWidget(relativeRow, 0, 0, Qt::AlignTop);
    speedLayout->addWidget(mRelativeGroup, 0, 1);
    speedLayout->addWidget(explicitRow, 1, 0);
    speedLayout->addWidget(mExplicitGroup, 1, 1);
    speedLayout->setColumnStretch(1, 1);

    mTextToSpeechEdt->setObjectName(QStringLiteral("mTextToSpeechEdt"));
    mTextToSpeechEdt->setValidator(new QIntValidator(
        DrillEditorPresenter::kMinSpeechSpeed, DrillEditorPresenter::kMaxSpeechSpeed, mTextToSpeechEdt));
    mTextToSpeechEdt->setMaximumWidth(50);
    mTextToSpeechUp->setArrowType(Qt::UpArrow);
    mTextToSpeechDown->setArrowType(Qt::DownArrow);
    mTextToSpeechUp->setObjectName(QStringLiteral("mTextToSpeechStepperUp"));
    mTextToSpeechDown->setObjectName(QStringLiteral("mTextToSpeechStepperDown"));
    // Auto-repeat makes a held arrow send clicked again and again, so each repeat is a full act()
    // with its own step and refresh.
    for (QToolButton* b : {mTextToSpeechUp, mTextToSpeechDown}) {
        b->setFixedSize(18, 12);
        b->setAutoRepeat(true);
    }
    auto* stepper = new QVBoxLayout;
    stepper->setSpacing(0);
    stepper->addWidget(mTextToSpeechUp);
    stepper->addWidget(mTextToSpeechDown);
    auto* speechLayout = new QHBoxLayout(mSpeechControls);
    speechLayout->setContentsMargins(0, 0, 0, 0);
    speechLayout->addWidget(mTextToSpeechTxt);
    speechLayout->addWidget(mTextToSpeechEdt);
    speechLayout->addLayout(stepper);
    speechLayout->addWidget(mTextToSpeechDescTxt);
    speechLayout->addStretch();

    auto* speed = new QGroupBox(tr("Speed"), session);
    auto* speedBox = new QVBoxLayout(speed);
    speedBox->addWidget(mSpeedControls);
    speedBox->addWidget(mSpeechControls);
    sessionLayout->addWidget(speed);

    // The sessions column has stretch 0 and a list at most 110 pixels wide, so extra width goes to
    // the other two, 2 parts to the drills and 6 to the session.
    auto* columns = new QHBoxLayout;
    columns->addWidget(drills, 2);
    columns->addWidget(sessions, 0);
    columns->addWidget(session, 6);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(mReadOnlyTxt);
    bottom->addStretch();
    bottom->addWidget(mCancelButton);
    bottom->addWidget(mOkButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mDescriptionText);
    layout->addLayout(columns, 1);
    layout->addLayout(bottom);

    // Every control reports the user's doing only; refresh() shows the state without signals.
    connect(mDrillTableView, &QListWidget::currentRowChanged, this,
        [this](int row) { act([&] { mPresenter->selectDrill(row); }); });
    connect(mSessionTableView, &QListWidget::currentRowChanged, this,
        [this](int row) { act([&] { mPresenter->selectSession(row); }); });
    // activated comes only from the user's choice, unlike currentIndexChanged. It also comes when
    // the entry already shown is chosen again, so the presenter can be given the same index twice.
    connect(mDrillTextSetMenu, &QComboBox::activated, this,
        [this](int index) { act([&] { mPresenter->DrillTextSetMenu(index); }); });
    connect(mPresetOptionsSetMenu, &QComboBox::activated, this,
        [this](int index) { act([&] { mPresenter->PresetOptionsSetMenu(index); }); });
    connect(mDrillTextTableView, &QListWidget::currentRowChanged, this,
        [this](int row) { act([&] { mPresenter->selectText(row); }); });
    connect(mPresetOptionsTableView, &QListWidget::currentRowChanged, this,
        [this](int row) { act([&] { mPresenter->selectOption(row); }); });
    // idClicked follows a click, not a change of check state, so refresh() can set the radio
    // buttons without blocking the group's signals.
    connect(mTargetSpeedMatrix, &QButtonGroup::idClicked, this,
        [this](int row) { act([&] { mPresenter->TargetSpeedMatrix(row); }); });
    // A number field changes its session when its editing ends, and only when the user has
    // typed in it, so that passing through a field never rounds what it shows into the session.
    for (QLineEdit* field : {mExplicitSpeedEdit, mRelativeMultiplierEdit, mTextToSpeechEdt})
        connect(field, &QLineEdit::editingFinished, this, [this] { act([] {}); });
    connect(mExplicitSpeedMenu, &QComboBox::activated, this,
        [this](int index) { act([&] { mPresenter->ExplicitSpeedMenu(index); }); });
    connect(mRelativeForceToCharChk, &QCheckBox::clicked, this,
        [this](bool on) { act([&] { mPresenter->RelativeForceToCharChk(on); }); });
    // Because act() stores typed text first, a step counts from what the field shows: with 7 typed
    // and the up arrow pressed, the presenter gets 7 and then the step of 1.
    connect(mTextToSpeechUp, &QToolButton::clicked, this, [this] { act([&] { mPresenter->TextToSpeechStepper(1); }); });
    connect(
        mTextToSpeechDown, &QToolButton::clicked, this, [this] { act([&] { mPresenter->TextToSpeechStepper(-1); }); });
    connect(mDrillAddButton, &QPushButton::clicked, this, [this] { act([&] { mPresenter->AddDrillButton(); }); });
    connect(mDrillDuplicateButton, &QPushButton::clicked, this,
        [this] { act([&] { mPresenter->DuplicateDrillButton(); }); });
    connect(mDrillRemoveButton, &QPushButton::clicked, this, [this] { act([&] { mPresenter->RemoveDrillButton(); }); });
    connect(mSessionAddButton, &QPushButton::clicked, this, [this] { act([&] { mPresenter->AddSessionButton(); }); });
    connect(
        mSessionRemoveButton, &QPushButton::clicked, this, [this] { act([&] { mPresenter->RemoveSessionButton(); }); });
    // Connected directly, not through act(): OKButton() stores the typed fields itself, and
    // CancelButton() has no use for them.
    connect(mOkButton, &QPushButton::clicked, this, &DrillEditorPanel::OKButton);
    connect(mCancelButton, &QPushButton::clicked, this, &DrillEditorPanel::CancelButton);
}

// Defined here, where DrillEditorPresenter is complete. The header only declares that class, and
// unique_ptr cannot delete an incomplete type.
DrillEditorPanel::~DrillEditorPanel() = default;

// Gives null for a row that is no SpeedRow id, since the group then has no such button.
QRadioButton* DrillEditorPanel::targetSpeedRow(int row) const
{
    return qobject_cast<QRadioButton*>(mTargetSpeedMatrix->button(row));
}

// The order is the rule here. With 300 typed for session 1 and a click on session 2, the 300 must
// reach session 1 before selectSession() moves on; the refresh then replaces the field's text with
// session 2's speed. Being a private template used only in this file, it can be defined here
// instead of in the header.
template<class Action> void DrillEditorPanel::act(Action action)
{
    // What is typed in a field and not yet taken belongs to the session shown before the
    // action, whatever control the action came from.
    storeTypedFields();
    action();
    // Runs whatever the action did, so if the presenter did not take a choice, the control goes
    // back to the state the presenter holds.
    refresh();
}

// Hands over only fields the user has changed, and each change once. It may run when nothing is
// pending, and then does nothing.
void DrillEditorPanel::storeTypedFields()
{
    if (mExplicitSpeedEdit->isModified()) {
        // The mark is cleared before the presenter is called, so a nested call of this method
        // cannot hand over the same text again.
        mExplicitSpeedEdit->setModified(false);
        // Text that is no number, an empty field included, arrives as 0. This can happen despite
        // the validator, because act() may be started by another control while the field is still
        // half typed.
        mPresenter->ExplicitSpeedEdit(mExplicitSpeedEdit->text().toInt());
    }
    if (mRelativeMultiplierEdit->isModified()) {
        mRelativeMultiplierEdit->setModified(false);
        bool ok = false;
        const double factor = QLocale().toDouble(mRelativeMultiplierEdit->text(), &ok);
        // Unlike the whole-number fields, an unreadable factor is dropped: the session keeps its
        // multiplier, and the refresh in act() puts it back in the field.
        if (ok)
            mPresenter->RelativeMultiplierEdit(factor);
    }
    if (mTextToSpeechEdt->isModified()) {
        mTextToSpeechEdt->setModified(false);
        mPresenter->TextToSpeechEdit(mTextToSpeechEdt->text().toInt());
    }
}

// Loads the set into the presenter, then shows it.
void DrillEditorPanel::initializeName(const std::string& setName)
{
    mPresenter->initializeName(setName);
    // Comes before the focus moves. A field may still hold typed text from a cancelled run, and
    // losing the focus could then store that text in the new set; refresh() overwrites it and
    // clears its mark.
    refresh();
    mDrillTableView->setFocus();
}

void DrillEditorPanel::refresh()
{
    // A const reference, so showing the state can call only the presenter's const methods.
    const DrillEditorPresenter& p = *mPresenter;
    mDescriptionText->setText(toQString(p.descriptionText()));
    mReadOnlyTxt->setVisible(p.readOnly());

    fillList(mDrillTableView, p.drillNames(), p.selectedDrill());
    // Rows are labelled from 1 but selected from 0: three sessions give "1", "2" and "3", and a
    // selectedSession() of 0 marks the row "1".
    std::vector<std::string> numbers;
    for (int i = 1; i <= p.sessionRows(); ++i)
        numbers.push_back(std::to_string(i));
    fillList(mSessionTableView, numbers, p.selectedSession());
    fillMenu(mDrillTextSetMenu, p.textSets(), p.chosenTextSet());
    fillList(mDrillTextTableView, p.texts(), p.selectedText());
    fillMenu(mPresetOptionsSetMenu, p.optionSets(), p.chosenOptionSet());
    SetPanelSupport::showWholeNames(mPresetOptionsSetMenu);
    fillList(mPresetOptionsTableView, p.options(), p.selectedOption());

    {
        // No row is claimed for a rule the matrix has none for.
        mTargetSpeedMatrix->setExclusive(false);
        // An exclusive group does not let its checked button be unchecked directly, so
        // exclusiveness is off during this loop. That way both rows can end up unchecked when
        // speedRow() matches neither id.
        for (QAbstractButton* row : mTargetSpeedMatrix->buttons())
            row->setChecked(mTargetSpeedMatrix->id(row) == static_cast<int>(p.speedRow()));
        mTargetSpeedMatrix->setExclusive(true);
    }
    // One decimal is shown, so a multiplier of 1.26 reads 1.3. The session still holds 1.26,
    // because an unmodified field is not stored.
    showNumber(mRelativeMultiplierEdit, QLocale().toString(p.multiplier(), 'f', 1));
    {
        const QSignalBlocker quiet(mRelativeForceToCharChk);
        mRelativeForceToCharChk->setChecked(p.forceToChar());
    }
    showNumber(mExplicitSpeedEdit, QString::number(p.explicitSpeed()));
    {
        const QSignalBlocker quiet(mExplicitSpeedMenu);
        // Relies on the menu's items standing in unit code order, as the constructor adds them.
        mExplicitSpeedMenu->setCurrentIndex(p.unit());
    }
    showNumber(mTextToSpeechEdt, QString::number(p.speechSpeed()));

    // Speech mode shows the speech speed in place of the speed rule.
    const bool speech = p.textToSpeech();
    // Hiding mSpeedControls hides both groups inside it, so the two settings below take visible
    // effect only outside speech mode.
    mSpeechControls->setVisible(speech);
    mSpeedControls->setVisible(!speech);
    const bool relative = p.speedRow() == DrillEditorPresenter::SpeedRow::Relative;
    mRelativeGroup->setVisible(relative);
    // Anything but Relative shows the explicit group, even when no radio button is checked.
    mExplicitGroup->setVisible(!relative);

    // In a read-only set the controls of the session are disabled, while the drill and session
    // lists are left alone so that the set can still be browsed.
    const bool editable = !p.readOnly();
    mDrillAddButton->setEnabled(p.addDrillEnabled());
    for (QPushButton* b : {mDrillDuplicateButton, mDrillRemoveButton, mSessionAddButton, mSessionRemoveButton})
        b->setEnabled(p.drillCommandsEnabled());
    // The element type is spelled out because the pointers are of different widget classes, from
    // which no common type would be deduced.
    for (QWidget* w : std::initializer_list<QWidget*> {mSpeedControls, mDrillTextSetMenu, mPresetOptionsSetMenu,
             mDrillTextTableView, mPresetOptionsTableView, mSpeechControls})
        w->setEnabled(editable);
}

// The presenter's way to ask for a drill name; it blocks until the name dialog closes. The panel
// gets a pointer to the caller's list, which stays valid for the whole modal run.
std::optional<std::string> DrillEditorPanel::runNewDrillName(
    const std::string& proposed, const DrillSessionFilesList& list)
{
    mNewDrillNamePanel->initializeName(proposed, &list);
    mNewDrillNamePanel->exec();
    mNewDrillNamePanel->hide();
    // The result of exec() is not looked at: what setName() gives after closing is the answer.
    return mNewDrillNamePanel->setName();
}

void DrillEditorPanel::OKButton()
{
    // Needed because OK can be pressed while a field still holds untaken text, and this path does
    // not pass through act().
    storeTypedFields();
    // When the presenter answers false the dialog stays open with its controls as they are, and
    // the user can go on editing.
    if (mPresenter->OKButton())
        done(QDialog::Accepted);
}

void DrillEditorPanel::CancelButton()
{
    mPresenter->CancelButton();
    // Calls done() and not reject(), which is overridden to come back here and would recurse
    // without end.
    done(QDialog::Rejected);
}
