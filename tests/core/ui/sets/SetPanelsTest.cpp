// The five set dialogs themselves, driven with QTest: the name checks as one table, the
// delete dialog's refusal and confirmation, the export file check, and pictures of each.

#include "core/ui/sets/CreateSetPanel.h"
#include "core/ui/sets/DeleteSetPanel.h"
#include "core/ui/sets/DuplicateSetPanel.h"
#include "core/ui/sets/ExportSetPanel.h"
#include "core/ui/sets/ImportSetPanel.h"

#include "core/lists/LumCat.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "platform/files/FileSystem.h"
#include "support/TempDir.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace {

/// A set list holding the given names in the given order.
class NamesList final : public LumCat {
public:
    // Both arrays get the same names and so have the same length; an index into one is valid in
    // the other.
    explicit NamesList(const std::vector<std::string>& names)
    {
        m_pStringArray = names;
        m_pFSRefArray = names;
    }
};

// ImportSet and ImportGameText are two modes of one ImportSetPanel, told apart by the last
// argument of its initialize().
enum class Dialog { Create, Duplicate, ImportSet, ImportGameText, Delete };

const char* dialogName(Dialog d)
{
    switch (d) {
    case Dialog::Create:
        return "create";
    case Dialog::Duplicate:
        return "duplicate";
    case Dialog::ImportSet:
        return "import set";
    case Dialog::ImportGameText:
        return "import game text";
    case Dialog::Delete:
        return "delete";
    }
    return "";
}

class SetPanelsTest : public ::testing::Test {
protected:
    void SetUp() override { mData.seams().useSourceStringTables(); }

    static void showAndWait(QDialog& dialog)
    {
        dialog.show();
        dialog.activateWindow();
        // ASSERT_TRUE returns from this helper only; the calling test goes on after a failure
        // here.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }
    static void typeInto(QLineEdit* field, const QString& text)
    {
        // The selection makes the keys replace a proposed name instead of adding to it. For an
        // empty name Backspace deletes that selection, since keyClicks() would send nothing.
        field->setFocus();
        field->selectAll();
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Backspace);
        else
            QTest::keyClicks(field, text);
    }
    static std::string errorText(const char* key) { return LumAlert::errorText(key); }
    std::vector<std::string> alertTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& a : mData.seams().alerts().shown())
            texts.push_back(a.text);
        return texts;
    }
    /// Saves a picture of the dialog and checks that nothing in it is cut off.
    static void picture(QDialog& dialog, const QString& file)
    {
        EXPECT_TRUE(dialog.grab().toImage().save(file));
        for (const QWidget* child : dialog.findChildren<QWidget*>()) {
            // Hidden children may have no sensible place in the layout, so they are passed over.
            if (!child->isVisibleTo(&dialog))
                continue;
            EXPECT_TRUE(dialog.rect().contains(child->geometry())) << file.toStdString();
            // A label that wraps may well be narrower than its size hint; one that does not would
            // lose part of its text.
            if (const auto* label = qobject_cast<const QLabel*>(child); label && !label->wordWrap()) {
                EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
            }
        }
    }

    lumtest::TempDataFolder mData;
    // Refers to the recorder inside mData, so it has to be declared after mData, which must be
    // constructed first.
    platform::RecordingAlertPresenter& mAlerts = mData.seams().alerts();
    // The leading "#" marks a set that may not be removed. The tests count on this order: index 1
    // is "Level 1" and index 2 is "Level 2".
    NamesList mSets {{"# Standard", "Level 1", "Level 2"}};
};

} // namespace

TEST_F(SetPanelsTest, NameChecksOfEveryDialog)
{
    // Built once, as the program does, and prepared again for every row.
    CreateSetPanel create;
    DuplicateSetPanel duplicate;
    ImportSetPanel importer;
    DeleteSetPanel remove;

    struct Case {
        Dialog dialog;
        std::string name; // typed, or for delete the set chosen
        const char* refusal; // nullptr: accepted
    };
    // 81 characters, with no character in it that is refused for itself, so the length alone is
    // the reason for the refusal.
    const std::string tooLong(81, 'n');
    // The same mistake has different messages by dialog: a leading "#" gives kSetCreate when
    // creating or duplicating, kSetImport for a set and kGameImport for a game text. "LEVEL 2"
    // counts as a duplicate of "Level 2", so that comparison ignores case. Create gets no list and
    // therefore accepts "Level 1", while Duplicate knows the existing names.
    const Case cases[] = {
        {Dialog::Create, "", ErrorKeys::kBlankName},
        {Dialog::Create, "#Mine", ErrorKeys::kSetCreate},
        {Dialog::Create, " Mine", ErrorKeys::kStartWithBlank2},
        {Dialog::Create, "a/b", ErrorKeys::kSetNameNotAllowed},
        {Dialog::Create, "Level 1", nullptr}, // the caller checks for an existing set
        {Dialog::Create, "Level 3", nullptr},
        {Dialog::Duplicate, "", ErrorKeys::kBlankName},
        {Dialog::Duplicate, "# Mine", ErrorKeys::kSetCreate},
        {Dialog::Duplicate, " Mine", ErrorKeys::kStartWithBlank2},
        {Dialog::Duplicate, "LEVEL 2", ErrorKeys::kDuplicateSetName},
        {Dialog::Duplicate, tooLong, ErrorKeys::kSetNameNotAllowed},
        {Dialog::Duplicate, "Level 3", nullptr},
        {Dialog::ImportSet, "", ErrorKeys::kBlankName},
        {Dialog::ImportSet, "#Mine", ErrorKeys::kSetImport},
        {Dialog::ImportSet, " Mine", ErrorKeys::kStartWithBlank1},
        {Dialog::ImportSet, "..", ErrorKeys::kSetNameNotAllowed},
        {Dialog::ImportSet, "Imported", nullptr},
        {Dialog::ImportGameText, "#Mine", ErrorKeys::kGameImport},
        {Dialog::ImportGameText, " Mine", ErrorKeys::kStartWithBlank1},
        {Dialog::ImportGameText, "Words", nullptr},
        {Dialog::Delete, "# Standard", ErrorKeys::kRemoveReadOnlySet},
        {Dialog::Delete, "Level 2", nullptr},
    };
    for (const Case& c : cases) {
        // Names the row in failure messages, for example "create [a/b]".
        const std::string what = std::string(dialogName(c.dialog)) + " [" + c.name + "]";
        mAlerts.clear();
        QDialog* dialog = nullptr;
        std::optional<std::string> result;
        switch (c.dialog) {
        case Dialog::Create:
            create.initializeName("Drill");
            showAndWait(create);
            typeInto(create.setNameEdit(), QString::fromStdString(c.name));
            QTest::mouseClick(create.okButton(), Qt::LeftButton);
            dialog = &create;
            result = create.setName();
            break;
        case Dialog::Duplicate:
            duplicate.initializeList(mSets, "Drill");
            showAndWait(duplicate);
            typeInto(duplicate.newSetNameEdit(), QString::fromStdString(c.name));
            QTest::mouseClick(duplicate.okButton(), Qt::LeftButton);
            dialog = &duplicate;
            result = duplicate.toSetName();
            break;
        case Dialog::ImportSet:
        case Dialog::ImportGameText:
            // The field starts with "proposed". The row with an empty name therefore shows that
            // clearing the proposal is refused, and that the proposal is not used in its place.
            importer.initialize("Eye-Span", "proposed", c.dialog == Dialog::ImportSet);
            showAndWait(importer);
            typeInto(importer.setNameEdit(), QString::fromStdString(c.name));
            QTest::mouseClick(importer.okButton(), Qt::LeftButton);
            dialog = &importer;
            result = importer.setName();
            break;
        case Dialog::Delete:
            remove.initializeList(mSets, "Drill", true);
            showAndWait(remove);
            // Delete has no field to type into; the name is looked up in the menu and chosen by
            // its index.
            remove.setNameMenu()->setCurrentIndex(remove.setNameMenu()->findText(QString::fromStdString(c.name)));
            // The answer has to be queued before the click, because the alert is shown and
            // answered inside it.
            mAlerts.answerNext(0); // Yes, should it ask
            QTest::mouseClick(remove.okButton(), Qt::LeftButton);
            dialog = &remove;
            result = remove.setName();
            break;
        }
        if (c.refusal) {
            // Comparing the whole list checks two things at once: the right message, and no second
            // one after it.
            EXPECT_EQ(alertTexts(), std::vector<std::string> {errorText(c.refusal)}) << what;
            // A single button tells a plain refusal from a question, which has two.
            EXPECT_EQ(mAlerts.shown().at(0).buttons.size(), 1u) << what;
            EXPECT_TRUE(dialog->isVisible()) << what << ": the dialog stays open";
            EXPECT_FALSE(result.has_value()) << what;
            // A refusal leaves the dialog open, so Escape closes it here. That lets both branches
            // share the closing checks below: refused rows end as Rejected, accepted ones as
            // Accepted.
            QTest::keyClick(dialog, Qt::Key_Escape);
        } else {
            // Deleting is the one action here that asks before it accepts, so its successful row
            // has one alert where the others have none.
            if (c.dialog == Dialog::Delete)
                EXPECT_EQ(mAlerts.shown().size(), 1u) << what << ": the confirmation";
            else
                EXPECT_TRUE(mAlerts.shown().empty()) << what;
            // A missing result does not equal any name, so this also checks that there is one.
            EXPECT_EQ(result, c.name) << what;
        }
        EXPECT_FALSE(dialog->isVisible()) << what;
        EXPECT_EQ(dialog->result(), c.refusal ? QDialog::Rejected : QDialog::Accepted) << what;
    }
}

TEST_F(SetPanelsTest, DeleteAsksWithTheNamesAndNoKeepsTheDialogOpen)
{
    DeleteSetPanel remove;
    remove.initializeList(mSets, "Custom Options", true);
    EXPECT_EQ(remove.windowTitle(), QStringLiteral("Remove Custom Options Set"));
    EXPECT_EQ(remove.setText()->text(), QStringLiteral("Custom Options set that will be removed:"));
    // The read-only "# Standard" is listed too; it is refused at OK, not left out of the menu.
    ASSERT_EQ(remove.setNameMenu()->count(), 3);
    showAndWait(remove);
    picture(remove, QStringLiteral("/tmp/optsets-delete.png"));
    remove.setNameMenu()->setCurrentIndex(1);
    // Button 1 is No. The dialog then stays open and still counts as canceled, since canceled()
    // turns false only once OK has gone through.
    mAlerts.answerNext(1); // No
    QTest::mouseClick(remove.okButton(), Qt::LeftButton);
    ASSERT_EQ(alertTexts().size(), 1u);
    EXPECT_EQ(alertTexts()[0],
        "Remove \"Level 1\"? This Custom Options set and everything in it will be deleted. This cannot be undone.");
    EXPECT_EQ(mAlerts.shown()[0].buttons.size(), 2u);
    EXPECT_TRUE(remove.isVisible());
    EXPECT_TRUE(remove.canceled());
    QTest::mouseClick(remove.cancelButton(), Qt::LeftButton);
    EXPECT_FALSE(remove.isVisible());
    EXPECT_FALSE(remove.setName().has_value());

    // The game-text variant, and an empty list that leaves nothing to choose.
    mAlerts.clear();
    // The list is a temporary that is gone after this statement, so the panel must take the names
    // it needs during the call.
    remove.initializeList(NamesList({"#Built in", "Mine"}), "Flash Card", false);
    EXPECT_EQ(remove.windowTitle(), QStringLiteral("Remove Game Text"));
    showAndWait(remove);
    // Nothing has been chosen, so OK acts on the first entry, "#Built in". The refusal has a
    // wording of its own for game texts.
    QTest::mouseClick(remove.okButton(), Qt::LeftButton);
    EXPECT_EQ(alertTexts(), std::vector<std::string> {errorText(ErrorKeys::kRemoveReadOnlyGameText)});
    picture(remove, QStringLiteral("/tmp/optsets-delete-game-text.png"));
    // The dialog is still open after the refusal and is prepared again in that state; with no
    // entries, OK has to be disabled.
    remove.initializeList(NamesList({}), "Drill", true);
    EXPECT_FALSE(remove.okButton()->isEnabled());
    remove.reject();
}

TEST_F(SetPanelsTest, OkWaitsForAChosenSetInTheDialogsWithAList)
{
    DuplicateSetPanel duplicate;
    ExportSetPanel exporter;
    const NamesList none({});
    duplicate.initializeList(none, "Drill");
    exporter.initializeList(none, "Drill", true);
    // Without an entry there would be no set for OK to act on. The same panels are then filled,
    // which shows that the button is worked out anew by each initializeList().
    EXPECT_FALSE(duplicate.okButton()->isEnabled());
    EXPECT_FALSE(exporter.okButton()->isEnabled());
    duplicate.initializeList(mSets, "Drill");
    exporter.initializeList(mSets, "Drill", true);
    EXPECT_TRUE(duplicate.okButton()->isEnabled());
    EXPECT_TRUE(exporter.okButton()->isEnabled());
    // Index -1 clears the choice while the list stays filled, so the button follows the selection
    // and not the number of entries.
    duplicate.setNameMenu()->setCurrentIndex(-1);
    EXPECT_FALSE(duplicate.okButton()->isEnabled());
    duplicate.setNameMenu()->setCurrentIndex(2);
    EXPECT_TRUE(duplicate.okButton()->isEnabled());
    // The source set is the one at index 2, and no click on OK is needed to read it.
    EXPECT_EQ(duplicate.fromSetName(), "Level 2");
}

TEST_F(SetPanelsTest, ExportAsksForAFileAndRefusesOneInsideTheDataFolder)
{
    platform::fs::createFolders(mData.dataFolder() + "ImportExport");
    lumtest::TempDir outside;
    struct Asked {
        QString folder;
        QString proposed;
    };
    std::vector<Asked> asked;
    // One answer for each of the three clicks on OK below: the save panel is cancelled, a file
    // among the tests is named, and a file in the exchange folder is named without an ending.
    std::deque<std::optional<std::string>> answers {
        std::nullopt, mData.dataFolder() + "Tests/Level 1.exp", mData.dataFolder() + "ImportExport/Level 1"};
    ExportSetPanel exporter;
    exporter.setExportFileChooser([&](QWidget* parent, const QString& folder, const QString& proposed) {
        EXPECT_EQ(parent, &exporter);
        asked.push_back({folder, proposed});
        // Copied out before pop_front(), which destroys the element.
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    });
    exporter.initializeList(mSets, "Drill", true);
    EXPECT_EQ(exporter.windowTitle(), QStringLiteral("Export Drill Set"));
    EXPECT_EQ(exporter.descriptionText()->text(), QStringLiteral("Select Drill set that you want to export"));
    showAndWait(exporter);
    picture(exporter, QStringLiteral("/tmp/optsets-export.png"));
    exporter.setNameMenu()->setCurrentIndex(1);

    QTest::mouseClick(exporter.okButton(), Qt::LeftButton); // the save panel is cancelled
    // The chooser has been asked once, with the exchange folder and the chosen set's name plus
    // ".exp" as its proposal.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].folder.toStdString(), mData.dataFolder() + "ImportExport");
    EXPECT_EQ(asked[0].proposed, QStringLiteral("Level 1.exp"));
    // Cancelling the save panel is not cancelling the export: the dialog stays open without a
    // message, and OK can be pressed again.
    EXPECT_TRUE(exporter.isVisible());
    EXPECT_TRUE(exporter.canceled());
    EXPECT_TRUE(mAlerts.shown().empty());

    QTest::mouseClick(exporter.okButton(), Qt::LeftButton); // a file among the tests
    // This is the second click. The alert list was empty after the first, so the one entry belongs
    // to the refused path.
    EXPECT_EQ(alertTexts(), std::vector<std::string> {errorText(ErrorKeys::kInvalidExport)});
    EXPECT_EQ(mAlerts.shown()[0].style, platform::AlertStyle::Warning);
    EXPECT_TRUE(exporter.isVisible());
    EXPECT_TRUE(exporter.canceled());
    EXPECT_FALSE(exporter.fileName().has_value());

    QTest::mouseClick(exporter.okButton(), Qt::LeftButton); // in the exchange folder
    EXPECT_FALSE(exporter.isVisible());
    EXPECT_FALSE(exporter.canceled());
    EXPECT_EQ(exporter.setName(), "Level 1");
    // The answer was "ImportExport/Level 1"; the missing ".exp" has been added.
    EXPECT_EQ(exporter.fileName(), mData.dataFolder() + "ImportExport/Level 1.exp");

    // Preparing the dialog again after a success has to forget the old file and return to the
    // canceled state, or a caller could export to the previous file.
    exporter.initializeList(mSets, "Eye-Span", false);
    EXPECT_EQ(exporter.windowTitle(), QStringLiteral("Export Game Text"));
    EXPECT_EQ(exporter.setText()->text(), QStringLiteral("Game Text to be export: Eye-Span"));
    EXPECT_FALSE(exporter.fileName().has_value());
    EXPECT_TRUE(exporter.canceled());
}

TEST_F(SetPanelsTest, TextsComeFromTheKindAndEveryDialogShowsWhole)
{
    CreateSetPanel create;
    create.initializeName("Comprehension Test");
    EXPECT_EQ(create.windowTitle(), QStringLiteral("Create Comprehension Test Set"));
    EXPECT_EQ(create.descriptionText()->text(), QStringLiteral("Enter new Comprehension Test set name."));
    EXPECT_EQ(create.setText()->text(), QStringLiteral("New Comprehension Test set name:"));
    showAndWait(create);
    // The window has to be shown first, so that the layout has given the labels their final sizes
    // before picture() measures them.
    picture(create, QStringLiteral("/tmp/optsets-create.png"));
    // Closing without OK leaves canceled() true.
    create.reject();
    EXPECT_TRUE(create.canceled());

    DuplicateSetPanel duplicate;
    duplicate.initializeList(mSets, "Custom Options");
    EXPECT_EQ(duplicate.windowTitle(), QStringLiteral("Duplicate Custom Options Set"));
    EXPECT_EQ(duplicate.newSetText()->text(), QStringLiteral("New Custom Options set name:"));
    showAndWait(duplicate);
    picture(duplicate, QStringLiteral("/tmp/optsets-duplicate.png"));
    duplicate.reject();

    ImportSetPanel importer;
    importer.initialize("Drill Text", "Level 4", true);
    EXPECT_EQ(importer.windowTitle(), QStringLiteral("Import Drill Text Set"));
    EXPECT_EQ(importer.setNameEdit()->text(), QStringLiteral("Level 4"));
    showAndWait(importer);
    picture(importer, QStringLiteral("/tmp/optsets-import.png"));
    // The proposed name is left as it is, and OK accepts it without any typing.
    QTest::mouseClick(importer.okButton(), Qt::LeftButton);
    EXPECT_EQ(importer.setName(), "Level 4");
    // The same panel is used again after a success with "Level 4". Its earlier answer must be
    // gone, as the check on setName() below requires, and the empty proposal is then refused as a
    // blank name.
    importer.initialize("Tachistoscope", "", false);
    EXPECT_EQ(importer.windowTitle(), QStringLiteral("Import Game Text"));
    EXPECT_EQ(importer.setText()->text(), QStringLiteral("Specify new Game Text name:"));
    showAndWait(importer);
    QTest::mouseClick(importer.okButton(), Qt::LeftButton);
    EXPECT_EQ(alertTexts(), std::vector<std::string> {errorText(ErrorKeys::kBlankName)});
    EXPECT_FALSE(importer.setName().has_value()) << "an empty field answers nothing, even after OK";
    // Taken while the dialog is still open, as the refusal has left it.
    picture(importer, QStringLiteral("/tmp/optsets-import-game-text.png"));
}
