// Every dialog in which a name is typed refuses a name holding a character that Mac Roman,
// the form every name is stored in, lacks: the message names the first such character, the
// dialog stays with the name as typed, and nothing in the data folder changes. The editors of
// stored texts (stories and quizzes, drill texts, game texts) refuse such a text the same way.

#include "admin/ui/sets/AddOrReplaceCustomOptionsPanel.h"
#include "admin/ui/users/AddUserPanel.h"
#include "admin/ui/users/CreateClassPanel.h"
#include "core/lists/LumCat.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/optionsets/CustomOptionsFiles.h"
#include "core/ui/editors/SpellCheckedTextView.h"
#include "core/ui/logon/LoginPanel.h"
#include "core/ui/sets/CreateSetPanel.h"
#include "core/ui/sets/DuplicateSetPanel.h"
#include "core/ui/sets/ImportSetPanel.h"
#include "core/users/LumAdmin.h"
#include "games/ui/texts/EditGameTextPanel.h"
#include "games/ui/texts/SaveGameTextPanel.h"
#include "platform/files/FileSystem.h"
#include "reading/ui/stores/BookMarkNamePanel.h"
#include "support/FakeLoginSiteOptions.h"
#include "support/FakeLoginUsers.h"
#include "support/GuiSteps.h"
#include "support/TempDir.h"
#include "training/comptests/TestFiles.h"
#include "training/drilltexts/DrillFiles.h"
#include "training/ui/editors/CreateEditCompTestPanel.h"
#include "training/ui/editors/CreateEditDrillTextPanel.h"
#include "training/ui/editors/NewDrillNamePanel.h"
#include "training/ui/pickers/SaveCompTestPanel.h"
#include "training/ui/pickers/SaveDrillTextPanel.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

/// A set list holding the given names.
class NamesList final : public LumCat {
public:
    explicit NamesList(const std::vector<std::string>& names)
    {
        m_pStringArray = names;
        m_pFSRefArray = names;
    }
};

// Types as a keyboard does, one key a character (QTest::keyClicks takes only Latin-1).
void typeKeys(QWidget* field, const QString& text)
{
    field->setFocus();
    for (const QChar c : text)
        QTest::sendKeyEvent(
            QTest::Click, field, c == QLatin1Char('\n') ? Qt::Key_Return : Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void typeInto(QLineEdit* field, const QString& text)
{
    field->selectAll();
    typeKeys(field, text);
}

void open(QDialog& dialog)
{
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
}

// One dialog: opens it, types the name into its field and presses its OK button, and answers
// the field, so the test can see that the name is still there to be mended.
struct Dialog {
    const char* name;
    std::function<QLineEdit*(const QString& typed)> typeAndPressOk;
};

class ForeignCharacterRefusalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mData.seams().useSourceStringTables();
        for (const char* folder : {"Tests", "DrillText", "Drills3", "CustomOptions3", "Library", "Users"})
            platform::fs::createFolders(mData.dataFolder() + folder);
        ASSERT_TRUE(LumAdmin::instance().setTheUser("Admin"));
        ASSERT_TRUE(TestFiles::createTestSet("Stories"));
        ASSERT_TRUE(DrillFiles::createDrillSet("Texts"));
        ASSERT_TRUE(CustomOptionsFiles::instance().createOptionsSet("Mine"));
        mUsers.add("Admin", std::string("root"));
        mDocument = mData.root().write("Lumivarro/ImportExport/Notes.txt", "Some words to mark.\n");
    }
    void TearDown() override { LumAdmin::instance().logoff(); }

    // Every file of the data folder with its size, to see that a refusal wrote nothing.
    std::string files() const
    {
        std::string listing;
        for (const auto& entry : fs::recursive_directory_iterator(mData.dataFolder()))
            listing += entry.path().string() + ":"
                + (entry.is_regular_file() ? std::to_string(entry.file_size()) : std::string("folder")) + "\n";
        return listing;
    }

    lumtest::TempDataFolder mData;
    platform::RecordingAlertPresenter& mAlerts = mData.seams().alerts();
    lumtest::FakeLoginUsers mUsers;
    lumtest::FakeLoginSiteOptions mSite {true, true};
    std::string mDocument;
};

} // namespace

TEST_F(ForeignCharacterRefusalTest, EveryNameDialogNamesTheFirstCharacterMacRomanLacks)
{
    LoginPanel logon(3, mUsers, mSite);
    AddUserPanel addUser(3, nullptr);
    CreateClassPanel newClass([](const std::string&) { return false; }, nullptr);
    CreateSetPanel newSet;
    DuplicateSetPanel duplicateSet;
    ImportSetPanel importSet;
    SaveCompTestPanel saveStory;
    SaveDrillTextPanel saveDrillText;
    SaveGameTextPanel saveGameText;
    AddOrReplaceCustomOptionsPanel addOption(CustomOptionsFiles::instance(), nullptr);
    NewDrillNamePanel drillName;
    BookMarkNamePanel bookMark;
    const NamesList sets({"Level 1"});

    const Dialog dialogs[] = {
        {"logon: a new user",
            [&](const QString& typed) {
                logon.initialize();
                open(logon);
                typeInto(logon.userNameText(), typed);
                QTest::mouseClick(logon.startButton(), Qt::LeftButton);
                return logon.userNameText();
            }},
        {"add user",
            [&](const QString& typed) {
                addUser.initialize();
                open(addUser);
                typeInto(addUser.userName(), typed);
                QTest::mouseClick(addUser.addButton(), Qt::LeftButton);
                return addUser.userName();
            }},
        {"new class",
            [&](const QString& typed) {
                newClass.initialize();
                open(newClass);
                typeInto(newClass.classNameText(), typed);
                QTest::mouseClick(newClass.createButton(), Qt::LeftButton);
                return newClass.classNameText();
            }},
        {"new set",
            [&](const QString& typed) {
                newSet.initializeName("Drill");
                open(newSet);
                typeInto(newSet.setNameEdit(), typed);
                QTest::mouseClick(newSet.okButton(), Qt::LeftButton);
                return newSet.setNameEdit();
            }},
        {"duplicate set",
            [&](const QString& typed) {
                duplicateSet.initializeList(sets, "Drill");
                open(duplicateSet);
                typeInto(duplicateSet.newSetNameEdit(), typed);
                QTest::mouseClick(duplicateSet.okButton(), Qt::LeftButton);
                return duplicateSet.newSetNameEdit();
            }},
        {"import set",
            [&](const QString& typed) {
                importSet.initialize("Drill", "Level 1", true);
                open(importSet);
                typeInto(importSet.setNameEdit(), typed);
                QTest::mouseClick(importSet.okButton(), Qt::LeftButton);
                return importSet.setNameEdit();
            }},
        {"import game text",
            [&](const QString& typed) {
                importSet.initialize("Eye-Span", "Words", false);
                open(importSet);
                typeInto(importSet.setNameEdit(), typed);
                QTest::mouseClick(importSet.okButton(), Qt::LeftButton);
                return importSet.setNameEdit();
            }},
        {"save story",
            [&](const QString& typed) {
                saveStory.initializeSetName(std::string("Stories"), std::nullopt);
                open(saveStory);
                typeInto(saveStory.nameEdit(), typed);
                QTest::mouseClick(saveStory.okButton(), Qt::LeftButton);
                return saveStory.nameEdit();
            }},
        {"save drill text",
            [&](const QString& typed) {
                saveDrillText.initializeSetName(std::string("Texts"), std::nullopt);
                open(saveDrillText);
                typeInto(saveDrillText.nameEdit(), typed);
                QTest::mouseClick(saveDrillText.okButton(), Qt::LeftButton);
                return saveDrillText.nameEdit();
            }},
        {"save game text",
            [&](const QString& typed) {
                saveGameText.initializeWithGameNumber(1, std::nullopt);
                open(saveGameText);
                typeInto(saveGameText.gameTextEdit(), typed);
                QTest::mouseClick(saveGameText.okButton(), Qt::LeftButton);
                return saveGameText.gameTextEdit();
            }},
        {"custom option",
            [&](const QString& typed) {
                addOption.initialize("Mine", {});
                open(addOption);
                typeInto(addOption.optionsComboBox()->lineEdit(), typed);
                QTest::mouseClick(addOption.okButton(), Qt::LeftButton);
                return addOption.optionsComboBox()->lineEdit();
            }},
        {"new drill",
            [&](const QString& typed) {
                drillName.initializeName("Drill 1", nullptr);
                open(drillName);
                typeInto(drillName.setNameEdit(), typed);
                QTest::mouseClick(drillName.okButton(), Qt::LeftButton);
                return drillName.setNameEdit();
            }},
        {"bookmark",
            [&](const QString& typed) {
                bookMark.initializeWithFilePath(mDocument, 5);
                open(bookMark);
                typeInto(bookMark.nameEdit(), typed);
                QTest::mouseClick(bookMark.okButton(), Qt::LeftButton);
                return bookMark.nameEdit();
            }},
    };

    // Characters Mac Roman lacks, alone and first of several, after letters it has; "€" has a
    // Mac Roman form (0xDB) and is no reason to refuse.
    struct Name {
        std::string typed;
        std::string named;
    };
    const Name names[] = {
        {"Do\u011Ean", "\u011E"},
        {"\u00C5 \u8AAD\u00BD\u011E", "\u8AAD"},
        {"\u00BD taza", "\u00BD"},
        {"Caf\u00E9 \u20AC \u011E\u00BD", "\u011E"},
    };
    const std::string before = files();
    for (const Dialog& dialog : dialogs) {
        for (const Name& name : names) {
            const std::string what = std::string(dialog.name) + " [" + name.typed + "]";
            mAlerts.clear();
            QLineEdit* field = dialog.typeAndPressOk(QString::fromStdString(name.typed));
            const std::string message
                = formatWithStrings(LumAlert::errorText(ErrorKeys::kNameCharacterErr), {name.named});
            if (field->window() == &newClass) {
                // The class sheet tells inside itself.
                EXPECT_TRUE(mAlerts.shown().empty()) << what;
                EXPECT_EQ(newClass.errorMessageText()->text().toStdString(), message) << what;
                // The sheet grows to show the whole message.
                const QLabel* label = newClass.errorMessageText();
                EXPECT_TRUE(newClass.rect().contains(label->geometry())) << what;
                EXPECT_GE(label->height(), label->heightForWidth(label->width())) << what;
                EXPECT_TRUE(newClass.grab().save(QStringLiteral("/tmp/refusal-new-class.png")));
            } else {
                ASSERT_EQ(mAlerts.shown().size(), 1u) << what;
                EXPECT_EQ(mAlerts.shown().front().text, message) << what;
            }
            EXPECT_TRUE(field->window()->isVisible()) << what << ": the dialog stays";
            EXPECT_EQ(field->text().toStdString(), name.typed) << what;
            field->window()->hide();
        }
    }
    EXPECT_EQ(files(), before);
    EXPECT_TRUE(mUsers.loggedOn.empty());
}

TEST_F(ForeignCharacterRefusalTest, EveryTextEditorNamesTheFirstCharacterMacRomanLacksAndWritesNothing)
{
    CreateEditCompTestPanel testEditor;
    CreateEditDrillTextPanel drillTextEditor;
    EditGameTextPanel gameTextEditor;
    const auto alertOf = [](const char* key, const std::vector<std::string>& values) {
        return formatWithStrings(LumAlert::errorText(key), values);
    };
    // A story, question and choices, a drill text and a game text as a keyboard types them,
    // each saved.
    struct Text {
        const char* what;
        std::function<void()> typeAndSave;
        std::string message;
        QWidget* editor;
    };
    const auto typeTest = [&](const QString& story, const QString& question, const QString& choice) {
        testEditor.initialize();
        open(testEditor);
        typeKeys(testEditor.textView(), story);
        typeKeys(testEditor.questionText(), question);
        typeKeys(testEditor.answerText(0), QStringLiteral("Un caf\u00E9"));
        typeKeys(testEditor.answerText(1), choice);
        QTest::mouseClick(testEditor.answerRadio(0), Qt::LeftButton);
        // The check comes before the name is asked; should it not, the test is named and saved.
        SaveCompTestPanel* save = testEditor.saveCompTestPanel();
        lumtest::whenShown(save, [save] {
            save->setMenu()->setCurrentText(QStringLiteral("Stories"));
            save->nameEdit()->setText(QStringLiteral("Refused"));
            QTest::mouseClick(save->okButton(), Qt::LeftButton);
        });
        QTest::mouseClick(testEditor.button(QStringLiteral("SaveButton")), Qt::LeftButton);
    };
    const Text texts[] = {
        {"story",
            [&] {
                typeTest(QStringLiteral("La cr\u00E8me \u2014 \u8AAD y \u011E.\nOtra l\u00EDnea."),
                    QStringLiteral("\u00BFQu\u00E9?"), QStringLiteral("T\u00E9 \u20AC"));
            },
            alertOf(ErrorKeys::kStoryNotMacRoman, {"\u8AAD"}), &testEditor},
        {"question",
            [&] {
                typeTest(QStringLiteral("La cr\u00E8me \u2014 \u20AC."),
                    QStringLiteral("\u00BFQui\u00E9n es Do\u011Ean?"), QStringLiteral("T\u00E9"));
            },
            alertOf(ErrorKeys::kQuestionNotMacRoman, {"1", "\u011E"}), &testEditor},
        {"choice",
            [&] {
                typeTest(QStringLiteral("La cr\u00E8me."), QStringLiteral("\u00BFQu\u00E9?"),
                    QStringLiteral("\u201CT\u00E9\u201D \u20AC \u8AAD\u011E"));
            },
            alertOf(ErrorKeys::kChoiceNotMacRoman, {"B", "1", "\u8AAD"}), &testEditor},
        {"drill text",
            [&] {
                drillTextEditor.initialize();
                open(drillTextEditor);
                typeKeys(drillTextEditor.textView(), QStringLiteral("Caf\u00E9 \u20AC\nDo\u011Ean \u8AAD"));
                // The editor asks for the text's name before it checks the text.
                SaveDrillTextPanel* save = drillTextEditor.saveDrillTextPanel();
                lumtest::whenShown(save, [save] {
                    save->setMenu()->setCurrentText(QStringLiteral("Texts"));
                    save->nameEdit()->setText(QStringLiteral("Refused"));
                    QTest::mouseClick(save->okButton(), Qt::LeftButton);
                });
                QTest::mouseClick(drillTextEditor.button(QStringLiteral("SaveButton")), Qt::LeftButton);
            },
            alertOf(ErrorKeys::kDrillTextNotMacRoman, {"2", "\u011E"}), &drillTextEditor},
        {"game text",
            [&] {
                gameTextEditor.setGameNameFromNumber(1, "four words");
                gameTextEditor.initialize();
                open(gameTextEditor);
                typeKeys(gameTextEditor.textView(),
                    QStringLiteral("caf\u00E9 \u20AC a\u00F1o se\u00F1or\nni\u00F1o \u8AAD b c"));
                SaveGameTextPanel* save = gameTextEditor.saveGameTextPanel();
                lumtest::whenShown(save, [save] {
                    save->gameTextEdit()->setText(QStringLiteral("Refused"));
                    QTest::mouseClick(save->okButton(), Qt::LeftButton);
                });
                QTest::mouseClick(gameTextEditor.button(QStringLiteral("SaveButton")), Qt::LeftButton);
            },
            alertOf(ErrorKeys::kGameTextCharacterErr, {"\u8AAD"}), &gameTextEditor},
    };
    const std::string before = files();
    for (const Text& text : texts) {
        mAlerts.clear();
        text.typeAndSave();
        ASSERT_EQ(mAlerts.shown().size(), 1u) << text.what;
        EXPECT_EQ(mAlerts.shown().front().text, text.message) << text.what;
        EXPECT_TRUE(text.editor->isVisible()) << text.what << ": the editor stays";
        text.editor->hide();
    }
    EXPECT_EQ(files(), before);
}
