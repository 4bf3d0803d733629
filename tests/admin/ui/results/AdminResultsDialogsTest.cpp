// The administrator's results dialogs driven with QTest through their task codes: the site's
// base-reading-speed rule, viewing (one user, the base-speed report, the graphs), clearing
// (the chooser and the one-user dialog), exporting with its save panel, delimiter and export
// filter, the export filter refusing a story name Mac Roman cannot hold, and the single-user
// edition's clearing and export. Each dialog is photographed into /tmp/admin2-*.png.

#include "admin/ui/results/AdminResultsCommands.h"
#include "admin/ui/results/BaseReadingSpeedPanel.h"
#include "admin/ui/results/ClearTestResultsPanel.h"
#include "admin/ui/results/ClearUserTestResultsPanel.h"
#include "admin/ui/results/ExportFilterOptionsPanel.h"
#include "admin/ui/results/ExportTestResultsPanel.h"
#include "admin/ui/results/ExportUserTestResultsPanel.h"
#include "admin/ui/results/ViewTestResultsOnlyPanel.h"
#include "admin/ui/results/ViewUserTestResultsPanel.h"

#include "app/LumControl.h"
#include "app/MenuLayout.h"
#include "core/MacRomanFields.h"
#include "core/control/Edition.h"
#include "core/control/TaskDispatch.h"
#include "core/messages/DisplayKeys.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/settings/FilterOptions.h"
#include "core/settings/GlobalOptions.h"
#include "core/users/Classes.h"
#include "core/users/LumAdmin.h"
#include "core/users/ScoresList.h"
#include "platform/files/FileSystem.h"
#include "platform/text/MacRoman.h"
#include "platform/text/StringTables.h"
#include "support/GuiSteps.h"
#include "support/ResultsTestSupport.h"
#include "support/TempDir.h"
#include "training/ui/results/TestResultsGraphPanel.h"
#include "training/ui/results/ViewTestResultsPanel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using lumtest::whenShown;

namespace {

// Runs the administrator's results dialogs as a user would, from a task code or menu item to the
// stored file. A dialog runs modally inside dispatch or exec, so each test first hands its steps
// to whenShown and only then opens the dialog; the steps must close it, or the opening call does
// not return. Where one dialog opens another, the calls are nested the same way. After that the
// tests read settings, scores or exported files back, to see what was really stored. This stamp is
// the base time of the sample results.
constexpr float kStamp = 800000000.0f;

// A picture that cannot be saved fails the test, but the test goes on.
void picture(QWidget* widget, const char* name)
{
    EXPECT_TRUE(lumtest::savePicture(widget, std::string("admin2-") + name));
}

// Clicks near the left edge because a radio button or check box reacts only on its mark and label;
// in a wide one the centre can lie beyond both. A button that is hidden or disabled fails here,
// but ASSERT leaves only this function, so the calling steps carry on.
void click(QAbstractButton* button)
{
    ASSERT_TRUE(button->isVisible() && button->isEnabled()) << button->text().toStdString();
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

// Types into the field as the keyboard does, characters beyond ASCII too.
void typeKeys(QLineEdit* field, const QString& text)
{
    field->setFocus();
    // Selecting everything first makes the first key replace the old text instead of adding to it.
    field->selectAll();
    for (const QChar c : text) {
        // The line edit inserts the text the event carries, so no real key code is needed for a
        // character that no key stands for.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &press);
    }
}

// Item views take mouse events on their viewport, and visualItemRect is given in viewport
// coordinates, so the click has to go there and not to the list itself.
void selectRow(QListWidget* list, int row)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

// Sets up three users, Admin, Ann and Bob, with results for Ann alone and with Ann and Bob in the
// class Math. Tests call commands before dispatch, because the task codes are registered on its
// first call.
class AdminResultsDialogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mData.seams().useSourceStringTables();
        lumtest::logOnWithUsers(mData, {"Admin", "Ann", "Bob"});
        FilterRec all;
        // Reads the whole filter, changes two fields and writes it back, so the other fields keep
        // their values.
        FilterOptions::instance().getExportFilterValues(all);
        all.viewOption = 1;
        all.alwaysMatchBRS = 0;
        FilterOptions::instance().saveExportFilterValues(all);
        lumtest::viewAllResults();
        ScoresList ann("Ann");
        // Three results a minute apart: 250 and 320 words a minute self-paced, and 400 at forced
        // speed between them. The forced one has -1 as its score, which the export writes as
        // "---".
        ann.addScore(lumtest::selfPacedScore(250, 80, "Bees", "# 1 - General", kStamp));
        ann.addScore(lumtest::forcedScore(400, -1, "Ants", "# 1 - General", "Fast", "Lines", kStamp + 60));
        ann.addScore(lumtest::selfPacedScore(320, 90, "Cats", "# 1 - General", kStamp + 120));
        Classes classes;
        classes.addClass("Math");
        classes.addUser("Ann", "Math");
        classes.addUser("Bob", "Math");
        ASSERT_TRUE(classes.updateClasses());
        // A step that fails before its closing click would leave a modal dialog open and the test
        // waiting, so this is arranged before any dialog is shown.
        lumtest::closeLeftoverDialogsLater(8000);
    }
    void dispatch(int code) { EXPECT_TRUE(TaskDispatch::instance().dispatch(TaskDispatch::Kind::Admin, code)); }
    // Makes the commands on first use and returns the same object afterwards. The edition is
    // passed as a function that reads mEdition, so a later call with another number takes effect
    // without building or registering anything again.
    AdminResultsCommands& commands(int edition = 3)
    {
        mEdition = edition;
        if (!mCommands) {
            mCommands = std::make_unique<AdminResultsCommands>(
                nullptr, &mResults, AdminResultsCommands::Gate(), [this] { return mEdition; });
            mCommands->registerTasks();
        }
        return *mCommands;
    }
    const std::vector<platform::AlertRequest>& shown() const { return mData.seams().alerts().shown(); }

    lumtest::TempDataFolder mData;
    ViewTestResultsPanel mResults;
    int mEdition = 3;
    // Declared after mResults and mEdition, and so destroyed before them; it holds a pointer to
    // the one and reads the other through its function.
    std::unique_ptr<AdminResultsCommands> mCommands;
};

TEST_F(AdminResultsDialogsTest, TheRuleDialogStoresWhatIsTypedOnOKAndNothingOnCancel)
{
    BaseReadingSpeedPanel* panel = commands().baseReadingSpeedOptionsPanel();
    whenShown(panel, [&] {
        EXPECT_EQ(panel->lowWordsPerMinuteField()->text(), QStringLiteral("20"));
        // Unticking the exclusion disables the low-speed field but does not empty it: the rule
        // stored below still has 20 as its low speed.
        click(panel->excludeLowSpeedsButton());
        EXPECT_FALSE(panel->lowWordsPerMinuteField()->isEnabled());
        panel->requiredPercentField()->selectAll();
        QTest::keyClicks(panel->requiredPercentField(), QStringLiteral("150"));
        picture(panel, "base-reading-speed");
        click(panel->okButton());
    });
    dispatch(AdminResultsCommands::kSetBaseReadingSpeedOptions);
    BrsRec rule;
    GlobalOptions::instance().getBRSValues(rule);
    EXPECT_EQ(rule.bExcludeLowSpeed, 0u);
    EXPECT_EQ(rule.lowSpeed, 20u);
    // 150 is kept as typed; the percentage is not cut to 100.
    EXPECT_EQ(rule.requiredPercent, 150u);

    // The second opening starts from the stored rule, so the low-speed field is already disabled.
    whenShown(panel, [&] {
        EXPECT_FALSE(panel->lowWordsPerMinuteField()->isEnabled());
        // The defaults button changes only what the dialog shows. The field reads 75, but after
        // Escape the stored rule is still the one with 150.
        click(panel->setDefaultsButton());
        EXPECT_TRUE(panel->lowWordsPerMinuteField()->isEnabled());
        EXPECT_EQ(panel->requiredPercentField()->text(), QStringLiteral("75"));
        QTest::keyClick(panel, Qt::Key_Escape);
    });
    dispatch(AdminResultsCommands::kSetBaseReadingSpeedOptions);
    BrsRec after;
    GlobalOptions::instance().getBRSValues(after);
    EXPECT_EQ(after, rule);
}

TEST_F(AdminResultsDialogsTest, TheViewingChooserHandsOverToTheReportTheBaseSpeedsAndTheGraphs)
{
    ViewUserTestResultsPanel* chooser = commands().viewUserTestResultsPanel();
    ViewTestResultsOnlyPanel* report = chooser->viewTestResultsOnlyPanel();
    TestResultsGraphPanel* graphs = chooser->testResultsGraphPanel();
    // Expectations inside a step that never runs cannot fail, so each dialog sets a flag that is
    // checked outside its steps.
    bool sawReport = false, sawResults = false, sawGraphs = false;
    whenShown(chooser, [&] {
        EXPECT_EQ(chooser->userListTableView()->count(), 3); // the administrator is listed
        picture(chooser, "view-chooser");
        // Row 1 is Ann; the list runs Admin, Ann, Bob.
        selectRow(chooser->userListTableView(), 1);
        // Set up before the View button is clicked, because that click returns only when the
        // results panel has closed. This is why sawResults can be checked right after it.
        whenShown(&mResults, [&] {
            sawResults = true;
            EXPECT_FALSE(chooser->isVisible()); // the chooser steps aside
            EXPECT_NE(mResults.reportText().bytes().find("Story Name = Bees"), std::string::npos);
            click(mResults.doneButton());
        });
        click(chooser->viewButton());
        EXPECT_TRUE(sawResults);

        click(chooser->viewTypeRadio(2));
        whenShown(report, [&] {
            sawReport = true;
            // Ann's row is still selected, yet this report covers all the users.
            EXPECT_EQ(report->titleText()->text(), QStringLiteral("Test Results for ALL users"));
            // Ann's 320 is her latest self-paced speed; the forced 400 is not taken, and a user
            // without results is "Undetermined". Admin, who is in no class, is set apart by an
            // empty line from Ann and Bob.
            EXPECT_EQ(report->reportText().bytes(),
                "User:  Admin, BRS = Undetermined\r\rUser:  Ann, BRS = 320\rUser:  Bob, BRS = Undetermined\r\r");
            picture(report, "base-speed-report");
            click(report->doneButton());
        });
        click(chooser->viewButton());
        EXPECT_TRUE(sawReport);

        click(chooser->viewTypeRadio(3));
        whenShown(graphs, [&] {
            sawGraphs = true;
            EXPECT_TRUE(graphs->nextUserButton()->isVisible());
            // The graphs, unlike the report, start with the user selected in the chooser.
            EXPECT_TRUE(graphs->titleText()->text().endsWith(QStringLiteral("Ann")));
            click(graphs->okButton());
        });
        click(chooser->viewButton());
        EXPECT_TRUE(sawGraphs);
        EXPECT_TRUE(chooser->isVisible()); // back again
        click(chooser->doneButton());
    });
    dispatch(AdminResultsCommands::kViewUserTestResults);
    EXPECT_TRUE(sawReport && sawResults && sawGraphs);
    EXPECT_FALSE(chooser->isVisible());
}

TEST_F(AdminResultsDialogsTest, ClearingOneUserRemovesTheSelectedResultAfterYes)
{
    ClearUserTestResultsPanel* chooser = commands().clearUserTestResultsPanel();
    ClearTestResultsPanel* one = commands().clearTestResultsPanel();
    bool sawOne = false;
    whenShown(chooser, [&] {
        picture(chooser, "clear-chooser");
        selectRow(chooser->userListTableView(), 1);
        whenShown(one, [&] {
            sawOne = true;
            ASSERT_EQ(one->textView()->count(), 3);
            picture(one, "clear-one-user");
            selectRow(one->textView(), 1);
            // The answer has to be waiting before the click, because removing asks at once and
            // goes on with the reply; 0 is Yes.
            mData.seams().alerts().answerNext(0);
            click(one->removeItemButton());
            EXPECT_EQ(one->textView()->count(), 2);
            // Row 1 was removed, and the selection moves to the row above it.
            EXPECT_EQ(one->textView()->currentRow(), 0);
            click(one->doneButton());
        });
        click(chooser->clearButton());
        click(chooser->doneButton());
    });
    dispatch(AdminResultsCommands::kClearUserTestResults);
    EXPECT_TRUE(sawOne);
    // A new ScoresList shows what was stored and not what the dialog displays. Of 250, 400 and 320
    // the middle one is gone, so 320 is now at index 1.
    const auto left = ScoresList("Ann").scores();
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[1].speedValue, 320);
    // One question in all: removing asks, and neither Done button does.
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown().front().text,
        platform::StringTables::instance().text(DisplayKeys::kTable, DisplayKeys::kRemoveSelectedTest));
}

TEST_F(AdminResultsDialogsTest, TheExportWritesTheChosenFileWithTheDelimiterTheClassRowPresets)
{
    ExportUserTestResultsPanel* panel = commands().exportUserTestResultsPanel();
    std::string folderAsked;
    const std::string file = mData.dataFolder() + "results.txt";
    // Takes the place of the save panel, so no file dialog opens. It records the folder offered,
    // checks the proposed name and returns the path the export is to write.
    panel->setSaveChooser([&](QWidget*, const QString& folder, const QString& proposed, bool requireTxt) {
        folderAsked = folder.toStdString();
        EXPECT_EQ(proposed, QStringLiteral("Untitled.txt"));
        EXPECT_TRUE(requireTxt);
        return std::optional<std::string>(file);
    });
    bool sawFilter = false;
    whenShown(panel, [&] {
        EXPECT_EQ(panel->userListTableView()->count(), 2); // the administrator left out
        EXPECT_TRUE(panel->delimiterRadio(0)->isChecked());
        // Choosing the second export type also moves the delimiter choice to its second button,
        // which is the tab seen in the file below.
        click(panel->exportTypeRadio(1));
        EXPECT_TRUE(panel->delimiterRadio(1)->isChecked());
        picture(panel, "export");
        ExportFilterOptionsPanel* filter = panel->exportFilterOptionsPanel();
        whenShown(filter, [&] {
            sawFilter = true;
            picture(filter, "export-filter");
            // Cancelled, so the export still uses the filter saved in SetUp.
            click(filter->cancelButton());
        });
        click(panel->filterOptionsButton());
        // A finished export closes the dialog by itself; no Done click follows.
        click(panel->exportButton());
    });
    dispatch(AdminResultsCommands::kExportUserTestResults);
    EXPECT_TRUE(sawFilter);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(folderAsked, mData.dataFolder() + "Saved/");
    const auto text = platform::fs::readFile(file);
    ASSERT_TRUE(text.has_value());
    // Takes the first line with its carriage return, which ends each line of the file. Without
    // one, find gives npos, adding 1 wraps it to 0, and the comparison fails on an empty string.
    EXPECT_EQ(text->substr(0, text->find('\r') + 1),
        "User Name\tWords/Min\tComprehension Score\tDate\tTime\tRead Mode\tStory Set\tStory Name\r");
    // One heading line and Ann's three results; Bob has no results and adds no line.
    EXPECT_EQ(std::count(text->begin(), text->end(), '\r'), 4);
    EXPECT_NE(text->find("Ann\t400\t---\t"), std::string::npos);
}

// The export filter's story-name fields take typed text: one holding a character Mac Roman
// lacks is refused with a message naming the first such character, the dialog stays with the
// text as typed and no filter changes; accented text Mac Roman holds is stored in it.
TEST_F(AdminResultsDialogsTest, TheExportFilterRefusesAStoryNameMacRomanCannotHoldNamingItsFirstSuchCharacter)
{
    struct Case {
        bool forcedSpeed;
        QString typed;
        std::string named;
    };
    // The characters before the named one are there to be passed over: Mac Roman has the ring A,
    // the accented e, the euro sign and the curly quotes. In the second case two more characters
    // it lacks follow, and the message must still name the first.
    const std::vector<Case> cases {
        {false, QStringLiteral("Do\u011Fan"), "\u011F"},
        {false, QStringLiteral("\u00C5 \u8AAD\u00BD\u011E"), "\u8AAD"},
        {true, QStringLiteral("Caf\u00E9 \u20AC \u011E\u00BD"), "\u011E"},
        {true, QStringLiteral("\u201C\u8AAD\u201D \u011E"), "\u8AAD"},
    };
    // The file's content is kept to prove that four refusals and cancels leave it as it was. The
    // view filter is kept too, as the export's must stay separate from it.
    const std::string before = lumtest::filterFileOf(mData, "Admin");
    const FilterRec viewBefore = lumtest::storedViewFilter();
    ExportFilterOptionsPanel filter;
    // The same panel serves all the cases, so initialize comes before each exec to load it again.
    // exec returns when the steps have closed the dialog.
    const auto run = [&filter](const std::function<void()>& steps) {
        filter.initialize();
        whenShown(&filter, steps);
        filter.exec();
        filter.hide();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        // Cleared for each case, so the single alert expected below belongs to this case.
        mData.seams().alerts().clear();
        bool stillOpen = false;
        QString selected;
        run([&] {
            QLineEdit* field = c.forcedSpeed ? filter.partialNameFSField() : filter.partialNameSPField();
            // The row's button is pressed before the partial-name button because click insists
            // that its target is visible and enabled.
            filter.rowButton(c.forcedSpeed ? 2 : 1)->click();
            click(c.forcedSpeed ? filter.partialNameFSButton() : filter.partialNameSPButton());
            typeKeys(field, c.typed);
            click(filter.okButton());
            // Read before Cancel, since closing the dialog would lose both answers. The refused
            // text should be in the focused field and fully selected, ready to be typed over.
            stillOpen = filter.isVisible();
            selected = field->hasFocus() ? field->selectedText() : QString();
            click(filter.cancelButton());
        });
        EXPECT_TRUE(stillOpen);
        EXPECT_EQ(selected, c.typed);
        ASSERT_EQ(shown().size(), 1u);
        // The self-paced and forced-speed fields have messages of their own, each with a place for
        // the character.
        EXPECT_EQ(shown()[0].text,
            formatWithStrings(LumAlert::errorText(c.forcedSpeed ? ErrorKeys::kPartialNameFSCharacterErr
                                                                : ErrorKeys::kPartialNameSPCharacterErr),
                {c.named}));
    }
    EXPECT_EQ(lumtest::filterFileOf(mData, "Admin"), before);

    mData.seams().alerts().clear();
    // Both names go beyond ASCII but stay within Mac Roman, so OK must accept them without an
    // alert.
    const std::string selfPaced = "Cr\u00E8me br\u00FBl\u00E9e \u2014 \u00BF";
    const std::string forced = "\u201CCaf\u00E9\u201D a\u00F1o";
    run([&] {
        filter.rowButton(1)->click();
        click(filter.partialNameSPButton());
        typeKeys(filter.partialNameSPField(), QString::fromStdString(selfPaced));
        filter.rowButton(2)->click();
        click(filter.partialNameFSButton());
        typeKeys(filter.partialNameFSField(), QString::fromStdString(forced));
        click(filter.okButton());
    });
    EXPECT_FALSE(filter.canceled());
    EXPECT_TRUE(shown().empty()) << shown().front().text;
    FilterRec stored;
    FilterOptions::instance().getExportFilterValues(stored);
    // The field must hold Mac Roman bytes, one for each accented letter, and not the UTF-8 that
    // was typed.
    EXPECT_EQ(lumtest::textOf(stored.partialNameSP), platform::utf8ToMacRoman(selfPaced).value().bytes());
    EXPECT_EQ(lumtest::textOf(stored.partialNameFS), platform::utf8ToMacRoman(forced).value().bytes());
    const FilterRec view = lumtest::storedViewFilter(); // not the export's
    EXPECT_EQ(view.partialNameSP, viewBefore.partialNameSP);
    EXPECT_EQ(view.partialNameFS, viewBefore.partialNameFS);
}

TEST_F(AdminResultsDialogsTest, TheSingleUserEditionClearsAndExportsTheUserLoggedOn)
{
    // The single-user dialogs offer no list of users; they work on the name set here.
    LumAdmin::instance().setCurrentUserName("Ann");
    // The same task codes are dispatched as before, and edition 1 leads them to the one-user
    // panels. The chooser must therefore stay hidden.
    AdminResultsCommands& single = commands(1);
    ClearTestResultsPanel* one = single.clearTestResultsPanel();
    whenShown(one, [&] {
        EXPECT_EQ(one->textView()->count(), 3);
        click(one->doneButton());
    });
    dispatch(AdminResultsCommands::kClearUserTestResults);
    EXPECT_FALSE(single.clearUserTestResultsPanel()->isVisible());

    ExportTestResultsPanel* panel = single.exportTestResultsPanel();
    const std::string file = mData.dataFolder() + "mine";
    panel->setSaveChooser([&](QWidget*, const QString& folder, const QString&, bool requireTxt) {
        // Unlike the export for many users, this one proposes no folder and does not insist on a
        // .txt ending, so the file may be called just "mine".
        EXPECT_TRUE(folder.isEmpty());
        EXPECT_FALSE(requireTxt);
        return std::optional<std::string>(file);
    });
    whenShown(panel, [&] {
        picture(panel, "export-single-user");
        click(panel->exportButton());
    });
    dispatch(AdminResultsCommands::kExportUserTestResults);
    const auto text = platform::fs::readFile(file);
    ASSERT_TRUE(text.has_value());
    // With a single user there is no name column, and the semicolon is the delimiter when nothing
    // is chosen.
    EXPECT_EQ(text->substr(0, text->find('\r') + 1),
        "Words/Min;Comprehension Score;Date;Time;Read Mode;Story Set;Story Name\r");
    // The carriage return in front shows that the speed starts the line. Values are parted by a
    // semicolon and a blank, headings by the semicolon alone.
    EXPECT_NE(text->find("\r250; 80;"), std::string::npos);
}

TEST_F(AdminResultsDialogsTest, TheAdminMenuItemsRunTheResultsCommands)
{
    // This test uses the commands the application object makes for itself, not the fixture's, so
    // it covers the way from menu item to dialog.
    LumControl control;
    ASSERT_TRUE(control.awakeFromNib());
    ASSERT_NE(control.adminResultsCommands(), nullptr);
    // Links a menu item, found by its group under menu 600 and its tag, with the panel it must
    // open.
    struct Item {
        int group;
        int tag;
        QWidget* panel;
    } const items[] = {
        {620, 622, control.adminResultsCommands()->baseReadingSpeedOptionsPanel()},
        {610, 619, control.adminResultsCommands()->viewUserTestResultsPanel()},
        {610, 617, control.adminResultsCommands()->clearUserTestResultsPanel()},
        {610, 618, control.adminResultsCommands()->exportUserTestResultsPanel()},
    };
    for (const Item& item : items) {
        QAction* action = MenuLayout::findItem(control.menu(), {600, item.group}, item.tag);
        // Skipped before the null check, so a single-user build is tested on item 622 alone.
        if (Edition::isSingleUser(LUM_EDITION) && item.tag != 622)
            continue; // the single-user edition runs the one-user dialogs
        ASSERT_NE(action, nullptr) << item.tag;
        bool opened = false;
        // Escape closes the dialog again, so that trigger can return; the flag then tells a dialog
        // that opened and closed from one that never came up.
        whenShown(item.panel, [&] {
            opened = true;
            QTest::keyClick(item.panel, Qt::Key_Escape);
        });
        action->trigger();
        EXPECT_TRUE(opened) << item.tag;
        EXPECT_FALSE(item.panel->isVisible()) << item.tag;
    }
}

} // namespace
