// The administrator's results: the row texts and base-speed report lines, the results text
// export with its header, rows and safe names, the choosers' checks, clearing, and the site's
// base-reading-speed rule dialog.

#include "admin/results/BaseReadingSpeedPresenter.h"
#include "admin/results/BrsReport.h"
#include "admin/results/ClearTestResultsPresenter.h"
#include "admin/results/ClearUserTestResultsPresenter.h"
#include "admin/results/ExportResultsPresenter.h"
#include "admin/results/ResultsExportText.h"
#include "admin/results/ViewUserTestResultsPresenter.h"
#include "core/files/ObjUtils.h"
#include "core/settings/FilterOptions.h"
#include "core/settings/GlobalOptions.h"
#include "core/users/ScoresList.h"
#include "support/ResultsTestSupport.h"
#include "training/results/ResultsReport.h"

#include "admin/AdminTestFixture.h"

#include <gtest/gtest.h>

namespace {

using lumtest::forcedScore;
using lumtest::selfPacedScore;
using Kind = ViewUserTestResultsPresenter::Outcome::Kind;

// Exercises the administrator's results presenters and text builders over score and class files in
// the test's data folder. A test makes users and scores, takes a presenter through initialize, a
// choice and a button, then checks the returned outcome, the alerts and the stored scores or
// written bytes. An export takes two steps: exportButton asks for a file and fileChosen writes it.
// Options and filters live in singletons, so SetUp loads them and opens the export filter before a
// test starts. Answers to questions are queued with answer before the button is pressed.
constexpr int kYes = 0;
// Both constants are button numbers: they are queued as answers, and kNo is also compared with an
// alert's defaultButton.
constexpr int kNo = 1;
// A float holds 800000000 exactly, as it is 390625 times 2048. Neighbouring floats of this size
// lie 64 apart, so a stamp changed by a few seconds could round back to the same value.
constexpr float kStamp = 800000000.0f;

// Builds the date and time fields with the same formatters the expected row texts use, so no
// formatted date is written out in the tests. The semicolon between them is fixed, which is why
// the tab-delimited export below puts its fields together by hand.
std::string stamp()
{
    const auto seconds = ResultsReport::wholeSeconds(kStamp);
    return ObjUtils::formatDateDT(seconds) + ";" + ObjUtils::formatTimeDT(seconds);
}

class ResultsAdministrationTest : public lumtest::AdminTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up before anything of this class, and exportEverything comes
        // last because it reads and saves through the FilterOptions prepared just above it.
        AdminTest::SetUp();
        GlobalOptions::instance().loadOptionsPlist();
        FilterOptions::instance().userChanged();
        exportEverything();
    }
    // ASSERT_TRUE leaves this helper but not the calling test, so after a refused score the test
    // goes on with the failure recorded. The list is local, and the tests read scores back through
    // a new ScoresList.
    static void addScores(const std::string& user, std::initializer_list<ScoreRec> scores)
    {
        ScoresList list(user);
        for (const ScoreRec& rec : scores)
            ASSERT_TRUE(list.addScore(rec));
    }
    // Starts from the current filter and changes two values, so the other fields keep what they
    // had. With viewOption 1 both paced and self-paced scores are exported; a later test sets 2
    // and loses a paced one.
    static void exportEverything()
    {
        FilterRec all;
        FilterOptions::instance().getExportFilterValues(all);
        all.viewOption = 1;
        all.alwaysMatchBRS = 0;
        FilterOptions::instance().saveExportFilterValues(all);
    }
    // The path carries the extension, so a test that chooses plain "out" can check that ".txt" was
    // added.
    std::string exportFile() const { return mData.dataFolder() + "out.txt"; }
};

// ---- Row texts and report lines ----

TEST_F(ResultsAdministrationTest, RowTextsAndReportLinesReadAsTheyShould)
{
    const auto seconds = ResultsReport::wholeSeconds(kStamp);
    const std::string when
        = "; Date = " + ObjUtils::formatDateDT(seconds) + "; Time = " + ObjUtils::formatTimeDT(seconds);
    // The percentage takes three places: 80 becomes " 80", 7 becomes "  7", and the -1 of a test
    // without a score becomes "---". Paced rows also name the option set and the option inside the
    // read mode.
    struct Case {
        ScoreRec rec;
        std::string row;
    } const rows[] = {
        {selfPacedScore(250, 80, "Bees", "# 1 - General", kStamp),
            "Words/Min = 250; Comprehension Score =  80%" + when
                + "; Read Mode = Self-Paced (Non-Flashing); Story Set = # 1 - General; Story Name = Bees"},
        {forcedScore(400, -1, "Ants", "Mine", "Fast", "Lines", kStamp),
            "Words/Min = 400; Comprehension Score = ---%" + when
                + "; Read Mode = Paced Flashing (Option Set => Fast) (Option => Lines); Story Set = Mine; Story Name = "
                  "Ants"},
        {selfPacedScore(90, 7, "S", "T", kStamp),
            "Words/Min = 90; Comprehension Score =   7%" + when
                + "; Read Mode = Self-Paced (Non-Flashing); Story Set = T; Story Name = S"},
    };
    for (const Case& c : rows)
        EXPECT_EQ(ResultsReport::resultLine(c.rec).bytes(), c.row);

    // A speed of 1 is still printed, while 0 and -3 read as Undetermined and end with a second
    // carriage return. An overlong name is cut by itself: 300 letters become 254 and ", BRS = 5"
    // still follows.
    struct Line {
        std::string user;
        std::int32_t brs;
        std::string line;
    } const lines[] = {
        {"Ann", 250, "User:  Ann, BRS = 250\r"},
        {"Bob", 0, "User:  Bob, BRS = Undetermined\r\r"},
        {"Cy", 1, "User:  Cy, BRS = 1\r"},
        {"Zoë", -3, "User:  Zo\x91, BRS = Undetermined\r\r"}, // Mac Roman
        {std::string(300, 'n'), 5, "User:  " + std::string(254, 'n') + ", BRS = 5\r"},
    };
    // The comparison is on bytes because the report is not UTF-8; a changed text encoding would
    // show here.
    for (const Line& l : lines)
        EXPECT_EQ(BrsReport::reportLine(l.user, l.brs).bytes(), l.line) << l.user;
}

TEST_F(ResultsAdministrationTest, TheReportGivesEachUserTheSpeedOfTheSiteRule)
{
    makeUsers({"Ann", "Bob"});
    // With the default rule of 20 to 1500 words a minute and at least 75 percent, the 300 at 90
    // percent counts and becomes the base speed. Bob's 5 is below 20, which leaves him without a
    // score to use.
    addScores("Ann", {selfPacedScore(300, 90, "A", "S", kStamp)});
    addScores("Bob", {selfPacedScore(5, 90, "A", "S", kStamp)}); // below the rule's low speed
    EXPECT_EQ(BrsReport::report({"Ann", "Bob"}).bytes(), "User:  Ann, BRS = 300\rUser:  Bob, BRS = Undetermined\r\r");
}

// ---- The results text ----

TEST_F(ResultsAdministrationTest, ThreeScoresOneCancelledExportAsTheHeaderAndThreeRows)
{
    makeUsers({"Ann", "Bob"});
    addScores("Ann",
        {selfPacedScore(250, 80, "Bees", "Set", kStamp), forcedScore(400, -1, "Ants", "Set", "Fast", "Lines", kStamp),
            selfPacedScore(300, 100, "Cats", "Set", kStamp)});
    // This score must not turn up in the file: a 999 in the output would mean that the
    // administrator was exported along with the users.
    addScores("Admin", {selfPacedScore(999, 99, "Own", "Set", kStamp)});
    ExportResultsPresenter presenter(false);
    presenter.initialize();
    EXPECT_EQ(presenter.choice().userList(), (Names {"Ann", "Bob"})); // the administrator left out
    presenter.chooseExportType(ExportResultsPresenter::ExportType::AllUsers);
    EXPECT_EQ(presenter.delimiter(), ';');
    // The first step writes no results. It returns what the save panel needs, and the Saved folder
    // it proposes must already exist by then.
    const auto ask = presenter.exportButton();
    ASSERT_EQ(ask.kind, ExportResultsPresenter::Outcome::Kind::ChooseFile);
    EXPECT_EQ(ask.proposedName, "Untitled.txt");
    EXPECT_EQ(ask.folder, mData.dataFolder() + "Saved/");
    EXPECT_TRUE(platform::fs::isDirectory(mData.dataFolder() + "Saved"));
    EXPECT_EQ(presenter.fileChosen(mData.dataFolder() + "out").kind, ExportResultsPresenter::Outcome::Kind::Close);

    // Rows follow the order in which Ann's scores were added, and Bob, who has none, gets no row.
    // Lines end in a carriage return, the last one too.
    const std::string expected = "User Name;Words/Min;Comprehension Score;Date;Time;Read Mode;Story Set;Story Name\r"
                                 "Ann;250; 80;"
        + stamp()
        + ";Self-Paced (Non-Flashing);Set;Bees\r"
          "Ann;400;---;"
        + stamp()
        + ";Paced Flashing (Option Set => Fast) (Option => Lines);Set;Ants\r"
          "Ann;300;100;"
        + stamp() + ";Self-Paced (Non-Flashing);Set;Cats\r";
    EXPECT_EQ(readAll(exportFile()), expected); // ".txt" added; no line feed anywhere
    // The administrator is told where the file was written, with the extension it got.
    EXPECT_EQ(shownTexts(), (Names {"The test results were written to the file \"" + exportFile() + "\"."}));
}

TEST_F(ResultsAdministrationTest, AFilterThatDropsEveryScoreWritesTheHeaderAlone)
{
    makeUsers({"Ann"});
    addScores("Ann", {forcedScore(400, 50, "Ants", "Set", "Fast", "Lines", kStamp)});
    FilterRec selfPacedOnly;
    FilterOptions::instance().getExportFilterValues(selfPacedOnly);
    // Ann's one score is paced, so this filter removes it after the export has found that she has
    // results. That differs from a user without any scores, for whom the next test expects a
    // refusal.
    selfPacedOnly.viewOption = 2;
    FilterOptions::instance().saveExportFilterValues(selfPacedOnly);
    ExportResultsPresenter presenter(false);
    presenter.initialize();
    presenter.exportButton();
    presenter.fileChosen(exportFile());
    EXPECT_EQ(readAll(exportFile()), ResultsExportText::header(true, ';').bytes());
}

TEST_F(ResultsAdministrationTest, NobodyOrNoScoresToExportIsToldAndWritesNothing)
{
    makeUsers({"Ann"});
    // The first class is the one selected after initialize, so putting the empty class first makes
    // the first export fail for want of users.
    writeClasses({{"Empty", {}}, {"Math", {"Ann"}}});
    ExportResultsPresenter presenter(false);
    presenter.initialize();
    presenter.chooseExportType(ExportResultsPresenter::ExportType::UsersOfClass);
    EXPECT_EQ(presenter.delimiter(), '\t'); // a class export presets the tab
    EXPECT_EQ(presenter.exportButton().kind, ExportResultsPresenter::Outcome::Kind::Stay);
    // Math has a member, so the button goes on to the save panel. That Ann has no scores is found
    // in fileChosen, which tells it and keeps the dialog open without creating the file.
    presenter.choice().selectClass(1);
    ASSERT_EQ(presenter.exportButton().kind, ExportResultsPresenter::Outcome::Kind::ChooseFile);
    EXPECT_EQ(presenter.fileChosen(exportFile()).kind, ExportResultsPresenter::Outcome::Kind::Stay);
    // With no user selected, the export stops at the button again, with the same message as the
    // empty class.
    presenter.choice().selectUser(-1);
    presenter.chooseExportType(ExportResultsPresenter::ExportType::SelectedUser);
    EXPECT_EQ(presenter.exportButton().kind, ExportResultsPresenter::Outcome::Kind::Stay);
    EXPECT_EQ(shownTexts(),
        (Names {errorText(ErrorKeys::kNoUsersToExportErr), errorText(ErrorKeys::kNoTestResultsToExportErr),
            errorText(ErrorKeys::kNoUsersToExportErr)}));
    EXPECT_FALSE(platform::fs::exists(exportFile()));
    // The second name would catch an extension added twice.
    EXPECT_FALSE(platform::fs::exists(exportFile() + ".txt"));
}

TEST_F(ResultsAdministrationTest, NamesThatCouldBreakTheFileOrRunAsFormulasComeOutSafe)
{
    // A field is quoted when it holds the delimiter in use, a quote or a line break, and inner
    // quotes are doubled. So "A;B" is quoted in a semicolon file but left alone in a tab file. A
    // leading =, +, - or @ gets an apostrophe, put in before the quoting: "=a;b" becomes "'=a;b"
    // with the quotes around both. The same sign further in, as in "a=b", changes nothing.
    struct Case {
        std::string name;
        char delimiter;
        std::string field;
    } const cases[] = {
        {"Plain name", ';', "Plain name"},
        {"A;B", ';', "\"A;B\""},
        {"A;B", '\t', "A;B"},
        {"Tab\there", '\t', "\"Tab\there\""},
        {"Say \"hi\"", ';', "\"Say \"\"hi\"\"\""},
        {"Two\rlines", ';', "\"Two\rlines\""},
        {"Two\nlines", ';', "\"Two\nlines\""},
        {"=SUM(A1)", ';', "'=SUM(A1)"},
        {"+1", ';', "'+1"},
        {"-2", ';', "'-2"},
        {"@cmd", ';', "'@cmd"},
        {"=a;b", ';', "\"'=a;b\""},
        {"a=b", ';', "a=b"},
        {"", ';', ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResultsExportText::safeField(platform::MacRomanText(c.name), c.delimiter).bytes(), c.field) << c.name;

    // In a whole row: the user, set and story names, not the program's own fields.
    const ScoreRec rec = forcedScore(-5, -1, "=cmd", "A;B", "x\"y", "o", kStamp);
    // The speed of -5 stays without an apostrophe because it is a number the program wrote itself.
    // The read mode is quoted all the same, since the option set name inside it holds a quote.
    const std::string user = "@me";
    EXPECT_EQ(ResultsExportText::scoreLine(&user, rec, ';').bytes(),
        "'@me;-5;---;" + stamp() + ";\"Paced Flashing (Option Set => x\"\"y) (Option => o)\";\"A;B\";'=cmd\r");
}

// Passing true makes the presenter export the current user alone, so the name is set before it is
// built. Unlike the administrator's export, it proposes no folder, does not ask for ".txt", and
// writes a file holding the header when there are no scores.
TEST_F(ResultsAdministrationTest, TheSingleUserExportHasNoUserColumnAndNeedsNoScores)
{
    LumAdmin::instance().setCurrentUserName("Admin");
    ExportResultsPresenter presenter(true);
    presenter.initialize();
    presenter.chooseDelimiter(ExportResultsPresenter::kTabRow);
    const auto ask = presenter.exportButton();
    ASSERT_EQ(ask.kind, ExportResultsPresenter::Outcome::Kind::ChooseFile);
    EXPECT_TRUE(ask.folder.empty());
    EXPECT_FALSE(ask.requireTxt);
    EXPECT_EQ(presenter.fileChosen(exportFile()).kind, ExportResultsPresenter::Outcome::Kind::Close);
    EXPECT_EQ(readAll(exportFile()), "Words/Min\tComprehension Score\tDate\tTime\tRead Mode\tStory Set\tStory Name\r");
    EXPECT_EQ(shownTexts(), (Names {"The test results were written to the file \"" + exportFile() + "\"."}));

    // The second export goes to the same path and must replace the first file: the expected text
    // holds one header and one row.
    addScores("Admin", {selfPacedScore(250, 80, "Bees", "Set", kStamp)});
    presenter.initialize();
    EXPECT_EQ(presenter.delimiterRow(), ExportResultsPresenter::kTabRow); // kept from the last run
    presenter.exportButton();
    presenter.fileChosen(exportFile());
    EXPECT_EQ(readAll(exportFile()),
        ResultsExportText::header(false, '\t').bytes() + "250\t 80\t"
            + ObjUtils::formatDateDT(ResultsReport::wholeSeconds(kStamp)) + "\t"
            + ObjUtils::formatTimeDT(ResultsReport::wholeSeconds(kStamp)) + "\tSelf-Paced (Non-Flashing)\tSet\tBees\r");
}

TEST_F(ResultsAdministrationTest, ACancelledSavePanelOrAFailedWriteIsHandled)
{
    makeUsers({"Ann"});
    addScores("Ann", {selfPacedScore(250, 80, "Bees", "Set", kStamp)});
    ExportResultsPresenter presenter(false);
    presenter.initialize();
    presenter.exportButton();
    // No path stands for a cancelled save panel. The dialog stays open without an alert, and the
    // export button can be pressed again.
    EXPECT_EQ(presenter.fileChosen(std::nullopt).kind, ExportResultsPresenter::Outcome::Kind::Stay);
    EXPECT_TRUE(mAlerts.shown().empty());
    presenter.exportButton();
    // A folder that does not exist: told, and the dialog closes all the same.
    EXPECT_EQ(presenter.fileChosen(mData.dataFolder() + "missing/out.txt").kind,
        ExportResultsPresenter::Outcome::Kind::Close);
    EXPECT_EQ(mAlerts.shown().size(), 1u);
}

// ---- The choosers ----

TEST_F(ResultsAdministrationTest, TheViewingChooserChecksWhatEachRowNeeds)
{
    makeUsers({"Ann", "Bob"});
    ViewUserTestResultsPresenter presenter;
    presenter.initialize();
    EXPECT_EQ(presenter.choice().userList(), (Names {"Admin", "Ann", "Bob"})); // the administrator included
    // The administrator is row 0 of this list, so row 1 is Ann.
    presenter.choice().selectUser(1);
    auto outcome = presenter.viewTestResultsButton();
    EXPECT_EQ(outcome.kind, Kind::UserResults);
    EXPECT_EQ(outcome.userName, "Ann");

    // Rows 1 and 3 are the report and the graphs of a class, 2 and 4 those of all users, and 0 is
    // the single user.
    for (int row : {1, 3}) { // no classes at all
        presenter.chooseViewType(row);
        EXPECT_EQ(presenter.viewTestResultsButton().kind, Kind::None);
    }
    presenter.chooseViewType(2);
    outcome = presenter.viewTestResultsButton();
    EXPECT_EQ(outcome.kind, Kind::Report);
    EXPECT_EQ(outcome.title, "Test Results for ALL users");
    EXPECT_EQ(outcome.users, (Names {"Admin", "Ann", "Bob"}));
    presenter.chooseViewType(4);
    EXPECT_EQ(presenter.viewTestResultsButton().kind, Kind::Graphs);
    presenter.chooseViewType(0);
    // A selection of -1 stands for nothing selected, which row 0 reports instead of opening
    // results.
    presenter.choice().selectUser(-1);
    EXPECT_EQ(presenter.viewTestResultsButton().kind, Kind::None);
    EXPECT_EQ(shownTexts(),
        (Names {errorText(ErrorKeys::kNoClasses), errorText(ErrorKeys::kNoClasses),
            errorText(ErrorKeys::kUserNotSelectedErr)}));

    // Bob is listed before Ann so that the users of the outcome can be seen to follow the class's
    // own order. The presenter is initialized again because the classes were written after its
    // first start.
    writeClasses({{"Empty", {}}, {"Math", {"Bob", "Ann"}}});
    mAlerts.clear();
    presenter.initialize();
    presenter.chooseViewType(1);
    outcome = presenter.viewTestResultsButton();
    EXPECT_EQ(outcome.kind, Kind::Report); // an empty class gives an empty report
    EXPECT_EQ(outcome.title, "Test Results for: Empty");
    EXPECT_TRUE(outcome.users.empty());
    // Graphs need at least one user, so the empty class that gave a report above is refused here.
    presenter.chooseViewType(3);
    EXPECT_EQ(presenter.viewTestResultsButton().kind, Kind::None);
    presenter.choice().selectClass(1);
    outcome = presenter.viewTestResultsButton();
    EXPECT_EQ(outcome.kind, Kind::Graphs);
    EXPECT_EQ(outcome.users, (Names {"Bob", "Ann"}));
    presenter.choice().selectClass(-1);
    EXPECT_EQ(presenter.viewTestResultsButton().kind, Kind::None);
    // Two messages with similar keys are kept apart: kNoClasses came earlier, when no class
    // existed, and kNoClassesErr comes now, when classes exist but none is selected.
    EXPECT_EQ(shownTexts(), (Names {errorText(ErrorKeys::kNoUsersInClass), errorText(ErrorKeys::kNoClassesErr)}));
}

TEST_F(ResultsAdministrationTest, TheClearingChooserAsksBeforeAClassOrEveryoneLosesResults)
{
    makeUsers({"Ann", "Bob"});
    writeClasses({{"Math", {"Ann"}}});
    for (const char* user : {"Admin", "Ann", "Bob"})
        addScores(user, {selfPacedScore(250, 80, "Bees", "Set", kStamp)});
    ClearUserTestResultsPresenter presenter;
    presenter.initialize();
    presenter.choice().selectUser(2);
    // For a single user the chooser clears nothing and asks nothing. It hands back the name, here
    // row 2 after Admin and Ann, for the one-user dialog to work with.
    EXPECT_EQ(presenter.clearTestResultsButton(), std::optional<std::string>("Bob"));
    EXPECT_TRUE(mAlerts.shown().empty());

    presenter.chooseClearType(ClearUserTestResultsPresenter::ClearType::UsersOfClass);
    // The answers are used in order: the first press gets No and leaves Ann's result, the second
    // gets Yes and removes it.
    answer({kNo, kYes});
    presenter.clearTestResultsButton();
    // A new ScoresList is made for each check, so the count comes from what is stored and not from
    // an older list.
    EXPECT_EQ(ScoresList("Ann").count(), 1);
    presenter.clearTestResultsButton();
    EXPECT_EQ(ScoresList("Ann").count(), 0);
    EXPECT_EQ(ScoresList("Bob").count(), 1);
    EXPECT_EQ(mAlerts.shown().back().text, displayText(DisplayKeys::kRemoveAllTestsInClass, {"Math"}));
    // The default button is No, so confirming without reading loses no results.
    EXPECT_EQ(mAlerts.shown().back().defaultButton, kNo);

    presenter.chooseClearType(ClearUserTestResultsPresenter::ClearType::AllUsers);
    answer({kYes});
    presenter.clearTestResultsButton();
    EXPECT_EQ(ScoresList("Bob").count(), 0);
    EXPECT_EQ(ScoresList("Admin").count(), 0); // the administrator's too
    EXPECT_EQ(shownTexts().back(), displayText(DisplayKeys::kRemoveAllTestsAllUsers));

    mAlerts.clear();
    presenter.chooseClearType(ClearUserTestResultsPresenter::ClearType::UsersOfClass);
    // The class selection must survive the switch to a single user and back, because the second
    // press below still has to find no class selected.
    presenter.choice().selectClass(-1);
    presenter.chooseClearType(ClearUserTestResultsPresenter::ClearType::SelectedUser);
    presenter.choice().selectUser(-1);
    EXPECT_EQ(presenter.clearTestResultsButton(), std::nullopt);
    presenter.chooseClearType(ClearUserTestResultsPresenter::ClearType::UsersOfClass);
    EXPECT_EQ(presenter.clearTestResultsButton(), std::nullopt);
    EXPECT_EQ(shownTexts(), (Names {errorText(ErrorKeys::kUserNotSelectedErr), errorText(ErrorKeys::kNoClassesErr)}));
}

TEST_F(ResultsAdministrationTest, TheOneUserDialogRemovesTheSelectedResultOrAllAfterYes)
{
    makeUsers({"Ann"});
    // The three speeds differ so that the results left after a removal can be told apart.
    addScores("Ann",
        {selfPacedScore(100, 80, "A", "S", kStamp), selfPacedScore(200, 80, "B", "S", kStamp),
            selfPacedScore(300, 80, "C", "S", kStamp)});
    ClearTestResultsPresenter presenter;
    presenter.initializeWithUser("Ann");
    ASSERT_EQ(presenter.rows().size(), 3u);
    EXPECT_EQ(presenter.rows()[1], ResultsReport::resultLine(selfPacedScore(200, 80, "B", "S", kStamp)));
    presenter.selectRow(1);
    answer({kNo});
    // The return value says whether anything was removed; after No the row stays and so does the
    // stored score.
    EXPECT_FALSE(presenter.removeSelectedTestButton());
    EXPECT_EQ(ScoresList("Ann").count(), 3);
    answer({kYes});
    EXPECT_TRUE(presenter.removeSelectedTestButton());
    EXPECT_EQ(presenter.rows().size(), 2u);
    // After a removal the selection returns to the first row. The speed checked next shows that
    // the middle result went: 300 has moved up from place 2 to place 1.
    EXPECT_EQ(presenter.selectedRow(), 0);
    EXPECT_EQ(ScoresList("Ann").scores()[1].speedValue, 300);
    EXPECT_EQ(shownTexts(),
        (Names {displayText(DisplayKeys::kRemoveSelectedTest), displayText(DisplayKeys::kRemoveSelectedTest)}));

    answer({kYes});
    EXPECT_TRUE(presenter.removeAllButton());
    EXPECT_TRUE(presenter.rows().empty());
    EXPECT_FALSE(presenter.removeButtonsEnabled());
    EXPECT_EQ(ScoresList("Ann").count(), 0);
    EXPECT_EQ(shownTexts().back(), displayText(DisplayKeys::kRemoveAllTests));

    // Starting the same presenter for another user must drop the earlier rows, and a user without
    // scores gives an empty list with the remove buttons disabled.
    presenter.initializeWithUser("Nobody"); // no score file
    EXPECT_TRUE(presenter.rows().empty());
    EXPECT_FALSE(presenter.removeButtonsEnabled());
}

// ---- The site's rule ----

TEST_F(ResultsAdministrationTest, TheRuleDialogShowsTheDefaultsAndStoresWhatIsTypedOnlyOnOK)
{
    BaseReadingSpeedPresenter presenter(GlobalOptions::instance());
    presenter.initialize();
    using F = BaseReadingSpeedPresenter::Fields;
    F defaults;
    // The chain sets the four switches together. The limits are kept as text, because the fields
    // hold what was typed and become numbers when OK stores them.
    defaults.excludeRepeatedCanceledTests = defaults.excludeLowSpeeds = defaults.excludeHighSpeeds
        = defaults.requireScorePercent = true;
    defaults.lowWordsPerMinute = "20";
    defaults.highWordsPerMinute = "1500";
    defaults.requiredPercent = "75";
    defaults.lowWordsPerMinuteEnabled = defaults.highWordsPerMinuteEnabled = defaults.requiredPercentEnabled = true;
    EXPECT_EQ(presenter.fields(), defaults);

    // Turning the switch off disables its field but does not stop text from being set in it.
    presenter.setSwitch(BaseReadingSpeedPresenter::Switch::ExcludeLowSpeeds, false);
    EXPECT_FALSE(presenter.fields().lowWordsPerMinuteEnabled);
    presenter.typeText(BaseReadingSpeedPresenter::Field::LowWordsPerMinute, "0");
    presenter.typeText(BaseReadingSpeedPresenter::Field::HighWordsPerMinute, "10");
    presenter.typeText(BaseReadingSpeedPresenter::Field::RequiredPercent, "150");
    // OK does no range check: even 150 percent is stored as typed and no alert is shown.
    presenter.okButton();
    BrsRec stored;
    GlobalOptions::instance().getBRSValues(stored);
    // The flag for low speeds is left as it starts out, because its switch was turned off above.
    BrsRec expected;
    expected.bExcludeRepeatCancelled = 1;
    expected.bExcludeHighSpeed = 1;
    expected.bRequirePercent = 1;
    expected.lowSpeed = 0; // stored as typed, the greyed-out field too
    expected.highSpeed = 10; // below the low speed: stored unchanged
    expected.requiredPercent = 150;
    EXPECT_EQ(stored, expected);
    // No score passes: every base speed is undetermined, which the report shows.
    makeUsers({"Ann"});
    // This score would count under the default rule, as the earlier report test shows. Now 90
    // percent is under the required 150, and 300 words a minute is over the limit of 10.
    addScores("Ann", {selfPacedScore(300, 90, "A", "S", kStamp)});
    EXPECT_EQ(BrsReport::report({"Ann"}).bytes(), "User:  Ann, BRS = Undetermined\r\r");

    presenter.initialize();
    EXPECT_EQ(presenter.fields().requiredPercent, "150");
    // Set Defaults changes the fields on screen and leaves the stored rule for OK to write.
    presenter.setDefaultsButton();
    EXPECT_EQ(presenter.fields(), defaults);
    presenter.cancelButton();
    GlobalOptions::instance().getBRSValues(stored);
    EXPECT_EQ(stored, expected); // Set Defaults then Cancel stores nothing
    EXPECT_TRUE(mAlerts.shown().empty());
}

} // namespace
