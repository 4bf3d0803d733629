// The game text editor's rules over a scripted window: saving in the file form, the checks
// before a write, built-in texts, opening, and the question before changes are lost.

#include "games/texts/EditGameTextPresenter.h"
#include "games/texts/SaveGameTextPresenter.h"

#include "core/messages/DisplayKeys.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "games/GameTestSupport.h"
#include "platform/files/FileSystem.h"
#include "platform/text/StringTables.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>

namespace {

// Stands in for the window and its dialogs. Answers are queued beforehand and what the presenter
// shows is kept, so a test can check both the text and how often a dialog ran.
class ScriptedEditorView final : public EditGameTextView {
public:
    std::string text() const override { return mText; }
    void showText(const std::string& utf8) override { mText = utf8; }
    void showTitle(const std::string& title) override { mTitle = title; }
    void selectCharacters(std::size_t start, std::size_t end) override { mSelection = {start, end}; }
    std::optional<std::string> runOpenDialog(std::int32_t) override { return next(mOpenAnswers, mOpenRuns); }
    // The offered name is stored before the answer is taken, so it can be checked even when the
    // dialog is cancelled.
    std::optional<std::string> runSaveDialog(std::int32_t, const std::optional<std::string>& name) override
    {
        mOfferedName = name;
        return next(mSaveAnswers, mSaveRuns);
    }
    void endEditing() override { mEnded = true; }

    // Serves as both what the user typed and what the presenter showed, as a real text field
    // would.
    std::string mText;
    std::string mTitle;
    std::pair<std::size_t, std::size_t> mSelection {0, 0};
    std::deque<std::optional<std::string>> mOpenAnswers;
    std::deque<std::optional<std::string>> mSaveAnswers;
    std::optional<std::string> mOfferedName;
    int mOpenRuns = 0;
    int mSaveRuns = 0;
    bool mEnded = false;

private:
    // The run is counted even when no answer is queued. An empty queue acts as a cancelled dialog,
    // just like a queued nullopt.
    static std::optional<std::string> next(std::deque<std::optional<std::string>>& answers, int& runs)
    {
        ++runs;
        if (answers.empty())
            return std::nullopt;
        auto a = answers.front();
        answers.pop_front();
        return a;
    }
};

class EditGameTextPresenterTest : public lumtest::GamesTest {
protected:
    // Game 1 is Eye-Span, and its folder must exist before a text can be written there. Its check
    // asks for at least 4 words a line, which is why the sample lines have four.
    void SetUp() override
    {
        GamesTest::SetUp();
        mData.root().mkdir(gameFolder(1));
        mEditor.setGameNameFromNumber(1, "four words a line");
        mEditor.initialize();
    }
    // The text is set before the presenter is told of the change, in the order of real typing.
    // Setting mText alone would leave the editor unchanged in its own eyes.
    void type(const std::string& text)
    {
        mView.mText = text;
        mEditor.textChanged();
    }
    // Reads the raw bytes of the file, so CR LF line ends can be told from plain ones.
    std::string stored(const std::string& name) const
    {
        return lumtest::readAll(mData.root().file(gameFolder(1) + name));
    }
    bool exists(const std::string& name) const { return platform::fs::exists(mData.root().file(gameFolder(1) + name)); }
    platform::RecordingAlertPresenter& alerts() { return mData.seams().alerts(); }
    std::string lastAlert() { return alerts().shown().empty() ? std::string() : alerts().shown().back().text; }
    static std::string saveChanges()
    {
        return platform::StringTables::instance().text(DisplayKeys::kTable, DisplayKeys::kSaveChanges);
    }

    ScriptedEditorView mView;
    // Holds on to mView, which is therefore declared first and outlives it.
    EditGameTextPresenter mEditor {mView};
};

TEST_F(EditGameTextPresenterTest, HeadingAndTitleNameTheGameAndTheText)
{
    EXPECT_EQ(mEditor.gameTypeText(), "Create and Edit Eye-Span Game Text");
    EXPECT_EQ(mView.mTitle, "Game Text: Not Specified");
    mEditor.setGameName("Animals");
    EXPECT_EQ(mView.mTitle, "Game Text: Animals");
    mEditor.setGameNameFromNumber(5, "");
    EXPECT_EQ(mEditor.gameTypeText(), "Create and Edit Search/Scan Game Text");
}

// The first save has no name to offer and runs the dialog; its answer becomes the text's name, so
// the second save does not ask. A line end is added after the last line, which is why a typed
// final "\n" ends up as two CR LF pairs.
TEST_F(EditGameTextPresenterTest, ANewTextAsksForItsNameWithNoneOfferedAndIsWrittenWithCrLf)
{
    type("red green blue gold");
    mView.mSaveAnswers.push_back("Colours");
    mEditor.SaveButton();
    EXPECT_EQ(mView.mSaveRuns, 1);
    EXPECT_EQ(mView.mOfferedName, std::nullopt);
    EXPECT_EQ(stored("Colours"), "red green blue gold\r\n");
    EXPECT_FALSE(mEditor.isTextChanged());
    EXPECT_EQ(mView.mTitle, "Game Text: Colours");

    // Saved again under its name: no dialog, the same bytes after a final line end is typed.
    type("red green blue gold\n");
    mEditor.SaveButton();
    EXPECT_EQ(mView.mSaveRuns, 1);
    EXPECT_EQ(stored("Colours"), "red green blue gold\r\n\r\n");
    EXPECT_TRUE(alerts().shown().empty());
}

// The check comes before the save dialog, so the queued name is not used. The selection marks the
// bad line: the first line takes 11 characters and a line end, so it starts at 12 and ends at 12 +
// 8 = 20.
TEST_F(EditGameTextPresenterTest, ATextThatFailsItsCheckIsToldSelectedAndNotWritten)
{
    type("ab cd ef gh\nab cd ef");
    mView.mSaveAnswers.push_back("Short");
    EXPECT_FALSE(mEditor.saveTheGame(false));
    EXPECT_EQ(lastAlert(), "Line contains fewer than 4 words:\n\nab cd ef");
    EXPECT_EQ(mView.mSelection, (std::pair<std::size_t, std::size_t> {12, 20}));
    EXPECT_EQ(mView.mSaveRuns, 0);
    EXPECT_FALSE(exists("Short"));
    EXPECT_TRUE(mEditor.isTextChanged());
}

TEST_F(EditGameTextPresenterTest, EmptyTextsAndBuiltInNamesAreNeverWritten)
{
    mEditor.SaveButton();
    EXPECT_EQ(lastAlert(), LumAlert::errorText(ErrorKeys::kNoText));
    writeGameText(1, "# Built In", "a b c d\r\n");
    // Loads a text under a built-in name, with content that differs from the file. Had the save
    // gone through, the stored bytes would show it.
    mEditor.initializeBuf("e f g h", "# Built In");
    mEditor.textChanged();
    mEditor.SaveButton();
    EXPECT_EQ(lastAlert(), LumAlert::errorText(ErrorKeys::kReadOnlyGameText));
    EXPECT_EQ(stored("# Built In"), "a b c d\r\n");
}

// Opening strips the blanks at the line's end and the empty line at the text's end. Saving writes
// what is shown with CR LF after each line, so those extras do not come back, and it writes even
// though nothing was changed.
TEST_F(EditGameTextPresenterTest, OpenShowsPlainLineEndsAndSavingAgainGivesTheSameBytes)
{
    writeGameText(1, "Pairs", "a b c d  \r\ne f g h\r\n\r\n");
    mView.mOpenAnswers.push_back("Pairs");
    mEditor.OpenButton();
    EXPECT_EQ(mView.mText, "a b c d\ne f g h");
    EXPECT_EQ(mView.mTitle, "Game Text: Pairs");
    EXPECT_FALSE(mEditor.isTextChanged());
    mEditor.SaveButton();
    EXPECT_EQ(stored("Pairs"), "a b c d\r\ne f g h\r\n");
}

TEST_F(EditGameTextPresenterTest, AnOpenThatCannotReadItsTextSaysSoAndACancelledOneLeavesTheEditorEmpty)
{
    // A folder in the place of the text makes the read fail. The editor is emptied and left
    // without a name, so a later save cannot go to the text that was not read.
    mData.root().mkdir(gameFolder(1) + "Folder");
    mView.mText = "left over";
    mView.mOpenAnswers.push_back("Folder");
    mEditor.OpenButton();
    EXPECT_EQ(lastAlert(), formatWithStrings(LumAlert::errorText(ErrorKeys::kGameTextOpenErr), {"Folder"}));
    EXPECT_EQ(mView.mText, "");
    EXPECT_FALSE(mEditor.gameNameSet());

    alerts().clear();
    // The queue is empty by now, which the view takes as a cancel.
    mEditor.OpenButton(); // cancelled
    EXPECT_EQ(mView.mText, "");
    EXPECT_FALSE(mEditor.gameNameSet());
    EXPECT_TRUE(alerts().shown().empty());
}

TEST_F(EditGameTextPresenterTest, AFailedWriteIsToldAndKeepsTheChangedMark)
{
    // The text itself passes its check, so the refusal can come just from the write. The changed
    // mark must stay, or leaving the editor would drop the text without a question.
    mData.root().mkdir(gameFolder(1) + "Blocked/inside"); // a folder stands at the name
    type("a b c d");
    mView.mSaveAnswers.push_back("Blocked");
    EXPECT_FALSE(mEditor.saveTheGame(false));
    EXPECT_EQ(lastAlert(), formatWithStrings(LumAlert::errorText(ErrorKeys::kGameTextSaveErr), {"Blocked"}));
    EXPECT_TRUE(mEditor.isTextChanged());
}

// One way of leaving with unsaved changes. A missing saveName means that the save dialog is
// cancelled; written tells whether a file of that name exists afterwards.
struct LeaveCase {
    const char* name;
    int answer; // to "SaveChanges": 1 Yes, 2 No, 3 Cancel
    std::string text;
    std::optional<std::string> saveName; // the save dialog's answer
    bool ended;
    bool written;
};

TEST_F(EditGameTextPresenterTest, DoneWithUnsavedChangesFollowsTheAnswerAndNeverDropsATextThatWasNotSaved)
{
    // Each case has a name of its own, so a file saved by one cannot be taken for the result of
    // another.
    const LeaveCase cases[] = {
        {"No leaves without saving", 2, "a b c d", "T1", true, false},
        {"Cancel stays", 3, "a b c d", "T2", false, false},
        {"Yes saves and leaves", 1, "a b c d", "T3", true, true},
        {"Yes with a failing text stays", 1, "a b c", "T4", false, false},
        {"Yes with a cancelled save dialog stays", 1, "a b c d", std::nullopt, false, false},
    };
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each case an editor without a name, so a Yes has to go through the save dialog.
        mEditor.initialize();
        mView.mEnded = false;
        type(c.text);
        alerts().clear();
        // The table counts the buttons from 1 and the alert double from 0: Yes becomes 0, No 1 and
        // Cancel 2.
        alerts().answerNext(c.answer - 1);
        // Replaces the whole queue. "T1" and "T2" are not used up, as no save dialog runs in those
        // cases, and would otherwise answer a later one.
        mView.mSaveAnswers = {c.saveName};
        mEditor.DoneButton();
        ASSERT_FALSE(alerts().shown().empty());
        // The question is the first alert, not the last: the failing text adds a second one after
        // it.
        EXPECT_EQ(alerts().shown().front().text, saveChanges());
        EXPECT_EQ(mView.mEnded, c.ended);
        EXPECT_EQ(c.saveName && exists(*c.saveName), c.written);
        if (!c.ended) {
            EXPECT_EQ(mView.mText, c.text);
        }
    }
    // Unchanged: no question.
    mEditor.initialize();
    mView.mEnded = false;
    alerts().clear();
    mEditor.DoneButton();
    EXPECT_TRUE(mView.mEnded);
    EXPECT_TRUE(alerts().shown().empty());
}

// New asks the same question as Done. A Yes that cannot be carried out must stop the action, or
// the typed text would be lost.
TEST_F(EditGameTextPresenterTest, YesForABuiltInTextRefusesAndKeepsTheEditor)
{
    mEditor.initializeBuf("a b c d", "# Built In");
    type("e f g h");
    alerts().answerNext(0);
    mEditor.NewButton();
    EXPECT_EQ(lastAlert(), LumAlert::errorText(ErrorKeys::kReadOnlyGameText));
    EXPECT_EQ(mView.mText, "e f g h");
    EXPECT_FALSE(exists("# Built In"));
}

// The field decides what is saved and the row merely follows: a name not in the list stays in the
// field with row -1, while choosing a row copies its name there.
TEST(SaveGameTextPresenter, NoNameChoosesNoRowAndOkRefusesWhatCannotBeAGameTextName)
{
    SaveGameTextPresenter save;
    save.initialize({"First", "Second"}, std::nullopt);
    EXPECT_EQ(save.selectedRow(), -1);
    EXPECT_EQ(save.fieldText(), "");
    EXPECT_EQ(save.okButton().key, ErrorKeys::kBlankName);
    EXPECT_FALSE(save.result());

    save.initialize({"First", "Second"}, "Second");
    EXPECT_EQ(save.selectedRow(), 1);
    save.initialize({"First", "Second"}, "Gone");
    EXPECT_EQ(save.selectedRow(), -1);
    EXPECT_EQ(save.fieldText(), "Gone");
    save.selectRow(0);
    EXPECT_EQ(save.fieldText(), "First");

    struct Refusal {
        std::string name;
        std::string key;
    };
    // An empty key means that the name is accepted. A leading "#" belongs to built-in texts, and
    // "a/b" and ".." would lead to another place in the file system than the game's folder.
    const Refusal refusals[] = {
        {"", ErrorKeys::kBlankName},
        {"# Mine", ErrorKeys::kReadOnlyGameText},
        {" lead", ErrorKeys::kStartWithBlank2},
        {"a/b", ErrorKeys::kGameTextNameNotAllowed},
        {"..", ErrorKeys::kGameTextNameNotAllowed},
        {"\xE4\xB8\xAD", ErrorKeys::kNameCharacterErr},
        {"Capitals", ""},
    };
    for (const Refusal& r : refusals)
        EXPECT_EQ(SaveGameTextPresenter::refusalOf(r.name), r.key) << r.name;
    save.typeName("Capitals");
    // OK first gives a result once the name passes: the earlier press on the blank field left
    // result() false.
    EXPECT_EQ(save.okButton().kind, SetPanelOutcome::Kind::Done);
    EXPECT_TRUE(save.result());
    EXPECT_EQ(save.gameTextFileName(), "Capitals");
}

} // namespace
