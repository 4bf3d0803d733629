// The drill text editor itself, driven with QTest: a text typed and saved through the save
// dialog as one byte a character, a built-in set refused, the text picker, and the spelling
// of the editors' text views: misspelled words underlined, their suggestions in the context
// menu replacing them; with pictures of each.

#include "training/ui/editors/CreateEditDrillTextPanel.h"

#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/ui/editors/SpellCheckedTextView.h"
#include "core/ui/editors/SpellingHighlighter.h"
#include "platform/files/FileSystem.h"
#include "platform/text/SpellChecker.h"
#include "support/GuiSteps.h"
#include "support/ModalScript.h"
#include "support/TempDir.h"
#include "training/ui/pickers/LoadDrillTextPanel.h"
#include "training/ui/pickers/SaveDrillTextPanel.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace {

using lumtest::ModalScript;

// Starts a test with an empty set Mine that can be written, a set # Built in holding one text, and
// the editor already on the screen. A test then acts as the user would, through clicks and keys,
// and compares the view, the title, the recorded alerts and the bytes on disk. Dialogs opened by a
// click are modal, so a ModalScript has to be started before the click that opens them.
class DrillTextEditorPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mData.seams().useSourceStringTables();
        platform::fs::createFolders(mData.dataFolder() + "DrillText/Mine");
        mData.root().write("Lumivarro/DrillText/# Built in/Given.txt", "A given text.");
        mEditor.initialize();
        mEditor.show();
        mEditor.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mEditor));
    }
    // Finds the button by name and clicks its centre. The call comes back only after the click has
    // been handled, so a modal dialog it opens is already closed when the next statement runs.
    void click(const char* button) { QTest::mouseClick(mEditor.button(QString::fromLatin1(button)), Qt::LeftButton); }
    void picture(QWidget& widget, const char* name)
    {
        lumtest::deliverPendingEvents(); // a layout the last action changed is laid out anew first
        EXPECT_TRUE(widget.grab().save(QStringLiteral("/tmp/editors-%1.png").arg(QLatin1String(name))));
    }
    // The text of the block's ranges that carry the spelling underline.
    static QStringList underlined(const QTextBlock& block)
    {
        QStringList words;
        // A syntax highlighter puts its formats on the block's layout and leaves the document's
        // own character formats alone, so the underline is looked for here. In "The quick recieve"
        // a range with start 10 and length 7 gives recieve.
        for (const QTextLayout::FormatRange& range : block.layout()->formats())
            if (range.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
                words << block.text().mid(range.start, range.length);
        return words;
    }
    const std::vector<platform::AlertRequest>& alerts() const { return mData.seams().alerts().shown(); }

    lumtest::TempDataFolder mData;
    CreateEditDrillTextPanel mEditor;
};

TEST_F(DrillTextEditorPanelTest, ATypedTextIsSavedAsOneByteACharacter)
{
    EXPECT_EQ(mEditor.titleText()->text(), QStringLiteral("Drill Text Set: Not Specified, Drill Text: Not Specified"));
    mEditor.textView()->setFocus();
    // QTest types ASCII only: the accented letters come in as a keyboard's compose would put them.
    QTest::keyClicks(mEditor.textView(), QStringLiteral("Caf"));
    mEditor.textView()->insertPlainText(QStringLiteral("\u00E9"));
    QTest::keyClicks(mEditor.textView(), QStringLiteral(" au lait"));
    QTest::keyClick(mEditor.textView(), Qt::Key_Return);
    QTest::keyClicks(mEditor.textView(), QStringLiteral("na"));
    mEditor.textView()->insertPlainText(QStringLiteral("\u00EFve"));
    EXPECT_TRUE(mEditor.presenter().isTextChanged());
    ModalScript script;
    // Runs while the click on Save is still waiting for the dialog. The set is chosen before the
    // name, so whatever name the dialog offers for it is the text the typing replaces.
    script.then<SaveDrillTextPanel>([](SaveDrillTextPanel* save) {
        save->setMenu()->setCurrentText(QStringLiteral("Mine"));
        save->nameEdit()->setFocus();
        save->nameEdit()->selectAll(); // it offers the name of the first text it lists
        QTest::keyClicks(save->nameEdit(), QStringLiteral("Coffee"));
        QTest::mouseClick(save->okButton(), Qt::LeftButton);
    });
    script.start();
    click("SaveButton"); // never saved: Save asks where
    // Shows that the dialog did come up; had it not, the step above would have been skipped
    // without a word.
    EXPECT_TRUE(script.finished());
    const std::string stored = lumtest::readAll(mData.dataFolder() + "DrillText/Mine/Coffee.txt");
    EXPECT_EQ(stored, "Caf\x8E au lait\nna\x95ve");
    // Eighteen characters, the line break among them, give eighteen bytes: the two accented
    // letters are one Mac Roman byte each, 8E and 95 in hex. As UTF-8 each would take two bytes
    // and the file would hold twenty.
    EXPECT_EQ(stored.size(), static_cast<std::size_t>(mEditor.textView()->toPlainText().size()));
    EXPECT_EQ(mEditor.titleText()->text(), QStringLiteral("Drill Text Set: Mine, Drill Text: Coffee"));
    EXPECT_FALSE(mEditor.presenter().isTextChanged());
    EXPECT_TRUE(alerts().empty());
}

TEST_F(DrillTextEditorPanelTest, ABuiltInSetIsOpenedButNotWritten)
{
    ModalScript script;
    script.then<LoadDrillTextPanel>([](LoadDrillTextPanel* picker) {
        picker->setMenu()->setCurrentText(QStringLiteral("# Built in"));
        picker->itemList()->setCurrentRow(0);
        QTest::mouseClick(picker->okButton(), Qt::LeftButton);
    });
    script.start();
    click("OpenButton");
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(mEditor.textView()->toPlainText(), QStringLiteral("A given text."));
    EXPECT_EQ(mEditor.titleText()->text(), QStringLiteral("Drill Text Set: # Built in, Drill Text: Given"));
    mEditor.textView()->setFocus();
    QTest::keyClicks(mEditor.textView(), QStringLiteral(" More."));
    click("SaveButton");
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts()[0].text, LumAlert::errorText(ErrorKeys::kReadOnlySet));
    EXPECT_EQ(lumtest::readAll(mData.dataFolder() + "DrillText/# Built in/Given.txt"), "A given text.");
    picture(mEditor, "drilltext");
}

TEST_F(DrillTextEditorPanelTest, MisspelledWordsAreUnderlinedAndTheirSuggestionsReplaceThem)
{
    if (!platform::SpellChecker::instance().available())
        GTEST_SKIP() << "no English dictionary on this host (scripts/install-deps.sh installs it)";
    SpellCheckedTextView* view = mEditor.textView();
    view->setFocus();
    // Only two words here count as wrong: isn't is looked up whole, 3rd is passed over for its
    // digit, and rate after the hyphen is an ordinary word.
    QTest::keyClicks(view, QStringLiteral("The quick recieve of a lettre isn't 3rd-rate."));
    EXPECT_EQ(underlined(view->document()->firstBlock()),
        (QStringList {QStringLiteral("recieve"), QStringLiteral("lettre")}));
    picture(mEditor, "drilltext-spelling");

    // The word starts at 10, so this is position 12, between its second and third letters. The
    // lookup has to widen from inside the word to both its ends.
    const int at = static_cast<int>(view->toPlainText().indexOf(QStringLiteral("recieve"))) + 2;
    EXPECT_EQ(view->misspelledWordAt(at).selectedText(), QStringLiteral("recieve"));
    EXPECT_TRUE(view->misspelledWordAt(1).isNull()); // "The" is spelled right
    QTextCursor cursor(view->document());
    cursor.setPosition(at);
    const QPoint point = view->cursorRect(cursor).center();
    // The caller owns the menu, and it is kept until the suggestion has been triggered below.
    std::unique_ptr<QMenu> menu(view->createSpellingMenu(point));
    ASSERT_FALSE(menu->actions().isEmpty());
    QAction* first = menu->actions().constFirst();
    EXPECT_EQ(first->text(), QStringLiteral("receive"));
    EXPECT_TRUE(menu->actions().size() > 3); // the suggestions, a separator, then the usual commands
    // popup returns at once, where exec would wait for a choice and leave no chance to take the
    // picture.
    menu->popup(view->mapToGlobal(point));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu.get()));
    EXPECT_TRUE(menu->grab().save(QStringLiteral("/tmp/editors-spelling-menu.png")));
    menu->hide();
    // Triggering the action does what choosing it would, with the menu already hidden. Only the
    // word under point changes, and its underline goes with it while lettre keeps its own.
    first->trigger();
    EXPECT_EQ(view->toPlainText(), QStringLiteral("The quick receive of a lettre isn't 3rd-rate."));
    EXPECT_EQ(underlined(view->document()->firstBlock()), QStringList {QStringLiteral("lettre")});
    EXPECT_TRUE(mEditor.presenter().isTextChanged());
}

// Checks three moments in turn: a change in another window, typing in the shown editor, and an
// insertion after Escape has hidden it. Only the middle one may set the change flag.
TEST_F(DrillTextEditorPanelTest, ObservesItsOwnTextViewWhileOnTheScreenAndNoOther)
{
    QPlainTextEdit elsewhere;
    elsewhere.show();
    elsewhere.setPlainText(QStringLiteral("typed in another window"));
    EXPECT_FALSE(mEditor.presenter().isTextChanged());
    mEditor.textView()->setFocus();
    QTest::keyClicks(mEditor.textView(), QStringLiteral("mine"));
    EXPECT_TRUE(mEditor.presenter().isTextChanged());
    // Queued first, because Escape asks the question while the key is still being handled.
    mData.seams().alerts().answerNext(1); // No to the save question
    QTest::keyClick(&mEditor, Qt::Key_Escape);
    EXPECT_FALSE(mEditor.isVisible());
    // Clears the flag left by the typing. The panel stays hidden, so preparing it anew must not by
    // itself start the watching.
    mEditor.initialize();
    mEditor.textView()->insertPlainText(QStringLiteral("after the editor closed"));
    EXPECT_FALSE(mEditor.presenter().isTextChanged());
}

// A run that holds a digit is dropped as a whole, so 3rd, x2 and A4 give nothing, not even their
// letters. Quotes around a word are cut off, and a hyphen parts two words.
TEST(SpellingHighlighter, FindsWordsOfLettersAndInnerApostrophes)
{
    struct Case {
        QString text;
        QStringList words;
    };
    const Case cases[] = {
        {QStringLiteral("It isn't mine."), {QStringLiteral("It"), QStringLiteral("isn't"), QStringLiteral("mine")}},
        {QStringLiteral("'quoted' 3rd x2 A4 done"), {QStringLiteral("quoted"), QStringLiteral("done")}},
        {QStringLiteral("na\u00EFve caf\u00E9s, @Maria"),
            {QStringLiteral("na\u00EFve"), QStringLiteral("caf\u00E9s"), QStringLiteral("Maria")}},
        {QStringLiteral("well-known"), {QStringLiteral("well"), QStringLiteral("known")}},
        {QStringLiteral("   "), {}},
    };
    for (const auto& c : cases) {
        QStringList words;
        // A Word gives a place in the text and not a copy: for 'quoted' it is start 1 and length
        // 6.
        for (const SpellingHighlighter::Word& w : SpellingHighlighter::wordsOf(c.text))
            words << c.text.mid(w.start, w.length);
        EXPECT_EQ(words, c.words) << c.text.toStdString();
    }
}

} // namespace
