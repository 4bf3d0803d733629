// The results report and graphs as the user meets them: task code 102 from the menu, the
// report's labels and lines for a small fixture of scores, the widening to the longest line,
// the copy of the report, the filter button rebuilding the lists (and Cancel not), the graphs
// of one user and of a list of users with wrap-around, and the ink of each graph.

#include "training/ui/results/TestComprehensionView.h"
#include "training/ui/results/TestResultsGraphPanel.h"
#include "training/ui/results/TestSpeedView.h"
#include "training/ui/results/ViewFilterOptionsPanel.h"
#include "training/ui/results/ViewTestResultsCommand.h"
#include "training/ui/results/ViewTestResultsPanel.h"

#include "app/LumControl.h"
#include "core/lists/LumStringList.h"
#include "core/messages/NotificationNames.h"
#include "core/records/ScoreRec.h"
#include "core/settings/CurrentPrefs.h"
#include "core/settings/PrefKeys.h"
#include "core/users/ScoresList.h"
#include "platform/events/NotificationCenter.h"
#include "reading/ui/frame/LumWindow.h"
#include "support/GuiSteps.h"
#include "support/ResultsTestSupport.h"
#include "support/TempDir.h"
#include "training/results/ResultsReport.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

using lumtest::whenShown;

namespace {

// Builds a fixture result. The seconds count from the start of 2001: 59 days, 13 hours and 7
// minutes give 03/01/2001 13:07. A percent of -1 stands for a cancelled quiz. A result that is not
// self-paced also gets an option set and a level, which the report prints in its read mode.
ScoreRec score(std::int32_t speed, std::int32_t percent, const char* story, bool selfPaced, float seconds)
{
    return selfPaced ? lumtest::selfPacedScore(speed, percent, story, "Fruit", seconds)
                     : lumtest::forcedScore(speed, percent, story, "Fruit", "# Standard", "Level 2", seconds);
}

void picture(QWidget* widget, const char* name)
{
    EXPECT_TRUE(widget->grab().toImage().save(QStringLiteral("/tmp/results-%1.png").arg(QLatin1String(name))));
}

bool isRed(QRgb c)
{
    return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60;
}
// The low floor of 60 also accepts the dim edge pixels of a smoothed line, as long as red and
// green stay close together and blue stays low.
bool isYellowish(QRgb c)
{
    return qRed(c) > 60 && qGreen(c) > 60 && qBlue(c) < 40 && std::abs(qRed(c) - qGreen(c)) < 40;
}
bool isBlack(QRgb c)
{
    return qRed(c) == 0 && qGreen(c) == 0 && qBlue(c) == 0;
}

// The rows of the image that hold some yellow in the column.
std::vector<int> yellowRows(const QImage& image, int x)
{
    std::vector<int> rows;
    // Rows are gathered from the top down, so front() is the highest yellow pixel of the column
    // and back() the lowest. The column must lie inside the image.
    for (int y = 0; y < image.height(); ++y)
        if (isYellowish(image.pixel(x, y)))
            rows.push_back(y);
    return rows;
}

// Three users cover the cases: Ann, who is logged on, has one result, Bob has four that differ in
// mode and score, and Cy has none. Tests open the panels directly or through the command, and work
// inside the modal ones by steps queued with whenShown before the call that opens them.
class ResultsViewsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        mData.seams().useSourceStringTables();
        lumtest::logOnWithUsers(mData, {"Ann", "Bob", "Cy"});
        // The goal is set while Bob's preferences are the loaded ones, so it counts as his. Ann's
        // are loaded last, because the tests run with her as the logged-on user.
        CurrentPrefs::instance().loadPrefsFileForUser("Bob");
        CurrentPrefs::instance().setIntValue(450, PrefKeys::kGoalSpeed);
        CurrentPrefs::instance().loadPrefsFileForUser("Ann");
        ScoresList bob("Bob");
        // Bob's results are picked to be told apart by the filter: the default view keeps Apple
        // alone. Plum is not self-paced, Pear has no comprehension score and Fig has only 7
        // percent. With all results in view there are four lines in the report but three graphed
        // points, since Pear's quiz was cancelled.
        ASSERT_TRUE(bob.addScore(score(240, 80, "Apple", true, 86400.0f * 59 + 3600.0f * 13 + 60.0f * 7)));
        ASSERT_TRUE(bob.addScore(score(260, -1, "Pear", true, 200)));
        ASSERT_TRUE(bob.addScore(score(300, 90, "Plum", false, 300)));
        ASSERT_TRUE(bob.addScore(score(320, 7, "Fig", true, 400)));
        ScoresList ann("Ann");
        ASSERT_TRUE(ann.addScore(score(500, 100, "Lime", true, 500)));
    }
    // The view filter belongs to the logged-on user, so Ann's is the one to look at even while
    // Bob's report is open.
    std::string filterFile() const { return lumtest::filterFileOf(mData, "Ann"); }

    lumtest::TempDataFolder mData;
};

// The percent is padded to three places, which is why two blanks stand before 80%. Date and time
// come out like this only because the fixture sets the time zone to UTC.
const char* const kBobApple = "Words/Min = 240; Comprehension Score =  80%; Date = 03/01/2001; Time = 13:07; "
                              "Read Mode = Self-Paced (Non-Flashing); Story Set = Fruit; Story Name = Apple";

} // namespace

TEST_F(ResultsViewsTest, TaskCode102ShowsTheLoggedOnUsersReportAndBringsTheWindowBack)
{
    LumControl control; // registers the command and the observers as the program does
    ASSERT_TRUE(control.awakeFromNib());
    ViewTestResultsPanel* report = control.viewTestResultsCommand()->viewTestResultsPanel();
    control.window()->show();
    bool windowHidden = false;
    QString title;
    // Registered before the task is posted, because the post returns only once the report has been
    // closed. What holds during the modal run is kept in variables and checked afterwards.
    whenShown(report, [&] {
        windowHidden = !control.window()->isVisible();
        title = report->titleText()->text();
        QTest::mouseClick(report->doneButton(), Qt::LeftButton);
    });
    platform::NotificationCenter::instance().post(
        NotificationNames::kPerformMenuTaskNotification, platform::NotificationObject::integer(102));
    EXPECT_TRUE(windowHidden);
    EXPECT_EQ(title, QStringLiteral("Test Results For: Ann"));
    EXPECT_FALSE(report->isVisible());
    EXPECT_TRUE(control.window()->isVisible());
    // Each result line ends with a carriage return, the last one included, so a report of one
    // result is its line plus "\r".
    EXPECT_EQ(report->reportText().bytes(),
        ResultsReport::resultLine(score(500, 100, "Lime", true, 500)).bytes() + "\r"); // Ann's own results

    // The entry of the administrator's dialogs: another user's report under Ann's view filter;
    // the reading window is left as it is.
    whenShown(report, [&] {
        windowHidden = !control.window()->isVisible();
        title = report->titleText()->text();
        // Escape must close the report just as Done does; otherwise the next call would not
        // return.
        QTest::keyClick(report, Qt::Key_Escape);
    });
    control.viewTestResultsCommand()->viewTestResultsOfUser("Bob");
    // The window was visible again after the first report, so false here means that this way in
    // did not hide it.
    EXPECT_FALSE(windowHidden);
    EXPECT_EQ(title, QStringLiteral("Test Results For: Bob"));
    EXPECT_EQ(report->reportText().bytes(), std::string(kBobApple) + "\r");
    EXPECT_FALSE(report->isVisible());
}

TEST_F(ResultsViewsTest, TheReportShowsTheSpeedsAndOneLinePerFilteredResult)
{
    ViewTestResultsPanel report;
    // Filling the report does not need it to be on screen, so the text and labels can be read
    // without a modal run.
    report.initializeWithUser("Bob");
    // The default view: self-paced results under the site's rule.
    EXPECT_EQ(report.reportText().bytes(), std::string(kBobApple) + "\r");
    // Apple is the only result in view, so its 240 is the speed shown. The goal is the one the
    // fixture stored for Bob, not a value of Ann's.
    EXPECT_EQ(report.wordsPerMinuteText()->text(), QStringLiteral("240 Words/Minute"));
    EXPECT_EQ(report.goalWordsPerMinuteText()->text(), QStringLiteral("450 Words/Minute"));
    EXPECT_TRUE(report.viewGraphButton()->isEnabled());

    lumtest::viewAllResults();
    // Changing the stored filter leaves an open report as it was; refresh reads the results again
    // under the new one.
    report.refresh();
    const QStringList shown = report.textView()->toPlainText().split(QLatin1Char('\n'));
    // The text view separates lines with a line feed and has no empty line at the end, so four
    // results split into exactly four pieces.
    ASSERT_EQ(shown.size(), 4);
    EXPECT_EQ(shown[0], QLatin1String(kBobApple));
    // A score of -1 is printed as three dashes, which fill the same three places as a number.
    EXPECT_TRUE(shown[1].contains(QLatin1String("Comprehension Score = ---%")));
    EXPECT_TRUE(
        shown[2].contains(QLatin1String("Read Mode = Paced Flashing (Option Set => # Standard) (Option => Level 2)")));
    EXPECT_TRUE(shown[3].contains(QLatin1String("Comprehension Score =   7%")));
    EXPECT_EQ(report.textView()->font().family(), report.textView()->document()->defaultFont().family());

    // The text can be copied.
    report.textView()->selectAll();
    report.textView()->copy();
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(QLatin1String(kBobApple)));
}

TEST_F(ResultsViewsTest, AUserWithoutResultsShowsAnEmptyReportWithTheGraphsDisabled)
{
    ViewTestResultsPanel report;
    report.initializeWithUser("Cy");
    EXPECT_EQ(report.reportText().bytes(), "");
    EXPECT_TRUE(report.textView()->toPlainText().isEmpty());
    EXPECT_FALSE(report.viewGraphButton()->isEnabled());
    EXPECT_EQ(report.wordsPerMinuteText()->text(), QStringLiteral("Undetermined"));
    // Cy has no goal either, so Bob's 450 must not show up here.
    EXPECT_EQ(report.goalWordsPerMinuteText()->text(), QStringLiteral("Undetermined"));
}

TEST_F(ResultsViewsTest, AResultIsReadWithoutScrollingSideways)
{
    lumtest::viewAllResults();
    ViewTestResultsPanel report;
    report.initializeWithUser("Bob");
    report.resize(640, 460); // the smallest window the program keeps
    report.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&report));
    QTextEdit& view = *report.textView();
    // The box lays its text out for the width it is shown at.
    QTRY_COMPARE(qRound(view.document()->pageSize().width()), view.viewport()->width());
    EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0);
    const QTextDocument& document = *view.document();
    ASSERT_EQ(document.blockCount(), 4);
    const QFontMetricsF metrics(view.font());
    // Lines that continue a result are indented by the width of this label, measured in the view's
    // own font, which puts them under the first value.
    const double indent = metrics.horizontalAdvance(QStringLiteral("Words/Min = "));
    int lines = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout& layout = *block.layout();
        // Adds up the wrapped lines of all four results; the total shows later that wrapping
        // really took place and that the checks on continued lines were reached.
        lines += layout.lineCount();
        const QString text = block.text();
        SCOPED_TRACE(text.toStdString());
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            // Every line fits the box; a line a result goes on to starts under its first
            // value, with a label and its value whole ("Date = 1/2/2026").
            EXPECT_LE(line.naturalTextWidth(), view.viewport()->width());
            const QString start = text.mid(line.textStart());
            if (i == 0) {
                EXPECT_TRUE(start.startsWith(QStringLiteral("Words/Min")));
                continue;
            }
            EXPECT_NEAR(line.x(), indent, 1.0);
            // A line starts at a field's label or inside its value, never inside the label or
            // between the label and the value's first word.
            const qsizetype field = text.lastIndexOf(QStringLiteral("; "), line.textStart() - 1);
            const qsizetype labelStart = field < 0 ? 0 : field + 2;
            const qsizetype valueStart = text.indexOf(QLatin1Char('='), labelStart) + 1;
            // Looks for the blank that ends the value's first word. The search starts behind the
            // blank after the equals sign, and one further if padding follows, as it does before
            // 80%; otherwise that padding would pass for the end of the word.
            const qsizetype firstWordEnd
                = text.indexOf(QLatin1Char(' '), valueStart + 1 + (text[valueStart + 1] == QLatin1Char(' ')));
            EXPECT_TRUE(line.textStart() == labelStart || line.textStart() > firstWordEnd)
                << "a line starts inside a label: " << start.toStdString();
        }
    }
    EXPECT_GT(lines, 4) << "the long results wrap";
    // What is copied or read is the report's own text, with plain blanks.
    EXPECT_EQ(view.toPlainText().split(QLatin1Char('\n')).first(), QLatin1String(kBobApple));
    picture(&report, "report");
    report.hide();
}

TEST_F(ResultsViewsTest, TheFilterButtonRebuildsTheReportOnOKOnly)
{
    ViewTestResultsPanel report;
    ViewFilterOptionsPanel* filter = report.viewFilterOptionsPanel();
    report.initializeWithUser("Bob");
    ASSERT_EQ(report.reportText().bytes(), std::string(kBobApple) + "\r");
    // Kept so that the end of the test can show that OK changed Ann's stored filter.
    const std::string before = filterFile();
    std::string afterCancel;
    bool reportHiddenMeanwhile = false;
    // The steps are nested as the dialogs are: the outer ones run once the report is up, and each
    // inner set is registered just before the click that opens the filter. That click returns only
    // when the filter closes, so the lines after it see the outcome.
    whenShown(&report, [&] {
        // Cancel: nothing stored, nothing rebuilt.
        whenShown(filter, [&] {
            reportHiddenMeanwhile = !report.isVisible();
            // The same two choices are made here and again before OK. Only the button that closes
            // the panel differs, so a changed report can be put down to OK alone.
            filter->alwaysMatchBRSButton()->click();
            filter->rowButton(0)->click();
            QTest::mouseClick(filter->cancelButton(), Qt::LeftButton);
        });
        QTest::mouseClick(report.filterOptionsButton(), Qt::LeftButton);
        // Read between the two visits to the filter, since the second one replaces the text.
        afterCancel = report.reportText().bytes();
        // OK with all results: the report is rebuilt at once.
        whenShown(filter, [&] {
            filter->alwaysMatchBRSButton()->click();
            filter->rowButton(0)->click();
            QTest::mouseClick(filter->okButton(), Qt::LeftButton);
        });
        QTest::mouseClick(report.filterOptionsButton(), Qt::LeftButton);
        QTest::mouseClick(report.doneButton(), Qt::LeftButton);
    });
    // Starts the queued steps and comes back once Done is clicked inside them, so the checks that
    // follow see the final state.
    report.runModal();
    EXPECT_TRUE(reportHiddenMeanwhile);
    EXPECT_EQ(afterCancel, std::string(kBobApple) + "\r");
    EXPECT_NE(filterFile(), before);
    EXPECT_EQ(report.textView()->toPlainText().split(QLatin1Char('\n')).size(), 4);
}

TEST_F(ResultsViewsTest, TheGraphsOfOneUserDrawEachCompletedResult)
{
    lumtest::viewAllResults();
    ViewTestResultsPanel report;
    TestResultsGraphPanel* graphs = report.testResultsGraphPanel();
    report.initializeWithUser("Bob");
    QImage speedInk;
    QImage comprehensionInk;
    // Two modal panels are stacked here: the report's steps open the graphs, and the steps of the
    // graphs must close them before the report can be closed in turn.
    whenShown(&report, [&] {
        whenShown(graphs, [&] {
            EXPECT_FALSE(report.isVisible());
            EXPECT_EQ(
                graphs->titleText()->text(), QStringLiteral("Test Result Graphs (completed tests only) for: Bob"));
            // These three buttons belong to the list of users and stay hidden when the graphs show
            // a single user.
            EXPECT_FALSE(graphs->filterOptionsButton()->isVisible());
            EXPECT_FALSE(graphs->previousUserButton()->isVisible());
            EXPECT_FALSE(graphs->nextUserButton()->isVisible());
            EXPECT_EQ(graphs->minValueText()->text(), QStringLiteral("0"));
            EXPECT_EQ(graphs->midValueText()->text(), QStringLiteral("160"));
            // The scale runs from zero to the fastest completed result, Fig's 320, with half of
            // that, 160, in the middle.
            EXPECT_EQ(graphs->maxValueText()->text(), QStringLiteral("320"));
            picture(graphs, "graphs");
            // Both pictures are taken while the panel is open, at the size the user sees, and are
            // examined after the modal runs have ended.
            speedInk = graphs->testSpeedView()->grab().toImage();
            comprehensionInk = graphs->testComprehensionView()->grab().toImage();
            QTest::mouseClick(graphs->okButton(), Qt::LeftButton);
        });
        QTest::mouseClick(report.viewGraphButton(), Qt::LeftButton);
        EXPECT_TRUE(report.isVisible()); // back after the graphs
        QTest::mouseClick(report.doneButton(), Qt::LeftButton);
    });
    report.runModal();

    // Three completed results (the cancelled quiz is not graphed): three ticks a quarter apart.
    ASSERT_FALSE(speedInk.isNull());
    // From here on the name means the view's drawing data and hides the helper function that saves
    // a picture. Its tick columns tell the pixel checks where to look.
    const auto picture = graphs->testSpeedView()->picture();
    ASSERT_EQ(picture.ticks.size(), 3u);
    const int w = speedInk.width();
    const int h = speedInk.height();
    // The width is divided by the number of results plus one, so three results stand at a quarter,
    // a half and three quarters, clear of both edges.
    EXPECT_EQ(picture.step, w / 4);
    EXPECT_TRUE(isBlack(speedInk.pixel(2, 2)));
    for (int x : picture.ticks) {
        // A tick rises six pixels from the bottom edge: the third row from the bottom lies within
        // it, the tenth lies above it.
        EXPECT_TRUE(isRed(speedInk.pixel(x, h - 3))) << x;
        EXPECT_FALSE(isRed(speedInk.pixel(x, h - 10))) << x; // six high
    }
    // The fastest result (the last, 320) reaches the top; the first (240) three quarters up.
    const std::vector<int> top = yellowRows(speedInk, picture.ticks[2] - 1); // the line ends at the tick
    ASSERT_FALSE(top.empty());
    EXPECT_LE(top.front(), 3);
    const std::vector<int> first = yellowRows(speedInk, picture.ticks[0]);
    ASSERT_FALSE(first.empty());
    // Rows count from the top, so a speed of 240 out of 320 lies at h - 0.75 * h, a quarter of the
    // way down. In a view 200 pixels high that is row 50.
    EXPECT_NEAR(first.front(), h - 0.75 * h, 3);
    // Comprehension: 80, 90 and 7 percent.
    const std::vector<int> low = yellowRows(comprehensionInk, graphs->testComprehensionView()->picture().ticks[2] - 1);
    ASSERT_FALSE(low.empty());
    // Fig's 7 percent is near the bottom. The line falls steeply from 90, so this column may hold
    // several yellow rows, and the lowest one is nearest to the end point.
    EXPECT_NEAR(low.back(), h - 0.07 * h, 3);
}

TEST_F(ResultsViewsTest, OneResultDrawsOneTickAtHalfTheWidthAndNoResultsAnEmptyField)
{
    // The panel is tried by itself, with no filter panel handed to it; a single user's graphs do
    // not offer the filter button.
    TestResultsGraphPanel graphs(nullptr, nullptr);
    graphs.initializeUser("Ann");
    graphs.resize(640, 460);
    graphs.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&graphs));
    const QImage one = graphs.testSpeedView()->grab().toImage();
    const int w = one.width();
    const int h = one.height();
    int redColumns = 0;
    for (int x = 0; x < w; ++x)
        redColumns += isRed(one.pixel(x, h - 2)) ? 1 : 0;
    // Counting over the whole width shows both that there is just one tick and that it is one
    // pixel wide. One result gives a step of half the width, which is where it must stand.
    EXPECT_EQ(redColumns, 1);
    EXPECT_TRUE(isRed(one.pixel(w / 2, h - 2)));
    // The dash: two wide, at the top (Ann's one result is her fastest).
    EXPECT_FALSE(yellowRows(one, w / 2 - 1).empty());
    EXPECT_TRUE(yellowRows(one, w / 2 + 3).empty());
    EXPECT_TRUE(yellowRows(one, w / 2 - 4).empty());

    graphs.initializeUser("Cy");
    // The panel is already on screen, so the change of user has to be worked through before the
    // view is grabbed again.
    lumtest::deliverPendingEvents();
    const QImage none = graphs.testSpeedView()->grab().toImage();
    // Every seventh pixel in both directions is sampled, enough to meet a leftover line without
    // reading the whole image.
    for (int y = 0; y < none.height(); y += 7)
        for (int x = 0; x < none.width(); x += 7)
            ASSERT_TRUE(isBlack(none.pixel(x, y))) << x << "," << y;
    graphs.hide();
}

TEST_F(ResultsViewsTest, SpeedsThatAreAllZeroDrawTheLineAtTheBottom)
{
    ScoresList cy("Cy");
    ASSERT_TRUE(cy.addScore(score(0, 80, "Zero", true, 10)));
    ASSERT_TRUE(cy.addScore(score(0, 90, "Nought", true, 20)));
    // With all results in view, the filter cannot drop the two zero speeds before they reach the
    // graph.
    lumtest::viewAllResults();
    TestResultsGraphPanel graphs(nullptr, nullptr);
    graphs.initializeUser("Cy");
    graphs.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&graphs));
    // The fastest speed is zero, so the scale has no height and a speed cannot be divided by it.
    // The line is expected along the bottom edge.
    EXPECT_EQ(graphs.maxValueText()->text(), QStringLiteral("0"));
    const QImage ink = graphs.testSpeedView()->grab().toImage();
    // Five pixels to the right of the first tick the column crosses the line between the two
    // results and is clear of the red tick.
    const int x = graphs.testSpeedView()->picture().ticks[0] + 5;
    const std::vector<int> rows = yellowRows(ink, x);
    ASSERT_FALSE(rows.empty());
    EXPECT_GE(rows.front(), ink.height() - 3);
    graphs.hide();
}

TEST_F(ResultsViewsTest, ListModeStepsThroughTheUsersAndItsFilterButtonRebuilds)
{
    ViewFilterOptionsPanel filter;
    // The filter panel is handed over directly, so its button works in list mode without a report
    // behind the graphs.
    TestResultsGraphPanel graphs(nullptr, &filter);
    LumStringList users;
    for (const char* name : {"Ann", "Bob", "Cy"})
        users.addString(name);
    graphs.initializeWithList(users);
    const QString title = QStringLiteral("Test Result Graphs (completed tests only) for: %1");
    std::vector<QString> titles;
    // Values no graph can have, so the comparisons at the end fail if the queued steps never ran.
    int bobBefore = -1;
    int bobAfter = -1;
    whenShown(&graphs, [&] {
        EXPECT_TRUE(graphs.filterOptionsButton()->isVisible());
        EXPECT_TRUE(graphs.previousUserButton()->isVisible());
        EXPECT_TRUE(graphs.nextUserButton()->isVisible());
        titles.push_back(graphs.titleText()->text());
        // The walk wraps at both ends: back from Ann goes to Cy, forward from Cy returns to Ann,
        // and one more step reaches Bob, whose results react to the filter.
        QTest::mouseClick(graphs.previousUserButton(), Qt::LeftButton); // first: to the last
        titles.push_back(graphs.titleText()->text());
        QTest::mouseClick(graphs.nextUserButton(), Qt::LeftButton); // last: to the first
        titles.push_back(graphs.titleText()->text());
        QTest::mouseClick(graphs.nextUserButton(), Qt::LeftButton);
        titles.push_back(graphs.titleText()->text());
        picture(&graphs, "graphs-list");
        bobBefore = static_cast<int>(graphs.testSpeedView()->picture().ticks.size());
        whenShown(&filter, [&] {
            filter.alwaysMatchBRSButton()->click();
            filter.rowButton(0)->click();
            QTest::mouseClick(filter.okButton(), Qt::LeftButton);
        });
        QTest::mouseClick(graphs.filterOptionsButton(), Qt::LeftButton);
        titles.push_back(graphs.titleText()->text());
        // Read after the filter has closed, on the same user: the rebuild must bring in more
        // results without moving back to the start of the list, so Bob's title is expected twice
        // in a row.
        bobAfter = static_cast<int>(graphs.testSpeedView()->picture().ticks.size());
        QTest::mouseClick(graphs.okButton(), Qt::LeftButton);
    });
    graphs.runModal();
    EXPECT_EQ(titles,
        (std::vector<QString> {title.arg(QLatin1String("Ann")), title.arg(QLatin1String("Cy")),
            title.arg(QLatin1String("Ann")), title.arg(QLatin1String("Bob")), title.arg(QLatin1String("Bob"))}));
    EXPECT_EQ(bobBefore, 1); // the default view: Apple alone
    EXPECT_EQ(bobAfter, 3); // every completed result
    // Apple alone would give a maximum of 240; 320 shows that the scale was worked out again along
    // with the points.
    EXPECT_EQ(graphs.maxValueText()->text(), QStringLiteral("320"));
    EXPECT_FALSE(graphs.isVisible());
}
