/*
 * Holds the questions of the test being edited and applies typing and button presses to them. The
 * story text stays in the view and is read from there whenever it is checked, measured or saved.
 * Typing writes straight into the current question, while navigation and the answer radios go
 * through updateChoice, which rebuilds the display from the record. EditorDocument keeps the names
 * and the changed mark, and New, Open and Done consult it before the text is given up. Every save
 * validates first and ends in saveTheStoryAndQuiz.
 */
#include "training/editors/CompTestEditorPresenter.h"

#include "core/files/ObjUtils.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "platform/text/MacRoman.h"
#include "training/comptests/TestFiles.h"
#include "training/editors/EditorText.h"
#include "training/quiz/QuizText.h"

#include <string>

namespace {

using Field = CompTestValidation::Field;

} // namespace

CompTestEditorPresenter::CompTestEditorPresenter(CompTestEditorView& view)
    : mView(view)
    , m_aQuestions(kQuestions)
{
}

// Resets to a blank, unnamed test. The questions are replaced before goTo, which draws the first
// of them.
void CompTestEditorPresenter::initialize()
{
    mDocument.clearChanged();
    m_aQuestions.assign(kQuestions, CompQuestionRec {});
    initializeBuf(std::string(), std::nullopt, std::nullopt);
    goTo(0, 0);
}

void CompTestEditorPresenter::initializeBuf(
    const std::string& storyUtf8, const std::optional<std::string>& setName, const std::optional<std::string>& testName)
{
    setSetName(setName, testName);
    mView.showStory(storyUtf8);
}

// Takes the set name first, whereas saveTheStoryAndQuiz takes the test name first; swapped strings
// would still compile.
void CompTestEditorPresenter::setSetName(
    const std::optional<std::string>& setName, const std::optional<std::string>& testName)
{
    mDocument.setNames(setName, testName);
    mView.showTitle(titleText());
}

std::string CompTestEditorPresenter::titleText() const
{
    if (!mDocument.named())
        return "Test Set: Not Specified, Test: Not Specified";
    return formatWithStrings("Test Set: %@, Test: %@", {mDocument.setName(), mDocument.name()});
}

void CompTestEditorPresenter::typeQuestion(const std::string& utf8)
{
    current().sQuestion = utf8;
    // The display copy is kept in step with the record by hand, because typing does not redraw the
    // view.
    mDisplay.questionText = utf8;
    mDocument.textChanged();
}

void CompTestEditorPresenter::typeChoice(int field, const std::string& utf8)
{
    if (field < 0 || field > 2)
        return;
    // Choices lie in one array, three to a page: field 2 on page 1 is sAnswer[5].
    current().sAnswer[static_cast<std::size_t>(3 * m_nCurrentSet + field)] = utf8;
    mDisplay.choiceTexts[static_cast<std::size_t>(field)] = utf8;
    mDocument.textChanged();
}

void CompTestEditorPresenter::answerRadio(int field)
{
    if (field < 0 || field > 2)
        return;
    mDocument.textChanged();
    // The answer is stored as a slot across all pages, not as a field of this page, so it stays
    // put when the page changes.
    current().nCorrectAnswer = 3 * m_nCurrentSet + field;
    updateChoice();
}

void CompTestEditorPresenter::NextQuestion()
{
    if (m_nCurrentQuestion >= kQuestions - 1)
        return;
    // A newly shown question starts at its first page of choices, whichever page was open before.
    goTo(m_nCurrentQuestion + 1, 0);
    focus(Field::Question);
}

void CompTestEditorPresenter::PreviousQuestion()
{
    if (m_nCurrentQuestion <= 0)
        return;
    goTo(m_nCurrentQuestion - 1, 0);
    focus(Field::Question);
}

void CompTestEditorPresenter::NextChoices()
{
    if (m_nCurrentSet >= kPages - 1)
        return;
    goTo(m_nCurrentQuestion, m_nCurrentSet + 1);
    focus(Field::Choice1);
}

void CompTestEditorPresenter::PreviousChoices()
{
    if (m_nCurrentSet <= 0)
        return;
    goTo(m_nCurrentQuestion, m_nCurrentSet - 1);
    focus(Field::Choice1);
}

// Neither index is checked here; callers must keep question below kQuestions and page below
// kPages, since updateChoice indexes with both.
void CompTestEditorPresenter::goTo(int question, int page)
{
    m_nCurrentQuestion = question;
    m_nCurrentSet = page;
    updateChoice();
}

void CompTestEditorPresenter::updateChoice()
{
    const CompQuestionRec& rec = m_aQuestions[static_cast<std::size_t>(m_nCurrentQuestion)];
    CompTestQuestionDisplay d;
    d.numberText = std::to_string(m_nCurrentQuestion + 1) + ".";
    d.questionText = rec.sQuestion;
    for (int field = 0; field < 3; ++field) {
        const int slot = 3 * m_nCurrentSet + field;
        const auto f = static_cast<std::size_t>(field);
        d.radioTitles[f] = std::string(1, choiceLetter(slot)) + ".";
        d.choiceTexts[f] = rec.sAnswer[static_cast<std::size_t>(slot)];
        // With page 1 shown and a correct answer of 5, only field 2 (slot 5) gets the arrow and
        // the radio. When the correct answer is on another page, no arrow is set and selectedRadio
        // keeps its default.
        d.arrows[f] = slot == rec.nCorrectAnswer;
        if (d.arrows[f])
            d.selectedRadio = field;
    }
    // Names the correct letter even while its choice is on a page that is not shown.
    d.correctAnswerText = std::string("= correct answer (") + choiceLetter(rec.nCorrectAnswer) + ".)";
    mDisplay = d;
    mView.showQuestion(mDisplay);
}

void CompTestEditorPresenter::focus(Field field)
{
    // The cast carries the number across, so the two Field enums must give the same value to the
    // same field.
    mView.focusField(static_cast<CompTestEditorView::Field>(field));
}

// Returns true when the test may be saved. A fault that is a question leaves the decision to the
// user, and an answer of 1 accepts the test as it is; any other fault blocks the save and moves
// the editor to the place at fault.
bool CompTestEditorPresenter::validateTheTest()
{
    const std::optional<CompTestValidation::Fault> fault = CompTestValidation::check(mView.storyText(), m_aQuestions);
    if (!fault)
        return true;
    const std::string text = formatWithStrings(LumAlert::errorText(fault->key), fault->values);
    if (fault->question)
        return LumAlert::message(text, 1, 1) == 1;
    LumAlert::message(text, 0, 1);
    // The faulty question and page must be on screen before the focus moves, as the three choice
    // fields are shared by all pages.
    goTo(fault->questionIndex, fault->page);
    focus(fault->field);
    if (fault->field == Field::Story && fault->storyEnd > fault->storyStart)
        mView.selectStoryCharacters(fault->storyStart, fault->storyEnd);
    return false;
}

void CompTestEditorPresenter::NewButton()
{
    // The callback lets the document save through this presenter; a Cancel answer returns before
    // anything is cleared.
    if (mDocument.checkToSave([this] { return saveForQuestion(); }) == EditorDocument::Answer::Cancel)
        return;
    initialize();
}

void CompTestEditorPresenter::DoneButton()
{
    if (mDocument.checkToSave([this] { return saveForQuestion(); }) == EditorDocument::Answer::Cancel)
        return;
    mView.endEditing();
}

void CompTestEditorPresenter::OpenButton()
{
    if (mDocument.checkToSave([this] { return saveForQuestion(); }) == EditorDocument::Answer::Cancel)
        return;
    // The changed mark goes with the text it belongs to: a cancelled picker leaves both.
    const std::optional<CompTestChoice> choice = mView.runLoadDialog();
    if (!choice)
        return;
    // The editor is blanked before the test is read, so a failed openTest leaves an empty, unnamed
    // test rather than the previous one.
    initialize();
    openTest(*choice);
}

// Reads both files and checks the quiz before touching the editor, so each failure returns with
// the view and questions unchanged.
bool CompTestEditorPresenter::openTest(const CompTestChoice& choice)
{
    const std::string testName = EditorText::nameOfFile(choice.storyPath, TestFiles::kStoryExtension);
    const std::optional<platform::MacRomanText> story = TestFiles::getStoryFileFromURL(choice.storyPath, true, true);
    if (!story) {
        EditorDocument::tell(ErrorKeys::kStoryNotReadable, {testName});
        return false;
    }
    // The quiz is read as the editor wrote it: at-sign marks stay, so a save gives it back.
    std::optional<platform::MacRomanText> quiz;
    if (const auto quizPath = TestFiles::getURLRefFromSet(choice.setName, testName, TestFiles::kQuizExtension))
        quiz = TestFiles::getStoryFileFromURL(*quizPath, true, true);
    // A quiz that is absent or unreadable is read as empty text, so its absence alone does not
    // stop the story from opening.
    QuizText::ReadResult read = QuizText::read(quiz.value_or(platform::MacRomanText()));
    switch (read.fault) {
    case QuizText::Fault::TooManyChoices:
        EditorDocument::tell(ErrorKeys::kQuizTooManyChoices, {std::to_string(read.question + 1), testName});
        return false;
    case QuizText::Fault::TooLong:
        // A negative choice means that the question's own text is too long. Questions count from
        // 0, so index 4 is reported as 5.
        if (read.choice < 0)
            EditorDocument::tell(ErrorKeys::kQuizQuestionTooLong, {std::to_string(read.question + 1), testName});
        else
            EditorDocument::tell(ErrorKeys::kQuizChoiceTooLong,
                {std::string(1, choiceLetter(read.choice)), std::to_string(read.question + 1), testName});
        return false;
    case QuizText::Fault::None:
        break;
    }
    initializeBuf(EditorText::viewText(*story), choice.setName, testName);
    // The array must hold kQuestions entries, because navigation runs up to that limit without
    // asking its size. The goTo that follows replaces the old question on screen.
    m_aQuestions = std::move(read.questions);
    goTo(0, 0);
    return true;
}

void CompTestEditorPresenter::SaveButton()
{
    if (!validateTheTest())
        return;
    if (mDocument.readOnly()) {
        LumAlert::errorMessage(ErrorKeys::kReadOnlySet, 0, 1);
        return;
    }
    if (mDocument.named()) {
        saveTheStoryAndQuiz(mDocument.name(), mDocument.setName());
        return;
    }
    // An unnamed test gets its names from the dialog, and a cancelled dialog saves nothing.
    if (const std::optional<CompTestName> chosen = mView.runSaveDialog(std::nullopt, std::nullopt))
        saveTheStoryAndQuiz(chosen->testName, chosen->setName);
}

void CompTestEditorPresenter::SaveAsButton()
{
    if (mView.storyText().empty()) {
        LumAlert::errorMessage(ErrorKeys::kNoText, 0, 1);
        return;
    }
    // The current set being read-only is no obstacle here, since another set can be chosen;
    // saveTheStoryAndQuiz refuses a read-only target.
    if (!validateTheTest())
        return;
    if (const std::optional<CompTestName> chosen
        = mView.runSaveDialog(mDocument.optionalSetName(), mDocument.optionalName()))
        saveTheStoryAndQuiz(chosen->testName, chosen->setName);
}

// The save behind the New, Open and Done prompts. It returns true only once both files are
// written; a refused check, a cancelled dialog or a failed write gives false.
bool CompTestEditorPresenter::saveForQuestion()
{
    if (mDocument.readOnly()) {
        LumAlert::errorMessage(ErrorKeys::kReadOnlySet, 0, 1);
        return false;
    }
    if (!validateTheTest())
        return false;
    if (mDocument.named())
        return saveTheStoryAndQuiz(mDocument.name(), mDocument.setName());
    const std::optional<CompTestName> chosen = mView.runSaveDialog(std::nullopt, std::nullopt);
    return chosen && saveTheStoryAndQuiz(chosen->testName, chosen->setName);
}

bool CompTestEditorPresenter::saveTheStoryAndQuiz(const std::string& testName, const std::string& setName)
{
    if (ObjUtils::readOnlyName(setName)) {
        LumAlert::errorMessage(ErrorKeys::kReadOnlySet, 0, 1);
        return false;
    }
    // Both texts are converted before either file is touched, so one that cannot be converted
    // leaves the stored pair as it was.
    const std::optional<platform::MacRomanText> story = EditorText::storyBytes(mView.storyText());
    const std::optional<std::string> quizText = QuizText::write(m_aQuestions);
    const std::optional<platform::MacRomanText> quiz = quizText ? EditorText::macRomanBytes(*quizText) : std::nullopt;
    // The checks let through only what both files can hold; anything else is no save.
    bool written = story && quiz;
    // The quiz goes first, so that a quiz that cannot be written leaves no new story without it.
    if (written)
        written = TestFiles::saveQuizFile(*quiz, testName, setName) == 0
            && TestFiles::saveStoryFile(*story, testName, setName) == 0;
    if (!written) {
        EditorDocument::tell(ErrorKeys::kTestSaveErr, {testName, setName});
        return false;
    }
    // The names and the changed mark move only after both writes succeed; a failed save keeps the
    // old title and the unsaved state.
    setSetName(setName, testName);
    mDocument.clearChanged();
    return true;
}

// Measures the text as it stands in the view, unsaved edits included, with no validation
// beforehand.
void CompTestEditorPresenter::ReadabilityButton()
{
    const std::string story = mView.storyText();
    if (story.empty()) {
        LumAlert::errorMessage(ErrorKeys::kNoText, 0, 1);
        return;
    }
    // Only measured, never stored: a character without a Mac Roman form counts as "?".
    mView.runReadability(platform::utf8ToMacRomanLossy(story));
}
