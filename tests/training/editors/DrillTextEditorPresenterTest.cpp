// The drill text editor's rules over a scripted window: a text of N characters saved as N
// bytes, built-in sets never written, characters Mac Roman cannot hold shown and refused, the
// save question, opening a text and the title.

#include "training/editors/DrillTextEditorPresenter.h"

#include "core/messages/DisplayKeys.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "platform/files/FileSystem.h"
#include "platform/text/StringTables.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

// Plays the window for the presenter: its dialogs answer from fields a test fills beforehand, and
// what the presenter shows is recorded for the checks. The field shown is both the displayed text
// and what text() hands back, so typing and opening a file act on the same string.
class ScriptedDrillTextView final : public DrillTextEditorView {
public:
    std::string text() const override { return shown; }
    void showText(const std::string& utf8) override { shown = utf8; }
    void showTitle(const std::string& t) override { title = t; }
    void selectCharacters(std::size_t start, std::size_t end) override { selection = {start, end}; }
    std::optional<DrillTextChoice> runLoadDialog() override { return load; }
    // The request is recorded before it is answered, with "-" where the presenter offered no set
    // or no name. An empty queue acts as a cancelled dialog, so a test that expects a save has to
    // push an answer first.
    std::optional<DrillTextName> runSaveDialog(
        const std::optional<std::string>& set, const std::optional<std::string>& name) override
    {
        saveOffered.push_back({set.value_or("-"), name.value_or("-")});
        if (saveAnswers.empty())
            return std::nullopt;
        auto answer = saveAnswers.front();
        saveAnswers.pop_front();
        return answer;
    }
    void runReadability(const platform::MacRomanText& macRoman) override { readability = macRoman.bytes(); }
    void endEditing() override { ended = true; }

    std::string shown;
    std::string title;
    std::pair<std::size_t, std::size_t> selection {0, 0};
    std::optional<DrillTextChoice> load;
    std::deque<std::optional<DrillTextName>> saveAnswers;
    std::vector<DrillTextName> saveOffered;
    std::optional<std::string> readability;
    bool ended = false;
};

class DrillTextEditorPresenterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mData.seams().useSourceStringTables();
        platform::fs::createFolders(mData.dataFolder() + "DrillText/Mine");
        mData.root().write("Lumivarro/DrillText/# Built in/Given.txt", "A given text.\r");
        mEditor.initialize();
    }
    std::string file(const std::string& set, const std::string& name) const
    {
        return mData.dataFolder() + "DrillText/" + set + "/" + name + ".txt";
    }
    // Replaces the whole text and then reports the edit, since a change to the field alone does
    // not reach the presenter.
    void type(const std::string& text)
    {
        mView.shown = text;
        mEditor.textChanged();
    }
    // The list grows over the whole test, in the order shown, so later checks include the earlier
    // alerts.
    std::vector<std::string> alertTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& a : mData.seams().alerts().shown())
            texts.push_back(a.text);
        return texts;
    }
    // Builds the expected alert from its key and values, so the checks do not repeat the wording
    // of the messages.
    static std::string errorText(const char* key, const std::vector<std::string>& values = {})
    {
        return formatWithStrings(LumAlert::errorText(key), values);
    }

    lumtest::TempDataFolder mData;
    // The editor is constructed with a reference to this view, and members are built in the order
    // declared, so the view has to come first.
    ScriptedDrillTextView mView;
    DrillTextEditorPresenter mEditor {mView};
};

TEST_F(DrillTextEditorPresenterTest, ATextOfNCharactersSavesAsNBytes)
{
    // The text has 37 characters: 13, 15, 1 and 8 over its four lines, line ends included. In
    // UTF-8 it takes 43 bytes, as four letters need two each and the bullet three, so a stored
    // size of 37 shows one byte per character.
    const std::string text = "Caf\u00E9 au lait\nna\u00EFve \u2022 r\u00E9sum\u00E9\n\nThe end.";
    type(text);
    mView.saveAnswers.push_back(DrillTextName {"Mine", "Coffee"});
    mEditor.SaveButton(); // unnamed: Save goes the Save As way
    ASSERT_EQ(mView.saveOffered.size(), 1u);
    EXPECT_EQ(mView.saveOffered[0].setName, "-");
    const std::string stored = lumtest::readAll(file("Mine", "Coffee"));
    EXPECT_EQ(stored.size(), 37u);
    EXPECT_EQ(stored, "Caf\x8E au lait\nna\x95ve \xA5 r\x8Esum\x8E\n\nThe end.");
    EXPECT_EQ(mView.title, "Drill Text Set: Mine, Drill Text: Coffee");
    EXPECT_FALSE(mEditor.isTextChanged());
    EXPECT_TRUE(alertTexts().empty());

    type("Short."); // a shorter text leaves no tail of the longer one
    mEditor.SaveButton();
    EXPECT_EQ(lumtest::readAll(file("Mine", "Coffee")), "Short.");
    // Once named, the text goes straight to its file, so no second offer is recorded.
    EXPECT_EQ(mView.saveOffered.size(), 1u);
}

TEST_F(DrillTextEditorPresenterTest, ABuiltInSetGivesReadOnlySetAndWritesNothing)
{
    mView.load = DrillTextChoice {"# Built in", file("# Built in", "Given")};
    mEditor.OpenButton();
    EXPECT_EQ(mView.shown, "A given text.\n");
    EXPECT_EQ(mView.title, "Drill Text Set: # Built in, Drill Text: Given");
    type("Changed.");
    mEditor.SaveButton();
    mData.seams().alerts().answerNext(0); // Yes to "SaveChanges"
    mEditor.DoneButton();
    // The first refusal comes from Save. Done then asks about the changes, and its Yes runs into
    // the same refusal, so the editor stays open and the file keeps its bytes, carriage return
    // included.
    EXPECT_EQ(alertTexts(),
        (std::vector<std::string> {errorText(ErrorKeys::kReadOnlySet),
            platform::StringTables::instance().text(DisplayKeys::kTable, DisplayKeys::kSaveChanges),
            errorText(ErrorKeys::kReadOnlySet)}));
    EXPECT_FALSE(mView.ended);
    EXPECT_EQ(lumtest::readAll(file("# Built in", "Given")), "A given text.\r");
    // Save As offers the text's own set and name, and another set takes it.
    mView.saveAnswers.push_back(DrillTextName {"Mine", "Given"});
    mEditor.SaveAsButton();
    EXPECT_EQ(mView.saveOffered.back().setName, "# Built in");
    EXPECT_EQ(mView.saveOffered.back().textName, "Given");
    EXPECT_EQ(lumtest::readAll(file("Mine", "Given")), "Changed.");
}

TEST_F(DrillTextEditorPresenterTest, ACharacterMacRomanCannotHoldIsShownAndNothingIsWritten)
{
    type("First line\nSecond \u2603 line");
    mView.saveAnswers.push_back(DrillTextName {"Mine", "Snow"});
    mEditor.SaveAsButton();
    EXPECT_EQ(alertTexts(), std::vector<std::string> {errorText(ErrorKeys::kDrillTextNotMacRoman, {"2", "\u2603"})});
    // The offsets count from the start of the text: "First line" and its line end take 11 and
    // "Second " takes 7 more, which puts the snowman at 18 to 19.
    EXPECT_EQ(mView.selection, (std::pair<std::size_t, std::size_t> {18, 19}));
    EXPECT_FALSE(platform::fs::exists(file("Mine", "Snow")));
    EXPECT_TRUE(mEditor.isTextChanged());
}

TEST_F(DrillTextEditorPresenterTest, DoneWithChangesYesThenCancelInTheSaveDialogKeepsTheText)
{
    type("Unsaved.");
    // No save answer is queued, so Yes leads to a dialog that is cancelled, and Done must then
    // leave the editor open.
    mData.seams().alerts().answerNext(0);
    mEditor.DoneButton();
    EXPECT_FALSE(mView.ended);
    EXPECT_EQ(mView.shown, "Unsaved.");
    EXPECT_EQ(mEditor.checkToSaveBuffer(), 3); // Yes, and the dialog cancelled again
    mData.seams().alerts().answerNext(2);
    EXPECT_EQ(mEditor.checkToSaveBuffer(), 3); // Cancel
    mData.seams().alerts().answerNext(1);
    // No gives 2, while both ways of cancelling give 3. It does not mark the text as saved: the
    // Done below still writes it.
    EXPECT_EQ(mEditor.checkToSaveBuffer(), 2); // No
    mView.saveAnswers.push_back(DrillTextName {"Mine", "Kept"});
    mData.seams().alerts().answerNext(0);
    mEditor.DoneButton();
    EXPECT_TRUE(mView.ended);
    EXPECT_EQ(lumtest::readAll(file("Mine", "Kept")), "Unsaved.");
}

TEST_F(DrillTextEditorPresenterTest, EmptyTextsAreNotSavedOrMeasured)
{
    mEditor.SaveButton();
    mEditor.SaveAsButton();
    mEditor.ReadabilityButton();
    // Three copies, one for each button: all three refuse an empty text, and neither save button
    // gets as far as its dialog.
    EXPECT_EQ(alertTexts(), std::vector<std::string>(3, errorText(ErrorKeys::kNoText)));
    EXPECT_TRUE(mView.saveOffered.empty());
    type("Some text.");
    mEditor.ReadabilityButton();
    EXPECT_EQ(mView.readability, std::string("Some text."));
}

TEST_F(DrillTextEditorPresenterTest, OpensTheMacRomanOfTheFileAndAMissingFileLeavesTheEditorEmpty)
{
    // A dash and a capital whose two Mac Roman bytes also read as one UTF-8 letter open as
    // typed, and save as the Mac Roman they were read from.
    struct Case {
        const char* name;
        std::string stored, shown;
    };
    // D1 83 is an em dash and É in Mac Roman but the single letter U+0443 in UTF-8, so guessing
    // the encoding from the bytes would turn two characters into one. A "\r" and a "\r\n" each
    // open as one line feed.
    const Case cases[] = {
        {"Roman", "Caf\x8E\rDone", "Caf\u00E9\nDone"},
        {"Dash", "\xD1\x83tais\r\ndit-il", "\u2014\u00C9tais\ndit-il"},
    };
    for (const Case& c : cases) {
        mData.root().write(std::string("Lumivarro/DrillText/Mine/") + c.name + ".txt", c.stored);
        mView.load = DrillTextChoice {"Mine", file("Mine", c.name)};
        mEditor.OpenButton();
        EXPECT_EQ(mView.shown, c.shown) << c.name;
        EXPECT_EQ(mView.title, std::string("Drill Text Set: Mine, Drill Text: ") + c.name);
    }
    // "Dash" was opened last, so it is the one saved. The dash and the accent return to their
    // bytes, but the line end is written as the view holds it: "\r\n" has become "\n".
    mEditor.SaveButton();
    EXPECT_EQ(lumtest::readAll(file("Mine", "Dash")), "\xD1\x83tais\ndit-il");
    mView.load = DrillTextChoice {"Mine", file("Mine", "Gone")};
    mEditor.OpenButton();
    EXPECT_EQ(mView.shown, "");
    EXPECT_EQ(mView.title, "Drill Text Set: Not Specified, Drill Text: Not Specified");
}

TEST_F(DrillTextEditorPresenterTest, ATextWhoseBytesWouldAlsoReadAsUtf8SavesAndOpensAsTyped)
{
    // "\u00AC\u00A9" is stored as C2 A9, which would also read as the UTF-8 form of "\u00A9".
    type("Line one\nSee \u00AC\u00A9 here");
    mView.saveAnswers.push_back(DrillTextName {"Mine", "Signs"});
    mEditor.SaveAsButton();
    EXPECT_TRUE(alertTexts().empty());
    EXPECT_FALSE(mEditor.isTextChanged());
    EXPECT_EQ(lumtest::readAll(file("Mine", "Signs")), "Line one\nSee \xC2\xA9 here");
    // Opening has to read the bytes as Mac Roman without trying UTF-8 first; otherwise C2 A9 would
    // come back as © alone.
    mView.load = DrillTextChoice {"Mine", file("Mine", "Signs")};
    mEditor.OpenButton();
    EXPECT_EQ(mView.shown, "Line one\nSee \u00AC\u00A9 here");
}

TEST_F(DrillTextEditorPresenterTest, AFailedWriteIsToldAndTheChangesStay)
{
    type("Text.");
    mView.saveAnswers.push_back(DrillTextName {"Gone", "Lost"}); // no such set folder
    mEditor.SaveAsButton();
    EXPECT_EQ(alertTexts(), std::vector<std::string> {errorText(ErrorKeys::kDrillTextSaveErr, {"Lost", "Gone"})});
    // The changed flag outlives a failed write, so the text still counts as unsaved.
    EXPECT_TRUE(mEditor.isTextChanged());
}

} // namespace
