/*
 * Builds the window for editing a story and its quiz and acts as the view of
 * CompTestEditorPresenter. Button clicks, radio clicks and typing are passed to the presenter,
 * which answers through the view methods at the end: they put texts into the widgets, move the
 * focus, run the load, save and readability dialogs, or close the window. The text signals are
 * connected only between showEvent and hideEvent. mShowing marks the moment when the program
 * itself replaces the story, so that this does not count as an edit.
 */
#include "training/ui/editors/CreateEditCompTestPanel.h"

#include "core/settings/PrefKeys.h"
#include "core/ui/editors/EditorPanelSupport.h"
#include "core/ui/editors/SpellCheckedTextView.h"
#include "core/ui/sets/SetPanelSupport.h"
#include "training/ui/pickers/LoadCompTestStory.h"
#include "training/ui/pickers/SaveCompTestPanel.h"
#include "training/ui/readability/ReadabilityStatisticsPanel.h"
#include "training/ui/selftest/SelfTestImages.h"

#include <QButtonGroup>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

using SetPanelSupport::toQString;

CreateEditCompTestPanel::CreateEditCompTestPanel(QWidget* parent)
    : QDialog(parent)
    , mTextView(new SpellCheckedTextView(this))
    , mTitleText(new QLabel(this))
    , mQuestionText(new QLineEdit(this))
    , mQuestionNumberText(new QLabel(this))
    , mAnswerText {new QLineEdit(this), new QLineEdit(this), new QLineEdit(this)}
    , mAnswerRadio {new QRadioButton(this), new QRadioButton(this), new QRadioButton(this)}
    , mAnswerArrowImage {new QLabel(this), new QLabel(this), new QLabel(this)}
    , mAnswerRadioMatrix(new QButtonGroup(this))
    , mCorrectAnswerText(new QLabel(this))
    , mLoadCompTestStory(new LoadCompTestStory(this))
    , mSaveCompTestPanel(new SaveCompTestPanel(this))
    , mReadabilityStatisticsPanel(new ReadabilityStatisticsPanel(this))
    , mPresenter(*this)
{
    setObjectName(QStringLiteral("CreateEditCompTestPanel"));
    setWindowTitle(tr("Comprehension Test Editor"));
    setModal(true);
    resize(720, 700);

    QFont heading = mTitleText->font();
    heading.setBold(true);
    mTitleText->setFont(heading);
    mTitleText->setObjectName(QStringLiteral("mTitleText"));
    mTextView->setObjectName(QStringLiteral("mTextView"));
    mTextView->setFont(QFont(QStringLiteral("Helvetica"), 12));
    // Tab moves on to the next field instead of putting a tab character into the story.
    mTextView->setTabChangesFocus(true);
    mTextView->setMinimumHeight(220);
    mQuestionText->setObjectName(QStringLiteral("mQuestionText"));
    // No length limit on the fields: a field would cut a pasted text without a word, while the
    // checks of Save name a text that is too long and keep it whole.
    mQuestionNumberText->setObjectName(QStringLiteral("mQuestionNumberText"));
    // Wide enough for the longest number, so the question field does not shift when the user goes
    // from "9." to "10." or "100.".
    mQuestionNumberText->setMinimumWidth(mQuestionNumberText->fontMetrics().horizontalAdvance(QStringLiteral("100.")));
    mQuestionNumberText->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mCorrectAnswerText->setObjectName(QStringLiteral("mCorrectAnswerText"));

    using EditorPanelSupport::addButton;

    // The quiz: the question with its number and arrows to the questions either side, then
    // the page's three choices, each with its radio cell and the correct answer's arrow.
    auto* quiz = new QGroupBox(tr("Quiz"), this);
    auto* grid = new QGridLayout(quiz);
    grid->addWidget(new QLabel(tr("Question"), quiz), 0, 0, 1, 2);
    grid->addWidget(mQuestionNumberText, 0, 2);
    grid->addWidget(mQuestionText, 0, 3);
    auto* questionButtons = new QHBoxLayout;
    addButton(this, questionButtons, tr("Previous"), "PreviousQuestion", &CreateEditCompTestPanel::PreviousQuestion);
    addButton(this, questionButtons, tr("Next"), "NextQuestion", &CreateEditCompTestPanel::NextQuestion);
    grid->addLayout(questionButtons, 0, 4);
    const QPixmap arrow = SelfTestImages::arrow();
    // Field f takes grid row f + 1, as row 0 holds the question: the arrow in column 0, the radio
    // cell across 1 and 2, the text in 3. Object names count from 1, so field 0 gives
    // "Answer1Radio" and "mAnswer1Text".
    for (int field = 0; field < 3; ++field) {
        const auto f = static_cast<std::size_t>(field);
        mAnswerRadio[f]->setObjectName(QStringLiteral("Answer%1Radio").arg(field + 1));
        mAnswerText[f]->setObjectName(QStringLiteral("mAnswer%1Text").arg(field + 1));
        mAnswerArrowImage[f]->setObjectName(QStringLiteral("mAnswer%1ArrowImage").arg(field + 1));
        // The label keeps the arrow's size even with an empty pixmap, so the rows do not move when
        // an arrow comes or goes.
        mAnswerArrowImage[f]->setFixedSize(arrow.size());
        // The id given here is what idClicked hands to answerRadio, so it has to stay the field
        // index 0 to 2.
        mAnswerRadioMatrix->addButton(mAnswerRadio[f], field);
        grid->addWidget(mAnswerArrowImage[f], field + 1, 0);
        grid->addWidget(mAnswerRadio[f], field + 1, 1, 1, 2);
        grid->addWidget(mAnswerText[f], field + 1, 3);
    }
    auto* choiceButtons = new QHBoxLayout;
    addButton(
        this, choiceButtons, tr("Previous Choices"), "PreviousChoices", &CreateEditCompTestPanel::PreviousChoices);
    addButton(this, choiceButtons, tr("Next Choices"), "NextChoices", &CreateEditCompTestPanel::NextChoices);
    choiceButtons->addSpacing(12);
    choiceButtons->addWidget(mCorrectAnswerText, 1);
    // Row 4 is the first one below the three choices in rows 1 to 3.
    grid->addLayout(choiceButtons, 4, 3, 1, 2);
    // The column of the text fields takes the extra width when the window grows.
    grid->setColumnStretch(3, 1);

    auto* buttons = new QHBoxLayout;
    addButton(this, buttons, tr("New"), "NewButton", &CreateEditCompTestPanel::NewButton);
    addButton(this, buttons, tr("Open..."), "OpenButton", &CreateEditCompTestPanel::OpenButton);
    addButton(this, buttons, tr("Save"), "SaveButton", &CreateEditCompTestPanel::SaveButton);
    addButton(this, buttons, tr("Save As..."), "SaveAsButton", &CreateEditCompTestPanel::SaveAsButton);
    addButton(this, buttons, tr("Readability..."), "ReadabilityButton", &CreateEditCompTestPanel::ReadabilityButton);
    buttons->addStretch();
    addButton(this, buttons, tr("Done"), "DoneButton", &CreateEditCompTestPanel::DoneButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mTitleText);
    layout->addWidget(new QLabel(tr("Story:"), this));
    layout->addWidget(mTextView, 1);
    layout->addWidget(quiz);
    layout->addLayout(buttons);

    // The radio cells answer the user's clicks only; the program sets them without a signal.
    connect(mAnswerRadioMatrix, &QButtonGroup::idClicked, this, [this](int field) { mPresenter.answerRadio(field); });
}

// Searches the child widgets by object name and gives null when none matches.
QPushButton* CreateEditCompTestPanel::button(const QString& objectName) const
{
    return findChild<QPushButton*>(objectName);
}

// Connecting waits until the window is shown, so a story loaded by the caller beforehand reaches
// the presenter through no text signal.
void CreateEditCompTestPanel::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    startObserving();
}

void CreateEditCompTestPanel::hideEvent(QHideEvent* event)
{
    stopObserving();
    QDialog::hideEvent(event);
}

void CreateEditCompTestPanel::startObserving()
{
    // A show event can come without a hide event before it. Dropping the old connections first
    // keeps one edit from being reported twice.
    stopObserving();
    mObservers.push_back(connect(mTextView, &QPlainTextEdit::textChanged, this, [this] {
        if (!mShowing)
            mPresenter.textChanged();
    }));
    // textEdited is the user's typing only, never a text the program puts in.
    mObservers.push_back(connect(mQuestionText, &QLineEdit::textEdited, this,
        [this](const QString& text) { mPresenter.typeQuestion(text.toStdString()); }));
    // The lambda copies field, because the loop variable is gone by the time the user types. The
    // index passed on is the place on the page, 0 to 2.
    for (int field = 0; field < 3; ++field)
        mObservers.push_back(connect(mAnswerText[static_cast<std::size_t>(field)], &QLineEdit::textEdited, this,
            [this, field](const QString& text) { mPresenter.typeChoice(field, text.toStdString()); }));
}

void CreateEditCompTestPanel::stopObserving()
{
    // Only the connections made by startObserving are cut; the buttons and the radio group stay
    // connected for the life of the panel.
    for (const QMetaObject::Connection& c : mObservers)
        disconnect(c);
    mObservers.clear();
}

std::string CreateEditCompTestPanel::storyText() const
{
    return mTextView->toPlainText().toStdString();
}

void CreateEditCompTestPanel::showStory(const std::string& utf8)
{
    // setPlainText emits textChanged before it returns, so the flag needs to cover that call
    // alone; moving the cursor changes no text.
    mShowing = true;
    mTextView->setPlainText(toQString(utf8));
    mShowing = false;
    mTextView->moveCursor(QTextCursor::Start);
}

void CreateEditCompTestPanel::showTitle(const std::string& title)
{
    mTitleText->setText(toQString(title));
}

// Puts a whole page into the widgets. It needs no mShowing: setText on a line edit emits
// textChanged but not textEdited, and setChecked does not emit idClicked, so nothing here reaches
// the presenter as user input.
void CreateEditCompTestPanel::showQuestion(const CompTestQuestionDisplay& display)
{
    mQuestionNumberText->setText(toQString(display.numberText));
    mQuestionText->setText(toQString(display.questionText));
    const QPixmap arrow = SelfTestImages::arrow();
    // No cell is selected while the correct choice is on another page.
    mAnswerRadioMatrix->setExclusive(false);
    for (int field = 0; field < 3; ++field) {
        const auto f = static_cast<std::size_t>(field);
        mAnswerRadio[f]->setText(toQString(display.radioTitles[f]));
        // When selectedRadio matches none of 0 to 2, all three cells are cleared. That works only
        // while the group is not exclusive, since an exclusive group will not let its checked
        // button be unchecked.
        mAnswerRadio[f]->setChecked(display.selectedRadio == field);
        mAnswerText[f]->setText(toQString(display.choiceTexts[f]));
        // setText leaves the cursor at the end; going back to 0 shows the beginning of a text
        // longer than the field.
        mAnswerText[f]->setCursorPosition(0);
        mAnswerArrowImage[f]->setPixmap(display.arrows[f] ? arrow : QPixmap());
    }
    // Exclusive again, so that the user's click on one cell clears the others.
    mAnswerRadioMatrix->setExclusive(true);
    mQuestionText->setCursorPosition(0);
    mCorrectAnswerText->setText(toQString(display.correctAnswerText));
}

// Moves the focus to the field the presenter names. The line edits also get their text selected,
// so typing replaces it, while the story keeps its cursor and selection.
void CreateEditCompTestPanel::focusField(Field field)
{
    switch (field) {
    case Field::Story:
        mTextView->setFocus();
        return;
    case Field::Question:
        mQuestionText->setFocus();
        mQuestionText->selectAll();
        return;
    default: {
        // Subtracting Choice1 turns the enumerator into an array index: Choice1 gives 0 and the
        // value after it 1. Every value without a case of its own ends up here, so a new Field
        // that is not one of the three choices needs its own case, or the index leaves the array.
        QLineEdit* choice
            = mAnswerText[static_cast<std::size_t>(static_cast<int>(field) - static_cast<int>(Field::Choice1))];
        choice->setFocus();
        choice->selectAll();
        return;
    }
    }
}

void CreateEditCompTestPanel::selectStoryCharacters(std::size_t start, std::size_t end)
{
    EditorPanelSupport::selectCharacters(mTextView, start, end);
}

// Returns nothing when the dialog reports no choice. The names are read only after a successful
// run, and the two preference keys are the editor's own.
std::optional<CompTestChoice> CreateEditCompTestPanel::runLoadDialog()
{
    if (!mLoadCompTestStory->runWithSetPref(PrefKeys::kLastTestSetSavedInEditor, PrefKeys::kLastTestSavedInEditor))
        return std::nullopt;
    return CompTestChoice {mLoadCompTestStory->testStorySetName(), mLoadCompTestStory->testStoryFileName()};
}

// Both names are optional and go to the dialog as they are; an empty result tells the presenter
// that no name was chosen.
std::optional<CompTestName> CreateEditCompTestPanel::runSaveDialog(
    const std::optional<std::string>& setName, const std::optional<std::string>& testName)
{
    if (!mSaveCompTestPanel->runWithSetName(setName, testName))
        return std::nullopt;
    return CompTestName {mSaveCompTestPanel->testStorySetName(), mSaveCompTestPanel->testStoryFileName()};
}

// The statistics get the Mac Roman bytes prepared by the presenter, not the UTF-8 that storyText
// returns.
void CreateEditCompTestPanel::runReadability(const platform::MacRomanText& macRoman)
{
    mReadabilityStatisticsPanel->runFor(macRoman.bytes());
}

// Closes through done and not reject, because reject is overridden to call DoneButton and would
// lead back to the presenter instead of closing.
void CreateEditCompTestPanel::endEditing()
{
    done(QDialog::Accepted);
}
