/*
 * Shows a game's options as a window-modal sheet and passes each change to a GameOptionsPresenter,
 * which holds the values and the rules. Data goes round in one direction: a widget's signal calls
 * the presenter, and refresh then copies the presenter's controls back into the widgets. Number
 * fields need an extra step, commitFields, because text being typed has not yet become the field's
 * value. initializeGame fills the text list and gives the presenter its game and options. OK and
 * Cancel tell the presenter first and close the dialog last.
 */
#include "games/ui/machine/GameOptionsPanel.h"

#include "core/lists/LumCat.h"
#include "games/machine/GameOptionsPresenter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <functional>
#include <initializer_list>

namespace {

// A number field with its stepper: the arrows and the keys step through the sheet's rules
// (which keep the value within its bounds) rather than the field's own range, and a typed
// value counts when the editing ends.
class StepperField final : public QSpinBox {
public:
    StepperField(std::function<void(int)> onStep, QWidget* parent)
        : QSpinBox(parent)
        , mOnStep(std::move(onStep))
    {
        setRange(0, 999999); // wide, so that a value out of bounds can be typed and then brought in
        setKeyboardTracking(false);
        setAccelerated(true);
        setAlignment(Qt::AlignRight);
    }
    // Replaces the base step, so the field's number does not change here. The callback gives the
    // step count to the presenter, and the refresh after it writes the resulting number back. An
    // arrow click gives 1 or -1, Page Up gives 10.
    void stepBy(int steps) override { mOnStep(steps); }

protected:
    // The base class would switch an arrow off at the end of the field's range, for example down
    // at 0. Both stay on, so the presenter decides what a step does at a limit.
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }

private:
    std::function<void(int)> mOnStep;
};

// The position of an item is the number the presenter receives and returns, counted from 0, so the
// order of the texts passed in matters: in the height menu "3 rows" is item 2. The texts are
// looked up in the "GameOptionsPanel" translation context, as tr is not available in a free
// function.
QComboBox* menu(std::initializer_list<const char*> items, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    for (const char* item : items)
        box->addItem(QCoreApplication::translate("GameOptionsPanel", item));
    return box;
}

void setShown(QWidget* widget, bool shown)
{
    widget->setVisible(shown);
}

} // namespace

GameOptionsPanel::GameOptionsPanel(QWidget* parent)
    : QDialog(parent)
    , mPresenter(std::make_unique<GameOptionsPresenter>())
    , mEnableSoundButton(new QCheckBox(tr("Play the right and wrong sounds"), this))
    , mTextListMenu(new QComboBox(this))
    , mScreenColorMenu(menu({"Black text on white", "Yellow text on black"}, this))
    , mCustomLevelButton(new QPushButton(tr("Custom"), this))
    , mChallengOptionsBox(new QGroupBox(tr("Custom level settings"), this))
    , mHeightText(new QLabel(tr("Height:"), this))
    , mWidthText(new QLabel(tr("Width:"), this))
    , mHeightMenu(menu({"1 row", "2 rows", "3 rows", "4 rows", "5 rows"}, this))
    , mWidthMenu(menu({"Narrow", "Medium", "Wide"}, this))
    , mNumWordsToFlashText(new QLabel(tr("Words to flash:"), this))
    , mNumWordsToFlashMenu(menu({"2 words", "3 words", "4 words"}, this))
    , mRepeatWrongAnswerButton(new QCheckBox(tr("Ask a wrongly answered card again"), this))
    , mQuestionTypeText(new QLabel(tr("Answer by:"), this))
    , mQuestionTypeMenu(menu({"Picking from choices", "Typing the answer"}, this))
    , mFlashTextPositionText(new QLabel(tr("Flash position:"), this))
    , mFlashTextPositionMenu(menu({"Centre of the screen", "Anywhere on the screen"}, this))
    , mAnswerTimeText(new QLabel(tr("Search time (seconds):"), this))
    , mFlashAnswerTimeText(new QLabel(tr("Flash time (milliseconds):"), this))
    , mDelayResetTimeText(new QLabel(tr("Pause between flashes (milliseconds):"), this))
    , mFlashAnswerTimeEdit(new StepperField(
          [this](int steps) {
              mPresenter->flashAnswerStepper(steps);
              refresh();
          },
          this))
    , mDelayResetTimeEdit(new StepperField(
          [this](int steps) {
              mPresenter->delayResetStepper(steps);
              refresh();
          },
          this))
    , mSetDefaultsButton(new QPushButton(tr("Set Defaults"), this))
    , mOkButton(new QPushButton(tr("OK"), this))
    , mCancelButton(new QPushButton(tr("Cancel"), this))
{
    setObjectName(QStringLiteral("GameOptionsPanel"));
    setWindowTitle(tr("Game Options"));
    setWindowModality(Qt::WindowModal); // a sheet over its game
    mOkButton->setDefault(true);
    mTextListMenu->setMinimumContentsLength(28);
    mTextListMenu->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

    auto* general = new QGridLayout;
    general->addWidget(new QLabel(tr("Game text:"), this), 0, 0);
    general->addWidget(mTextListMenu, 0, 1);
    general->addWidget(new QLabel(tr("Screen colours:"), this), 1, 0);
    general->addWidget(mScreenColorMenu, 1, 1);
    general->addWidget(mEnableSoundButton, 2, 1);
    general->setColumnStretch(1, 1);

    auto* levelBox = new QGroupBox(tr("Level"), this);
    auto* levels = new QGridLayout(levelBox);
    for (int level = 1; level <= 10; ++level) {
        auto* button = new QPushButton(QString::number(level), levelBox);
        button->setCheckable(true);
        // A focused auto-default button would take the Enter key from OK, the dialog's default
        // button.
        button->setAutoDefault(false);
        button->setMinimumWidth(44);
        mChallengeLevelButton[static_cast<std::size_t>(level - 1)] = button;
        // Two rows of five: level 7 lands in row 1, column 1. The Custom button takes column 5
        // beside them and spans both rows.
        levels->addWidget(button, (level - 1) / 5, (level - 1) % 5);
        connect(button, &QPushButton::clicked, this, [this, level] { LevelButton(level); });
    }
    mCustomLevelButton->setCheckable(true);
    mCustomLevelButton->setAutoDefault(false);
    mCustomLevelButton->setToolTip(tr("The Challenge level: set every value yourself"));
    levels->addWidget(mCustomLevelButton, 0, 5, 2, 1);

    auto* details = new QGridLayout(mChallengOptionsBox);
    details->addWidget(mNumWordsToFlashText, 0, 0);
    details->addWidget(mNumWordsToFlashMenu, 0, 1);
    details->addWidget(mWidthText, 1, 0);
    details->addWidget(mWidthMenu, 1, 1);
    details->addWidget(mHeightText, 2, 0);
    details->addWidget(mHeightMenu, 2, 1);
    details->addWidget(mQuestionTypeText, 3, 0);
    details->addWidget(mQuestionTypeMenu, 3, 1);
    details->addWidget(mFlashTextPositionText, 4, 0);
    details->addWidget(mFlashTextPositionMenu, 4, 1);
    details->addWidget(mRepeatWrongAnswerButton, 5, 0, 1, 2);
    details->addWidget(mFlashAnswerTimeText, 6, 0);
    details->addWidget(mAnswerTimeText, 6, 0); // one of the two captions shows
    details->addWidget(mFlashAnswerTimeEdit, 6, 1);
    details->addWidget(mDelayResetTimeText, 7, 0);
    details->addWidget(mDelayResetTimeEdit, 7, 1);
    details->setColumnStretch(1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(mSetDefaultsButton);
    buttons->addStretch();
    buttons->addWidget(mCancelButton);
    buttons->addWidget(mOkButton);
    for (QPushButton* b : {mSetDefaultsButton, mCancelButton})
        b->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(general);
    layout->addWidget(levelBox);
    layout->addWidget(mChallengOptionsBox);
    layout->addStretch();
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize); // the sheet shrinks to the game's controls

    connect(mCustomLevelButton, &QPushButton::clicked, this, &GameOptionsPanel::CustomButton);
    connect(mSetDefaultsButton, &QPushButton::clicked, this, &GameOptionsPanel::SetDefaults);
    connect(mOkButton, &QPushButton::clicked, this, &GameOptionsPanel::OKButton);
    connect(mCancelButton, &QPushButton::clicked, this, &GameOptionsPanel::CancelButton);
    connect(mTextListMenu, &QComboBox::activated, this, &GameOptionsPanel::GameTextMenu);
    // Wires a menu to the presenter method that takes its item number. The signal is activated,
    // which Qt sends only for a user's choice, so refresh can set the index without calling the
    // presenter again. No refresh follows a choice here; a choice that should alter other controls
    // would need one.
    auto chosen = [this](QComboBox* box, void (GameOptionsPresenter::*choose)(int)) {
        connect(box, &QComboBox::activated, this, [this, choose](int item) { ((*mPresenter).*choose)(item); });
    };
    chosen(mScreenColorMenu, &GameOptionsPresenter::chooseScreenColor);
    chosen(mHeightMenu, &GameOptionsPresenter::chooseHeight);
    chosen(mWidthMenu, &GameOptionsPresenter::chooseWidth);
    chosen(mNumWordsToFlashMenu, &GameOptionsPresenter::chooseNumWordsToFlash);
    chosen(mQuestionTypeMenu, &GameOptionsPresenter::chooseQuestionType);
    chosen(mFlashTextPositionMenu, &GameOptionsPresenter::chooseTextPosition);
    // clicked, unlike toggled, is not sent by setChecked, so refresh does not feed the box's state
    // back to the presenter.
    connect(mEnableSoundButton, &QCheckBox::clicked, this, [this](bool on) { mPresenter->setEnableSound(on); });
    connect(mRepeatWrongAnswerButton, &QCheckBox::clicked, this,
        [this](bool on) { mPresenter->setRepeatWrongAnswers(on); });
    // Sent on Enter or when the field loses focus. The order matters: the presenter takes the
    // number, validates it, and only then does refresh show what it settled on, which may differ
    // from what was typed.
    connect(mFlashAnswerTimeEdit, &QSpinBox::editingFinished, this, [this] {
        mPresenter->flashAnswerEdit(mFlashAnswerTimeEdit->value());
        mPresenter->validateValues();
        refresh();
    });
    connect(mDelayResetTimeEdit, &QSpinBox::editingFinished, this, [this] {
        mPresenter->delayResetEdit(mDelayResetTimeEdit->value());
        mPresenter->validateValues();
        refresh();
    });
}

// Defined here, where GameOptionsPresenter is a complete type, as the unique_ptr needs that to
// delete it.
GameOptionsPanel::~GameOptionsPanel() = default;

void GameOptionsPanel::getGameOptions(GameOptionsRec& options) const
{
    mPresenter->getGameOptions(options);
}

GameOptionsRec GameOptionsPanel::gameOptions() const
{
    return mPresenter->gameOptions();
}

bool GameOptionsPanel::isDone() const
{
    return mPresenter->isDone();
}

void GameOptionsPanel::initializeGame(std::int32_t game, const GameOptionsRec& options, const LumCat& list)
{
    // The presenter goes first, because textNames is read from it just below.
    mPresenter->initializeGame(game, options, list);
    // Clearing and filling the menu moves its current index by itself; the signals of those moves
    // are held back. The first name added becomes current until refresh selects the presenter's
    // item.
    const QSignalBlocker quiet(mTextListMenu);
    mTextListMenu->clear();
    for (const std::string& name : mPresenter->textNames())
        mTextListMenu->addItem(QString::fromStdString(name));
    refresh();
}

void GameOptionsPanel::setGameOptions(const GameOptionsRec& options)
{
    mPresenter->setGameOptions(options);
    refresh();
}

// Level 10 is in slot 9; a level outside 1 to 10 gives nullptr.
QPushButton* GameOptionsPanel::levelButton(int level) const
{
    return level >= 1 && level <= 10 ? mChallengeLevelButton[static_cast<std::size_t>(level - 1)] : nullptr;
}

// Maps the presenter's control names to widgets. An edit and its stepper share one StepperField,
// so two names lead to the same widget. refresh uses the result without a null check, so a control
// added to the enumeration within kGameOptionControlCount needs a case here too.
QWidget* GameOptionsPanel::control(GameOptionControl control) const
{
    using C = GameOptionControl;
    switch (control) {
    case C::HeightText:
        return mHeightText;
    case C::WidthText:
        return mWidthText;
    case C::HeightMenu:
        return mHeightMenu;
    case C::WidthMenu:
        return mWidthMenu;
    case C::NumWordsToFlashText:
        return mNumWordsToFlashText;
    case C::NumWordsToFlashMenu:
        return mNumWordsToFlashMenu;
    case C::RepeatWrongAnswerButton:
        return mRepeatWrongAnswerButton;
    case C::QuestionTypeText:
        return mQuestionTypeText;
    case C::QuestionTypeMenu:
        return mQuestionTypeMenu;
    case C::FlashTextPositionText:
        return mFlashTextPositionText;
    case C::FlashTextPositionMenu:
        return mFlashTextPositionMenu;
    case C::AnswerTimeText:
        return mAnswerTimeText;
    case C::FlashAnswerTimeText:
        return mFlashAnswerTimeText;
    case C::DelayResetTimeText:
        return mDelayResetTimeText;
    case C::FlashAnswerTimeEdit:
    case C::FlashAnswerTimeStepper:
        return mFlashAnswerTimeEdit;
    case C::DelayResetTimeEdit:
    case C::DelayResetTimeStepper:
        return mDelayResetTimeEdit;
    }
    return nullptr;
}

void GameOptionsPanel::LevelButton(int level)
{
    // Must come before the level changes: the refresh below rewrites both fields, and a number
    // still being typed would be lost without reaching the presenter.
    commitFields();
    mPresenter->levelButton(level);
    refresh();
}

void GameOptionsPanel::CustomButton()
{
    commitFields();
    mPresenter->customButton();
    refresh();
}

void GameOptionsPanel::SetDefaults()
{
    // No commitFields here, unlike the level buttons: this handler does not hand over text still
    // being typed, and refresh replaces it with the presenter's numbers.
    mPresenter->setDefaults();
    refresh();
}

void GameOptionsPanel::GameTextMenu(int item)
{
    // The item is a position in the list of textNames, as initializeGame adds the names in that
    // order.
    commitFields();
    mPresenter->gameTextMenu(item);
    refresh();
}

void GameOptionsPanel::OKButton()
{
    commitFields();
    mPresenter->okButton();
    refresh();
    // Last, because done ends the modal loop and lets the caller go on; by then the presenter has
    // handled the OK.
    done(QDialog::Accepted);
}

void GameOptionsPanel::CancelButton()
{
    // The fields are not committed on this way out, and the presenter hears of the cancel before
    // the dialog's finished signal is sent.
    mPresenter->cancelButton();
    done(QDialog::Rejected);
}

void GameOptionsPanel::commitFields()
{
    // A value still being typed counts as typed.
    for (QSpinBox* field : {mFlashAnswerTimeEdit, mDelayResetTimeEdit}) {
        // interpretText may send valueChanged; it is held back so that nothing reacts before both
        // fields are read.
        const QSignalBlocker quiet(field);
        // With keyboard tracking off, value() keeps the old number while the user types. If the
        // field held 500 and now reads 750, value() still gives 500 until this call makes it 750.
        field->interpretText();
    }
    // Both numbers go over as typed, without the validateValues call that follows an ordinary end
    // of editing. Anything the field's wide range allows can arrive here.
    mPresenter->flashAnswerEdit(mFlashAnswerTimeEdit->value());
    mPresenter->delayResetEdit(mDelayResetTimeEdit->value());
}

// Makes the widgets match the presenter and sends nothing back to it. Handlers call it after the
// presenter has changed, so a widget never has to work out its own new state.
void GameOptionsPanel::refresh()
{
    const GameOptionsPresenter::Controls& c = mPresenter->controls();
    auto showItem = [](QComboBox* box, int item) {
        const QSignalBlocker quiet(box);
        // An index of -1 leaves the menu with nothing selected.
        box->setCurrentIndex(item);
    };
    showItem(mTextListMenu, c.textItem);
    showItem(mScreenColorMenu, c.screenColorItem);
    showItem(mHeightMenu, c.heightItem);
    showItem(mWidthMenu, c.widthItem);
    showItem(mNumWordsToFlashMenu, c.numWordsToFlashItem);
    showItem(mQuestionTypeMenu, c.questionTypeItem);
    showItem(mFlashTextPositionMenu, c.textPositionItem);
    mEnableSoundButton->setChecked(c.enableSound);
    mRepeatWrongAnswerButton->setChecked(c.repeatWrongAnswers);
    auto showChosen = [](QPushButton* button, bool chosen) {
        // A checkable button flips its own state when clicked, so a click on the level already
        // chosen would release it. Setting the state from the presenter puts it down again.
        button->setChecked(chosen);
        QFont font = button->font();
        font.setBold(chosen); // the pressed look alone is faint in some styles
        button->setFont(font);
    };
    // With levelCell at 3 only button 3 is down; a value outside 1 to 10 releases all ten.
    for (int level = 1; level <= 10; ++level)
        showChosen(levelButton(level), c.levelCell == level);
    showChosen(mCustomLevelButton, c.custom);
    for (QSpinBox* field : {mFlashAnswerTimeEdit, mDelayResetTimeEdit}) {
        const QSignalBlocker quiet(field);
        // setValue also replaces any text in the field, so typed input has to be committed before
        // refresh runs. The number is clamped to the field's own range of 0 to 999999.
        field->setValue(field == mFlashAnswerTimeEdit ? c.flashField : c.delayField);
    }

    // Collected from the presenter's answers and not from isVisible(), which is false for every
    // child while the dialog itself is off the screen.
    bool anyShown = false;
    for (int i = 0; i < kGameOptionControlCount; ++i) {
        const auto which = static_cast<GameOptionControl>(i);
        QWidget* widget = control(which);
        // One switch for all the detail controls: enabling does not depend on whether the control
        // is shown.
        widget->setEnabled(mPresenter->detailEnabled());
        // The field and its stepper are one widget, shown with either.
        const bool shown = mPresenter->isShown(which);
        // Only the edit's entry sets the visibility of the shared widget. Without this skip the
        // stepper's entry would set it a second time, and the later of the two would win.
        if (which == GameOptionControl::FlashAnswerTimeStepper || which == GameOptionControl::DelayResetTimeStepper)
            continue;
        setShown(widget, shown);
        anyShown = anyShown || shown;
    }
    // With no detail control to show, the whole group goes, frame and title included, and the
    // fixed-size layout closes the gap.
    mChallengOptionsBox->setVisible(anyShown);
}
