// The comprehension test editor itself, driven with QTest: the example quiz typed, saved
// through the save dialog and written byte for byte; a fault shown on its question and page;
// a test opened through the picker with its arrows; its own fields observed while it is on
// the screen and no others; the readability statistics of the story; and pictures of each.

#include "training/ui/editors/CreateEditCompTestPanel.h"

#include "core/files/StoryScramble.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/ui/editors/SpellCheckedTextView.h"
#include "platform/files/FileSystem.h"
#include "support/ExampleQuiz.h"
#include "support/GuiSteps.h"
#include "support/ModalScript.h"
#include "support/TempDir.h"
#include "training/ui/pickers/LoadCompTestStory.h"
#include "training/ui/pickers/SaveCompTestPanel.h"
#include "training/ui/readability/ReadabilityStatisticsPanel.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using lumtest::ModalScript;

// One fixture text serves both directions: the quiz typed in the first test must save to exactly
// these bytes, and the picker test stores it and reads it back into the fields. The literals typed
// and expected in those two tests have to change together with it.
const std::string kExample = lumtest::kExampleQuiz;

class CompTestEditorPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mData.seams().useSourceStringTables();
        // The set folder exists but is empty: the save dialog is told to choose "Set", and the
        // fault test later lists the folder to prove that nothing was written.
        platform::fs::createFolders(mData.dataFolder() + "Tests/Set");
        mEditor.initialize();
    }
    void showEditor()
    {
        mEditor.show();
        // Activation gives the window the keyboard focus, which the checks of
        // QApplication::focusWidget() depend on.
        mEditor.activateWindow();
        // An ASSERT needs a function returning void, and on failure it leaves only this helper;
        // the calling test carries on with the failure recorded.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mEditor));
    }
    void click(const char* button) { QTest::mouseClick(mEditor.button(QString::fromLatin1(button)), Qt::LeftButton); }
    // Keys go in at the cursor and replace nothing unless text is selected, so a field that may
    // already hold text needs selectAll() first, as the save dialog's name does below.
    static void typeInto(QWidget* field, const QString& text)
    {
        field->setFocus();
        QTest::keyClicks(field, text);
    }
    // Choices fill the cells of the page on the screen from cell 0, and correct is a cell index on
    // that page too. A page has three cells (A to C, then D to F), so one call takes at most three
    // choices.
    void typeQuestion(const QString& question, const QStringList& choices, int correct)
    {
        typeInto(mEditor.questionText(), question);
        for (int c = 0; c < choices.size(); ++c)
            typeInto(mEditor.answerText(c), choices[c]);
        QTest::mouseClick(mEditor.answerRadio(correct), Qt::LeftButton);
    }
    void picture(QWidget& widget, const char* name)
    {
        lumtest::deliverPendingEvents(); // a layout the last action changed is laid out anew first
        EXPECT_TRUE(widget.grab().save(QStringLiteral("/tmp/editors-%1.png").arg(QLatin1String(name))));
    }
    // Both files of a test are stored scrambled behind a marker. The bytes are unscrambled in
    // place, so callers compare plain text; a file that cannot be unscrambled fails the test here.
    std::string stored(const std::string& name) const
    {
        std::string bytes = lumtest::readAll(mData.dataFolder() + "Tests/Set/" + name);
        EXPECT_TRUE(stripMarkerAndUnscramble(bytes));
        return bytes;
    }
    const std::vector<platform::AlertRequest>& alerts() const { return mData.seams().alerts().shown(); }

    // Members are destroyed in reverse order, so the editor goes before the data folder and seams
    // it was used with.
    lumtest::TempDataFolder mData;
    CreateEditCompTestPanel mEditor;
};

TEST_F(CompTestEditorPanelTest, TheExampleTypedAndSavedIsWrittenByteForByte)
{
    showEditor();
    EXPECT_EQ(mEditor.titleText()->text(), QStringLiteral("Test Set: Not Specified, Test: Not Specified"));
    EXPECT_EQ(mEditor.questionNumberText()->text(), QStringLiteral("1."));
    EXPECT_TRUE(mEditor.answerRadio(0)->isChecked());
    EXPECT_FALSE(mEditor.answerArrowImage(0)->pixmap().isNull());
    EXPECT_TRUE(mEditor.answerArrowImage(1)->pixmap().isNull());
    picture(mEditor, "comptest-empty");

    typeInto(mEditor.textView(), QStringLiteral("Ann lived on a farm."));
    // Return splits the story into two paragraphs; in the saved .sty the break has to be a single
    // carriage return, as checked below.
    QTest::keyClick(mEditor.textView(), Qt::Key_Return);
    QTest::keyClicks(mEditor.textView(), QStringLiteral("One day a letter came."));
    EXPECT_TRUE(mEditor.presenter().isTextChanged());
    // Three choices here and two in the next question: the difference is what raises the alert on
    // saving.
    typeQuestion(QStringLiteral("Where did the story take place?"),
        {QStringLiteral("In a city"), QStringLiteral("On a farm"), QStringLiteral("At sea")}, 1);
    // The letter follows the cell index: cell 0 is A, so cell 1 is B.
    EXPECT_EQ(mEditor.correctAnswerText()->text(), QStringLiteral("= correct answer (B.)"));
    EXPECT_FALSE(mEditor.answerArrowImage(1)->pixmap().isNull());
    EXPECT_TRUE(mEditor.answerArrowImage(0)->pixmap().isNull());
    picture(mEditor, "comptest-question");
    click("NextQuestion");
    EXPECT_EQ(mEditor.questionNumberText()->text(), QStringLiteral("2."));
    EXPECT_EQ(mEditor.questionText()->text(), QString());
    EXPECT_EQ(QApplication::focusWidget(), mEditor.questionText());
    typeQuestion(QStringLiteral("Who wrote the letter?"), {QStringLiteral("The farmer"), QStringLiteral("His son")}, 0);

    // The script has to be started before the click, because the click on SaveButton returns only
    // after the dialog it opens has closed. Whatever is to be done in the dialog must already be
    // waiting.
    ModalScript script;
    script.then<SaveCompTestPanel>([](SaveCompTestPanel* save) {
        save->setMenu()->setCurrentText(QStringLiteral("Set"));
        save->nameEdit()->setFocus();
        save->nameEdit()->selectAll();
        QTest::keyClicks(save->nameEdit(), QStringLiteral("Farm"));
        QTest::mouseClick(save->okButton(), Qt::LeftButton);
    });
    script.start();
    click("SaveButton");
    EXPECT_TRUE(script.finished());
    ASSERT_EQ(alerts().size(), 1u); // the unequal numbers of choices, answered Yes
    EXPECT_EQ(alerts()[0].text, LumAlert::errorText(ErrorKeys::kEqualQuestionErr));
    EXPECT_EQ(stored("Farm.tst"), kExample);
    EXPECT_EQ(stored("Farm.sty"), "Ann lived on a farm.\rOne day a letter came.");
    // A save gives the editor the name chosen in the dialog and counts as the new unchanged state.
    EXPECT_EQ(mEditor.titleText()->text(), QStringLiteral("Test Set: Set, Test: Farm"));
    EXPECT_FALSE(mEditor.presenter().isTextChanged());
}

TEST_F(CompTestEditorPanelTest, AFaultShowsItsQuestionAndPageWithTheFocusInItsField)
{
    showEditor();
    typeInto(mEditor.textView(), QStringLiteral("A story."));
    typeQuestion(QStringLiteral("First?"), {QStringLiteral("a"), QStringLiteral("b")}, 0);
    click("NextQuestion");
    typeInto(mEditor.questionText(), QStringLiteral("Second?"));
    typeInto(mEditor.answerText(0), QStringLiteral("a"));
    typeInto(mEditor.answerText(1), QStringLiteral("b"));
    // Two steps lead from A to C past D to F to G to I, so cell 1 is now H, the eighth choice.
    click("NextChoices");
    click("NextChoices");
    EXPECT_EQ(mEditor.answerRadio(0)->text(), QStringLiteral("G."));
    QTest::mouseClick(mEditor.answerRadio(1), Qt::LeftButton); // H marked correct, and empty
    // Leaving for question 1 puts the faulty cell out of sight, so the checks below hold only if
    // the save itself brings back question 2 and its third page.
    click("PreviousQuestion");
    // No ModalScript is started here: the fault has to stop the save before its dialog opens.
    click("SaveButton");
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts()[0].text, LumAlert::errorText(ErrorKeys::kAnswerNotValidErr));
    EXPECT_EQ(mEditor.questionNumberText()->text(), QStringLiteral("2."));
    EXPECT_EQ(mEditor.answerRadio(0)->text(), QStringLiteral("G."));
    EXPECT_TRUE(mEditor.answerRadio(1)->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), mEditor.answerText(1));
    picture(mEditor, "comptest-fault");
    EXPECT_TRUE(platform::fs::list(mData.dataFolder() + "Tests/Set")->empty());
}

TEST_F(CompTestEditorPanelTest, OpensATestThroughThePickerWithItsArrows)
{
    // root() lies one level above dataFolder(), hence the "Lumivarro/" in front. The story and its
    // questions share a base name and are written scrambled, the form in which the editor saves
    // them.
    mData.root().write("Lumivarro/Tests/Set/Farm.sty", scrambleStory("Ann lived on a farm."));
    mData.root().write("Lumivarro/Tests/Set/Farm.tst", scrambleStory(kExample));
    showEditor();
    ModalScript script;
    script.then<LoadCompTestStory>([](LoadCompTestStory* picker) {
        // Farm is the one test in the folder, so it is row 0.
        picker->itemList()->setCurrentRow(0);
        QTest::mouseClick(picker->okButton(), Qt::LeftButton);
    });
    script.start();
    click("OpenButton");
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(mEditor.titleText()->text(), QStringLiteral("Test Set: Set, Test: Farm"));
    EXPECT_EQ(mEditor.textView()->toPlainText(), QStringLiteral("Ann lived on a farm."));
    EXPECT_EQ(mEditor.questionText()->text(), QStringLiteral("Where did the story take place?"));
    EXPECT_EQ(mEditor.answerText(2)->text(), QStringLiteral("At sea"));
    EXPECT_TRUE(mEditor.answerRadio(1)->isChecked());
    EXPECT_FALSE(mEditor.answerArrowImage(1)->pixmap().isNull());
    // Opening fills the same fields that typing does, yet must not count as a change.
    EXPECT_FALSE(mEditor.presenter().isTextChanged());
    click("NextChoices"); // the correct choice is on the first page: no cell selected here
    EXPECT_EQ(mEditor.answerRadio(0)->text(), QStringLiteral("D."));
    EXPECT_FALSE(mEditor.answerRadio(0)->isChecked() || mEditor.answerRadio(1)->isChecked()
        || mEditor.answerRadio(2)->isChecked());
    // Cell 1 now stands for E, so the arrow it showed for B has to go, while the text beside it
    // still names B.
    EXPECT_TRUE(mEditor.answerArrowImage(1)->pixmap().isNull());
    EXPECT_EQ(mEditor.correctAnswerText()->text(), QStringLiteral("= correct answer (B.)"));
    picture(mEditor, "comptest-choices");
}

TEST_F(CompTestEditorPanelTest, ObservesItsOwnFieldsWhileOnTheScreenAndNoOthers)
{
    // A separate top-level window: editing it while the editor is open must leave the editor's
    // changed flag alone.
    QPlainTextEdit elsewhere;
    elsewhere.show();
    ModalScript script;
    script.then<CreateEditCompTestPanel>([&](CreateEditCompTestPanel* editor) {
        elsewhere.setPlainText(QStringLiteral("typed in another window"));
        EXPECT_FALSE(editor->presenter().isTextChanged());
        typeInto(editor->answerText(0), QStringLiteral("x"));
        EXPECT_TRUE(editor->presenter().isTextChanged());
        // The answer is queued ahead of the Escape because the question is asked while that key is
        // being handled.
        mData.seams().alerts().answerNext(1); // No: the changes go
        QTest::keyClick(editor, Qt::Key_Escape);
    });
    script.start();
    // exec() blocks until the script's Escape has closed the editor, so everything in the script
    // happens while it is on the screen.
    mEditor.exec();
    EXPECT_TRUE(script.finished());
    ASSERT_EQ(alerts().size(), 1u); // the save question, and the editor closed after No
    EXPECT_FALSE(mEditor.isVisible());
    // Starting afresh clears the flag; the text then inserted into the closed editor must not set
    // it again.
    mEditor.initialize();
    mEditor.textView()->insertPlainText(QStringLiteral("after the editor closed"));
    EXPECT_FALSE(mEditor.presenter().isTextChanged());
}

TEST_F(CompTestEditorPanelTest, ReadabilityMeasuresTheStory)
{
    // The word list is put where the data folder's application bundle keeps its resources, before
    // the statistics are opened.
    mData.root().write("Lumivarro/Lumivarro.app/Contents/Resources/wrds", lumtest::readAll(LUM_PACKAGE_DIR "/wrds"));
    showEditor();
    typeInto(mEditor.textView(), QStringLiteral("The cat sat on the mat. It was a warm day."));
    ModalScript script;
    script.then<ReadabilityStatisticsPanel>([](ReadabilityStatisticsPanel* panel) {
        // Six words in the first sentence and five in the second make 11.
        EXPECT_EQ(panel->wordCountText()->text(), QStringLiteral("11"));
        EXPECT_EQ(panel->sentenceCountText()->text(), QStringLiteral("2"));
        QTest::mouseClick(panel->okButton(), Qt::LeftButton);
    });
    script.start();
    click("ReadabilityButton");
    EXPECT_TRUE(script.finished());
    EXPECT_TRUE(alerts().empty());
}

} // namespace
