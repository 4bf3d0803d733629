// The comprehension test editor's rules over a scripted window: the example quiz saved byte
// for byte, open then save giving the same files, every save path checking the test first,
// built-in sets, texts the files cannot hold, quizzes the editor cannot open, the save
// question, the pages and the question limits.

#include "training/editors/CompTestEditorPresenter.h"

#include "core/files/StoryScramble.h"
#include "core/messages/DisplayKeys.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "platform/files/FileSystem.h"
#include "platform/text/StringTables.h"
#include "support/ExampleQuiz.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

namespace {

using Field = CompTestEditorView::Field;

// Stands in for the window: it answers the presenter from members a test fills in beforehand and
// keeps whatever the presenter shows. The `story` member serves both directions, since showStory
// overwrites what storyText returns, so a test can type a story by assigning it. Such an
// assignment tells the presenter nothing; a test that needs the change mark calls textChanged as
// well.
class ScriptedTestEditorView final : public CompTestEditorView {
public:
    std::string storyText() const override { return story; }
    void showStory(const std::string& utf8) override { story = utf8; }
    void showTitle(const std::string& t) override { title = t; }
    void showQuestion(const CompTestQuestionDisplay& d) override { display = d; }
    void focusField(Field f) override { focus = f; }
    void selectStoryCharacters(std::size_t start, std::size_t end) override { selection = {start, end}; }
    std::optional<CompTestChoice> runLoadDialog() override
    {
        // The answer in `load` is not used up: each run returns the same choice until the test
        // sets another. The counter lets a test prove that the dialog was not opened.
        ++loadRuns;
        return load;
    }
    std::optional<CompTestName> runSaveDialog(
        const std::optional<std::string>& set, const std::optional<std::string>& name) override
    {
        // The offer is recorded before the answer is looked up, so a cancelled dialog counts too.
        // An absent set or name is kept as "-", which tells it apart from an empty one.
        saveOffered.push_back({set.value_or("-"), name.value_or("-")});
        // With no answer queued the dialog counts as cancelled, so a test that wants a file
        // written must queue a name first.
        if (saveAnswers.empty())
            return std::nullopt;
        auto answer = saveAnswers.front();
        saveAnswers.pop_front();
        return answer;
    }
    // What is kept here are Mac Roman bytes, not UTF-8, so an expected value has to be spelled in
    // Mac Roman.
    void runReadability(const platform::MacRomanText& macRoman) override { readability = macRoman.bytes(); }
    void endEditing() override { ended = true; }

    std::string story;
    std::string title;
    CompTestQuestionDisplay display;
    Field focus = Field::Story;
    std::pair<std::size_t, std::size_t> selection {0, 0};
    std::optional<CompTestChoice> load;
    int loadRuns = 0;
    std::deque<std::optional<CompTestName>> saveAnswers;
    // Holds the set and name the dialog was opened with, not the ones it answered.
    std::vector<CompTestName> saveOffered;
    std::optional<std::string> readability;
    bool ended = false;
};

const std::string kExample = lumtest::kExampleQuiz;

class CompTestEditorPresenterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folders are made before the editor starts. "Set" is an ordinary set and "# Built in"
        // a read-only one; no other set folder exists, which the failed write test relies on.
        mData.seams().useSourceStringTables();
        platform::fs::createFolders(mData.dataFolder() + "Tests/Set");
        platform::fs::createFolders(mData.dataFolder() + "Tests/# Built in");
        mEditor.initialize();
    }
    std::string file(const std::string& set, const std::string& name) const
    {
        return mData.dataFolder() + "Tests/" + set + "/" + name;
    }
    // A stored story or quiz as its text: marker dropped, bytes unscrambled.
    std::string stored(const std::string& set, const std::string& name) const
    {
        // The expectation also proves the file carries its marker, so a quiz written as plain text
        // fails the calling test here. It does not stop the test: the bytes are returned either
        // way.
        std::string bytes = lumtest::readAll(file(set, name));
        EXPECT_TRUE(stripMarkerAndUnscramble(bytes)) << name;
        return bytes;
    }
    bool exists(const std::string& set, const std::string& name) const { return platform::fs::exists(file(set, name)); }
    // Types the example quiz into the editor the way a user does.
    void typeExample()
    {
        // The story is set in the window directly, so textChanged has to follow for the editor to
        // count it as typed.
        mView.story = "Ann lived on a farm.\nOne day a letter came.";
        mEditor.textChanged();
        // Three choices here and two in the next question: this difference is why saving the
        // example asks the equal question question, and why tests that save it queue an answer.
        type(0, "Where did the story take place?", {"In a city", "On a farm", "At sea"}, 1);
        mEditor.NextQuestion();
        type(1, "Who wrote the letter?", {"The farmer", "His son"}, 0);
    }
    void type(int question, const std::string& text, const std::vector<std::string>& choices, int correct)
    {
        // Walks to the question with the buttons, as the presenter's state is reached only through
        // them here. The index counts from 0 and must stay below 100, because NextQuestion stops
        // at 99 and the loop would not end.
        while (mEditor.currentQuestion() < question)
            mEditor.NextQuestion();
        while (mEditor.currentQuestion() > question)
            mEditor.PreviousQuestion();
        mEditor.typeQuestion(text);
        for (std::size_t c = 0; c < choices.size(); ++c) {
            // Three choices stand on a page. Choice index 4, the letter E, is on page 4 / 3 = 1 in
            // cell 4 % 3 = 1.
            const int page = static_cast<int>(c / 3);
            while (mEditor.currentPage() < page)
                mEditor.NextChoices();
            // Needed when the question was already showing a later page before the first choice is
            // typed; after that the page only moves forward.
            while (mEditor.currentPage() > page)
                mEditor.PreviousChoices();
            mEditor.typeChoice(static_cast<int>(c % 3), choices[c]);
            // The radio takes a cell of the shown page and not a choice index, so the mark must be
            // set while the choice's own page is up.
            if (static_cast<int>(c) == correct)
                mEditor.answerRadio(static_cast<int>(c % 3));
        }
        // Leaves the question on its first page, so that tests can read the first three cells of
        // the display afterwards.
        while (mEditor.currentPage() > 0)
            mEditor.PreviousChoices();
    }
    platform::RecordingAlertPresenter& alerts() { return mData.seams().alerts(); }
    std::vector<std::string> alertTexts() const
    {
        // Texts come in the order the alerts were shown, so comparing the whole list also proves
        // that no further alert appeared and which one came first.
        std::vector<std::string> texts;
        for (const auto& a : mData.seams().alerts().shown())
            texts.push_back(a.text);
        return texts;
    }
    static std::string errorText(const char* key, const std::vector<std::string>& values = {})
    {
        // The expected text is looked up by key in the same tables the program uses, so a test
        // names the message and not its wording.
        return formatWithStrings(LumAlert::errorText(key), values);
    }
    static std::string saveChanges()
    {
        // The save question lives in the display table and not among the errors, hence a helper
        // apart from errorText.
        return platform::StringTables::instance().text(DisplayKeys::kTable, DisplayKeys::kSaveChanges);
    }

    // The order of these members matters: the editor is constructed with the view, so the view
    // must come first. Destruction runs in reverse, so the view and the data folder outlive the
    // editor.
    lumtest::TempDataFolder mData;
    ScriptedTestEditorView mView;
    CompTestEditorPresenter mEditor {mView};
};

TEST_F(CompTestEditorPresenterTest, StartsEmptyOnQuestionOneWithChoiceAMarked)
{
    EXPECT_EQ(mView.title, "Test Set: Not Specified, Test: Not Specified");
    EXPECT_EQ(mView.story, "");
    EXPECT_EQ(mView.display.numberText, "1.");
    EXPECT_EQ(mView.display.radioTitles, (std::array<std::string, 3> {"A.", "B.", "C."}));
    // The arrow stands beside the correct choice, which is A until another one is marked.
    EXPECT_EQ(mView.display.arrows, (std::array<bool, 3> {true, false, false}));
    EXPECT_EQ(mView.display.selectedRadio, 0);
    EXPECT_EQ(mView.display.correctAnswerText, "= correct answer (A.)");
    EXPECT_FALSE(mEditor.isTextChanged());
    // The editor holds 100 question records from the start, however few are filled in, and an
    // untouched one equals a default record.
    EXPECT_EQ(mEditor.questions(), std::vector<CompQuestionRec>(100));
}

TEST_F(CompTestEditorPresenterTest, QuestionsAndPagesStopAtTheirEnds)
{
    mEditor.PreviousQuestion();
    EXPECT_EQ(mEditor.currentQuestion(), 0);
    mEditor.PreviousChoices();
    EXPECT_EQ(mEditor.currentPage(), 0);
    // Nine choices, A to I, make three pages. Two steps reach page 2, whose first cell is choice 2
    // * 3 = 6, the letter G.
    mEditor.NextChoices();
    mEditor.NextChoices();
    EXPECT_EQ(mView.display.radioTitles, (std::array<std::string, 3> {"G.", "H.", "I."}));
    EXPECT_EQ(mView.focus, Field::Choice1);
    mEditor.NextChoices();
    EXPECT_EQ(mEditor.currentPage(), 2);
    mEditor.NextQuestion(); // a new question opens on its first page
    EXPECT_EQ(mEditor.currentPage(), 0);
    EXPECT_EQ(mView.focus, Field::Question);
    // From question index 1, 120 steps would lead to 121; the editor stays at 99, which it shows
    // as "100.".
    for (int i = 0; i < 120; ++i)
        mEditor.NextQuestion();
    EXPECT_EQ(mEditor.currentQuestion(), 99);
    EXPECT_EQ(mView.display.numberText, "100.");
    // Running into either end is silent: the buttons do nothing and no alert is shown.
    EXPECT_TRUE(alertTexts().empty());
}

TEST_F(CompTestEditorPresenterTest, TheRadioOfAPageMarksItsChoiceAndMovesTheArrow)
{
    mEditor.NextChoices();
    mEditor.answerRadio(1);
    EXPECT_TRUE(mEditor.isTextChanged());
    // Cell 1 of page 1 is choice 1 * 3 + 1 = 4, so the stored answer is the index of E over all
    // pages and not the cell.
    EXPECT_EQ(mEditor.questions()[0].nCorrectAnswer, 4);
    EXPECT_EQ(mView.display.selectedRadio, 1);
    EXPECT_EQ(mView.display.correctAnswerText, "= correct answer (E.)");
    mEditor.PreviousChoices(); // the correct choice is on another page: no cell is selected
    EXPECT_EQ(mView.display.selectedRadio, -1);
    EXPECT_EQ(mView.display.arrows, (std::array<bool, 3> {false, false, false}));
}

TEST_F(CompTestEditorPresenterTest, SavingTheExampleWritesExactlyItsQuizAfterTheEqualQuestionQuestion)
{
    typeExample();
    mView.saveAnswers.push_back(CompTestName {"Set", "Farm"});
    // Answers are queued before the call because the alert is answered while SaveButton runs. The
    // index is the button's place: 0 is Yes and 1 is No.
    alerts().answerNext(0); // Yes: save although the questions have three and two choices
    mEditor.SaveButton();
    // An assertion and not an expectation, because the next line indexes the first alert.
    ASSERT_EQ(alertTexts(), std::vector<std::string> {errorText(ErrorKeys::kEqualQuestionErr)});
    EXPECT_EQ(alerts().shown()[0].buttons.size(), 2u);
    EXPECT_EQ(stored("Set", "Farm.tst"), kExample);
    // The window's line feeds become carriage returns in the file.
    EXPECT_EQ(stored("Set", "Farm.sty"), "Ann lived on a farm.\rOne day a letter came.");
    // A finished save gives the test its name and clears the change mark; later saves then need no
    // dialog.
    EXPECT_EQ(mView.title, "Test Set: Set, Test: Farm");
    EXPECT_FALSE(mEditor.isTextChanged());
}

TEST_F(CompTestEditorPresenterTest, NoToTheEqualQuestionQuestionSavesNothing)
{
    typeExample();
    mView.saveAnswers.push_back(CompTestName {"Set", "Farm"});
    alerts().answerNext(1);
    mEditor.SaveButton();
    EXPECT_FALSE(exists("Set", "Farm.sty"));
    EXPECT_FALSE(exists("Set", "Farm.tst"));
    // The save dialog was never opened although an answer was waiting: the test is checked before
    // a name is asked for.
    EXPECT_TRUE(mView.saveOffered.empty());
    EXPECT_TRUE(mEditor.isTextChanged());
}

TEST_F(CompTestEditorPresenterTest, OpenThenSaveGivesTheSameFiles)
{
    const std::string story = "Ann lived on a farm.\rA @Zorblat came by.\r\rThe end.";
    // The path given to root() starts at the temporary folder, while file() gives the full path;
    // both name the same file.
    mData.root().write("Lumivarro/Tests/Set/Farm.sty", scrambleStory(story));
    mData.root().write("Lumivarro/Tests/Set/Farm.tst", scrambleStory(kExample));
    // The choice names only the story file. The quiz is found beside it through the shared name.
    mView.load = CompTestChoice {"Set", file("Set", "Farm.sty")};
    mEditor.OpenButton();
    EXPECT_EQ(mView.title, "Test Set: Set, Test: Farm");
    // Carriage returns from the file reach the window as line feeds, and the empty line and the
    // "@" stay as they were.
    EXPECT_EQ(mView.story, "Ann lived on a farm.\nA @Zorblat came by.\n\nThe end.");
    EXPECT_EQ(mEditor.questions()[0].sQuestion, "Where did the story take place?");
    EXPECT_EQ(mEditor.questions()[0].nCorrectAnswer, 1);
    EXPECT_EQ(mEditor.questions()[1].sAnswer[1], "His son");
    EXPECT_EQ(mView.display.questionText, "Where did the story take place?");
    EXPECT_FALSE(mEditor.isTextChanged());

    // Opening changes nothing about the uneven choices, so saving an unedited test asks the same
    // question again.
    alerts().answerNext(0);
    mEditor.SaveButton(); // named: no save dialog
    EXPECT_TRUE(mView.saveOffered.empty());
    EXPECT_EQ(stored("Set", "Farm.sty"), story);
    EXPECT_EQ(stored("Set", "Farm.tst"), kExample);
}

TEST_F(CompTestEditorPresenterTest, AQuizNamedInOtherLettersIsOpenedAndSavedOverUnderItsOwnName)
{
    const std::string story = "Ann lived on a farm.";
    mData.root().write("Lumivarro/Tests/Set/Apple.sty", scrambleStory(story));
    // The story is "Apple" and the quiz "apple": the editor has to pair them without regard to
    // case.
    mData.root().write("Lumivarro/Tests/Set/apple.tst", kExample); // unmarked: read as plain text
    mView.load = CompTestChoice {"Set", file("Set", "Apple.sty")};
    mEditor.OpenButton();
    EXPECT_EQ(mView.title, "Test Set: Set, Test: Apple");
    EXPECT_EQ(mEditor.questions()[0].sQuestion, "Where did the story take place?");
    EXPECT_EQ(mEditor.questions()[1].sAnswer[1], "His son");

    type(1, "Who sent the letter?", {"The farmer", "His son"}, 1);
    alerts().answerNext(0);
    mEditor.SaveButton();
    EXPECT_TRUE(mView.saveOffered.empty());
    // The folder is listed, and not asked whether "Apple.tst" exists, because a file system that
    // ignores case would say yes for "apple.tst". Only the listed names show that no second quiz
    // was written beside the first.
    const auto entries = platform::fs::list(mData.dataFolder() + "Tests/Set");
    ASSERT_TRUE(entries);
    std::vector<std::string> names;
    for (const auto& entry : *entries)
        names.push_back(entry.name);
    // Sorted so that the order of the listing does not matter; capitals come before small letters.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string> {"Apple.sty", "apple.tst"}));
    // The quiz was plain text when opened. stored() demands the marker, so this also proves that
    // saving writes it marked and scrambled.
    const std::string quiz = stored("Set", "apple.tst");
    EXPECT_NE(quiz.find("Who sent the letter?"), std::string::npos) << quiz;
    EXPECT_EQ(quiz.find("Who wrote the letter?"), std::string::npos) << quiz;
}

TEST_F(CompTestEditorPresenterTest, AGapInTheQuestionsLosesNothing)
{
    mView.story = "Story.";
    type(0, "First?", {"a", "b"}, 0);
    type(2, "Third?", {"c", "d"}, 1); // question 2 left empty
    // Both save commands run through the same steps, to prove that neither skips the check.
    for (auto save : {&CompTestEditorPresenter::SaveButton, &CompTestEditorPresenter::SaveAsButton}) {
        // Without clearing, the second round would compare its one alert with the alerts of both
        // rounds.
        alerts().clear();
        // This answer stays in the queue, since the check stops the save before the dialog. By the
        // final save three equal answers wait and the first is taken.
        mView.saveAnswers.push_back(CompTestName {"Set", "Gap"});
        (mEditor.*save)();
        EXPECT_EQ(alertTexts(), std::vector<std::string> {errorText(ErrorKeys::kEmptyQuestionErr)});
        EXPECT_EQ(mEditor.currentQuestion(), 1); // the empty question is shown
        EXPECT_FALSE(exists("Set", "Gap.tst"));
        EXPECT_FALSE(exists("Set", "Gap.sty"));
    }
    EXPECT_EQ(mEditor.questions()[2].sQuestion, "Third?"); // every text is kept
    type(1, "Second?", {"e", "f"}, 0);
    mView.saveAnswers.push_back(CompTestName {"Set", "Gap"});
    mEditor.SaveButton();
    // The star takes the place of the third blank before the letter, so correct and other choices
    // line up. Each question has two choices here, so no question about unequal numbers comes up.
    EXPECT_EQ(stored("Set", "Gap.tst"),
        "1. First?\r  *A. a\r   B. b\r2. Second?\r  *A. e\r   B. f\r3. Third?\r   A. c\r  *B. d\r");
}

TEST_F(CompTestEditorPresenterTest, TheSaveQuestionsYesChecksTheTestToo)
{
    mView.story = "Story.";
    mEditor.textChanged();
    type(0, "Only one choice?", {"a"}, 0);
    alerts().answerNext(0); // Yes to "SaveChanges"
    mEditor.DoneButton();
    // Two alerts in this order: the save question, and then, because of the Yes, the same check
    // that SaveButton runs.
    EXPECT_EQ(alertTexts(), (std::vector<std::string> {saveChanges(), errorText(ErrorKeys::kLessThanTwoChoicesErr)}));
    EXPECT_FALSE(mView.ended); // the editor stays, with its text, at the fault
    EXPECT_EQ(mView.focus, Field::Choice1);
    EXPECT_TRUE(mView.saveOffered.empty());
    // The failed check comes before any file is touched, so neither a story nor a quiz is left
    // behind.
    EXPECT_TRUE(platform::fs::list(mData.dataFolder() + "Tests/Set")->empty());
}

TEST_F(CompTestEditorPresenterTest, YesThenCancelInTheSaveDialogKeepsTheEditorOpen)
{
    typeExample();
    // The two answers are taken in the order queued, one for each alert DoneButton raises. No name
    // is queued, so the dialog that follows counts as cancelled.
    alerts().answerNext(0); // Yes to "SaveChanges"
    alerts().answerNext(0); // Yes to "EqualQuestionErr"
    mEditor.DoneButton(); // the save dialog is cancelled
    EXPECT_EQ(mView.saveOffered.size(), 1u);
    EXPECT_FALSE(mView.ended);
    EXPECT_TRUE(mEditor.isTextChanged());
    EXPECT_EQ(mEditor.questions()[1].sQuestion, "Who wrote the letter?");

    // One answer is enough this time: No skips the check and the dialog, and the editor closes at
    // once.
    alerts().answerNext(1); // No: the changes go
    mEditor.DoneButton();
    EXPECT_TRUE(mView.ended);
}

TEST_F(CompTestEditorPresenterTest, CancelToTheSaveQuestionKeepsEverything)
{
    typeExample();
    // The save question has a third button, index 2, which is Cancel.
    alerts().answerNext(2);
    mEditor.NewButton();
    alerts().answerNext(2);
    mEditor.OpenButton();
    // The save question comes before the load dialog, so Cancel means the dialog never opens.
    EXPECT_EQ(mView.loadRuns, 0);
    EXPECT_EQ(mEditor.questions()[0].sAnswer[2], "At sea");
    EXPECT_TRUE(mEditor.isTextChanged());
    alerts().answerNext(1); // No
    mEditor.NewButton();
    EXPECT_EQ(mView.story, "");
    EXPECT_FALSE(mEditor.isTextChanged());
}

TEST_F(CompTestEditorPresenterTest, ABuiltInSetIsNeverWritten)
{
    mData.root().write("Lumivarro/Tests/# Built in/Old.sty", scrambleStory("Old story."));
    mData.root().write("Lumivarro/Tests/# Built in/Old.tst", scrambleStory("1. Q?\r  *A. a\r   B. b\r"));
    // The raw bytes are kept and not the unscrambled text, so any rewriting of the file that
    // alters a byte would show.
    const std::string before = lumtest::readAll(file("# Built in", "Old.tst"));
    mView.load = CompTestChoice {"# Built in", file("# Built in", "Old.sty")};
    mEditor.OpenButton();
    mEditor.typeQuestion("Changed?");
    mEditor.SaveButton();
    EXPECT_EQ(alertTexts(), std::vector<std::string> {errorText(ErrorKeys::kReadOnlySet)});
    // Forgets the first alert, so that the next list holds only what DoneButton raises.
    alerts().clear();
    alerts().answerNext(0); // Yes to "SaveChanges"
    mEditor.DoneButton();
    EXPECT_EQ(alertTexts(), (std::vector<std::string> {saveChanges(), errorText(ErrorKeys::kReadOnlySet)}));
    EXPECT_FALSE(mView.ended);
    EXPECT_EQ(lumtest::readAll(file("# Built in", "Old.tst")), before);

    // Save As can take the test elsewhere.
    mView.saveAnswers.push_back(CompTestName {"Set", "Mine"});
    mEditor.SaveAsButton();
    // The dialog is offered the current set and name, even though that set itself cannot be
    // written.
    EXPECT_EQ(mView.saveOffered.back().setName, "# Built in");
    EXPECT_EQ(mView.saveOffered.back().testName, "Old");
    EXPECT_EQ(stored("Set", "Mine.tst"), "1. Changed?\r  *A. a\r   B. b\r");
}

TEST_F(CompTestEditorPresenterTest, SaveAsOfAnEmptyStoryAndReadabilityOfItSayNoText)
{
    // An empty story gives Save As its own message, "kNoText", and not the one the validation has
    // for an empty story field. Readability uses the same one.
    mEditor.SaveAsButton();
    mEditor.ReadabilityButton();
    EXPECT_EQ(alertTexts(), (std::vector<std::string> {errorText(ErrorKeys::kNoText), errorText(ErrorKeys::kNoText)}));
    EXPECT_TRUE(mView.saveOffered.empty());
    // An unset value means the readability window was never opened, which an empty string would
    // not tell.
    EXPECT_FALSE(mView.readability);
    mView.story = "Caf\u00E9 \u2603";
    mEditor.ReadabilityButton();
    // The accented e is byte 8E in Mac Roman, while the snowman has none and turns into "?".
    // Readability goes on with a substitute where saving refuses the character.
    EXPECT_EQ(mView.readability, std::string("Caf\x8E ?"));
}

TEST_F(CompTestEditorPresenterTest, AStoryCharacterNoFileCanHoldIsSelectedAndNothingIsWritten)
{
    typeExample();
    mView.story = "Snow \u2603 fell.";
    mView.saveAnswers.push_back(CompTestName {"Set", "Snow"});
    mEditor.SaveButton();
    // Only one alert: the character is found before the uneven choices are asked about, so no
    // answer needs to be queued.
    EXPECT_EQ(alertTexts(), std::vector<std::string> {errorText(ErrorKeys::kStoryNotMacRoman, {"\u2603"})});
    EXPECT_EQ(mView.focus, Field::Story);
    // "Snow " fills positions 0 to 4, so the snowman is at 5 and the end, 6, is one past it.
    EXPECT_EQ(mView.selection, (std::pair<std::size_t, std::size_t> {5, 6}));
    EXPECT_FALSE(exists("Set", "Snow.sty"));
}

TEST_F(CompTestEditorPresenterTest, QuizzesTheEditorCannotHoldAreNotOpened)
{
    std::string ten = "1. Ten?\r";
    // Ten choices, A to J, one more than the nine a question record has room for.
    for (int c = 0; c < 10; ++c)
        ten += std::string("   ") + static_cast<char>('A' + c) + ". x\r";
    mData.root().write("Lumivarro/Tests/Set/Ten.sty", scrambleStory("Story."));
    mData.root().write("Lumivarro/Tests/Set/Ten.tst", scrambleStory(ten));
    mData.root().write("Lumivarro/Tests/Set/Long.sty", scrambleStory("Story."));
    mData.root().write(
        "Lumivarro/Tests/Set/Long.tst", scrambleStory("1. Q\r   A. a\r   B. " + std::string(300, 'b') + "\r"));
    mView.load = CompTestChoice {"Set", file("Set", "Ten.sty")};
    mEditor.OpenButton();
    mView.load = CompTestChoice {"Set", file("Set", "Long.sty")};
    mEditor.OpenButton();
    // The values differ in number: question and test name for too many choices, and the choice's
    // letter before them for a choice that is too long.
    EXPECT_EQ(alertTexts(),
        (std::vector<std::string> {errorText(ErrorKeys::kQuizTooManyChoices, {"1", "Ten"}),
            errorText(ErrorKeys::kQuizChoiceTooLong, {"B", "1", "Long"})}));
    // A refused quiz leaves the editor as it was: its story is not shown either, although that
    // file could be read.
    EXPECT_EQ(mView.title, "Test Set: Not Specified, Test: Not Specified");
    EXPECT_EQ(mView.story, "");
}

TEST_F(CompTestEditorPresenterTest, AStoryWithoutAQuizOpensWithEmptyQuestions)
{
    mData.root().write("Lumivarro/Tests/Set/Alone.sty", scrambleStory("Just a story."));
    mView.load = CompTestChoice {"Set", file("Set", "Alone.sty")};
    mEditor.OpenButton();
    EXPECT_EQ(mView.story, "Just a story.");
    EXPECT_EQ(mView.title, "Test Set: Set, Test: Alone");
    EXPECT_EQ(mEditor.questions(), std::vector<CompQuestionRec>(100));
    // A missing quiz file is not an error: the story opens without an alert and the questions are
    // blank.
    EXPECT_TRUE(alertTexts().empty());
}

TEST_F(CompTestEditorPresenterTest, AFailedWriteIsToldAndTheChangesStay)
{
    typeExample();
    mView.saveAnswers.push_back(CompTestName {"Gone", "Farm"}); // no such set folder
    alerts().answerNext(0);
    mEditor.SaveButton();
    // The last alert is compared because the equal question question came before it. The values
    // are the test's name and then its set.
    EXPECT_EQ(alertTexts().back(), errorText(ErrorKeys::kTestSaveErr, {"Farm", "Gone"}));
    EXPECT_TRUE(mEditor.isTextChanged());
    // The test takes its new name only once the files are written, so a failed save leaves it
    // unnamed and still marked as changed.
    EXPECT_EQ(mView.title, "Test Set: Not Specified, Test: Not Specified");
}

} // namespace
