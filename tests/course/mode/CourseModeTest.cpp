// The course tab's rules over a fake home window and fake activity runners: which activity
// Begin runs under the site's order and completion rules, what gets marked and where the
// course goes next, changing the course, the goal speed and the results button.

#include "course/mode/CourseModePresenter.h"

#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/messages/NotificationNames.h"
#include "core/records/MiscRec.h"
#include "core/settings/CurrentPrefs.h"
#include "core/settings/GlobalOptions.h"
#include "core/settings/PrefKeys.h"
#include "course/CourseTestSupport.h"
#include "course/files/Activity.h"
#include "course/home/WizardPresenter.h"
#include "course/log/CourseLog.h"
#include "course/mode/CourseActivities.h"
#include "course/mode/CourseModeView.h"
#include "platform/events/NotificationCenter.h"
#include "platform/text/StringTables.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using Then = ActivityOutcome::Then;

// The fixture course holds one activity of each type, in type order: 0 reading tips, 1 base
// reading speed, 2 self-paced test, 3 forced-speed test, 4 warm-up, 5 drill, 6 to 10 games.
constexpr int kActivities = 11;

// Stands in for the home window by recording what the presenter asks of it. Visibility is a plain
// flag, so other fakes and notification handlers can read it in the middle of a call, and
// assigning a fresh FakeView over an old one puts the counters, lists and hooks back to their
// defaults.
class FakeView final : public CourseModeView {
public:
    bool isShown() const override { return mShown; }
    // Hiding is counted as well as flagged, because a window hidden and shown again leaves the
    // flag true; a count of 0 proves it was not hidden at all.
    void orderOut() override
    {
        mShown = false;
        ++mOrderedOut;
    }
    void orderFront() override { mShown = true; }
    void activityChanged(int index) override { mChanged.push_back(index); }
    // Samples the number of messages at the moment of selection, which fixes the order of the two
    // events: 0 means the row was selected before the first message. Without mAlertCount nothing
    // is sampled.
    void selectRow(int index) override
    {
        mSelected.push_back(index);
        if (mAlertCount)
            mAlertsBeforeSelect.push_back(mAlertCount());
    }
    void updatedPersonalBRS() override { ++mRefreshed; }
    // An empty mChoice, the default, plays a chooser left with Cancel.
    std::optional<CourseChoice> chooseCourse() override
    {
        ++mChooserRuns;
        return mChoice;
    }
    // Stores the visibility at the time of the call, since the window may be back by the time a
    // test can look.
    void runGoalDialog() override { mGoalShownWhileVisible.push_back(mShown); }

    bool mShown = true;
    int mOrderedOut = 0;
    int mRefreshed = 0;
    int mChooserRuns = 0;
    std::vector<int> mChanged;
    std::vector<int> mSelected;
    std::function<std::size_t()> mAlertCount; // the messages shown so far, when set
    std::vector<std::size_t> mAlertsBeforeSelect;
    std::vector<bool> mGoalShownWhileVisible;
    std::optional<CourseChoice> mChoice;
};

// Answers each activity by its type (one activity per type in the fixture course).
class FakeActivities final : public CourseActivities {
public:
    // Notes the type and the window's visibility before answering. A type with no scripted outcome
    // finishes as Done, so a test scripts just the exceptions. mView must be set first, as it is
    // read without a check.
    ActivityOutcome runActivity(const Activity& activity) override
    {
        mRan.push_back(activity.type);
        mWindowShown.push_back(mView->isShown());
        const auto scripted = mOutcomes.find(activity.type);
        return scripted == mOutcomes.end() ? ActivityOutcome {ActivityResult::Done} : scripted->second;
    }
    const FakeView* mView = nullptr;
    std::map<int, ActivityOutcome> mOutcomes;
    std::vector<int> mRan;
    std::vector<bool> mWindowShown;
};

// Gives each test two courses on disk, the fake window and the fake runners. The runners keep a
// pointer to the fixture's own view, so they see the same flag the presenter changes.
class CourseModeTest : public lumtest::CourseUserTest {
protected:
    void SetUp() override
    {
        CourseUserTest::SetUp();
        putCourse("General", "1Double", "Text Level 03");
        putCourse("Fun Facts", "2Single", "Animals");
        mActivities.mView = &mView;
    }
    // Writes the same fixture file under whichever name is given, so the courses have identical
    // rows and differ just in theme, set and name. A test that switches between them can then tell
    // their progress apart by the log alone.
    void putCourse(const std::string& theme, const std::string& set, const std::string& name)
    {
        put(theme + "/" + set + "/" + name + ".crs", lumtest::readAll(lumtest::fixture("course/every-activity.crs")));
    }
    // Reads the current record before changing it, so the settings other than the two rules are
    // saved back as they were. The options are a shared instance, so the rules stay in force until
    // the next call.
    void siteRules(bool inOrder, bool mustComplete)
    {
        MiscRec misc;
        GlobalOptions::instance().getMiscValues(misc);
        misc.forceCourseInOrder = inOrder ? 1 : 0;
        misc.forceCourseCompletion = mustComplete ? 1 : 0;
        GlobalOptions::instance().saveMiscValues(misc);
    }
    // Gathers the done rows as a set, so one comparison catches both a missing mark and a mark on
    // the wrong row. Rows from kActivities upward are not looked at.
    std::set<int> marks(const WizardPresenter& home) const
    {
        std::set<int> done;
        for (int i = 0; i < kActivities; ++i)
            if (home.courseRowDone(i))
                done.insert(i);
        return done;
    }

    FakeView mView;
    FakeActivities mActivities;
};

// One Begin press: the state before it, the scripted replies and the expected results. The table
// fills the fields by position, so a field added or moved here shifts the values of the rows.
struct BeginCase {
    const char* name;
    bool inOrder;
    bool mustComplete;
    std::set<int> doneBefore;
    // Ranges from 0 to kActivities; the value 11, one past the last row, means the course is
    // finished.
    int current;
    int selected; // -1: no row
    // Keyed by activity type, which in the fixture course equals the row index, so {2, canceled}
    // cancels the activity in row 2.
    std::map<int, ActivityOutcome> outcomes;
    // Used up in the order the questions appear. With {0} and a cancelled out-of-order activity,
    // the 0 goes to the recommendation, so a second question would find no answer queued.
    std::vector<int> answers; // button indexes: 0 Yes, 1 No
    std::vector<int> ran;
    std::vector<const char*> asked; // the keys of the messages and questions, in order
    std::set<int> doneAfter;
    int currentAfter;
    std::vector<int> changed; // activityChanged calls
    // Comes last with a default, so that the rows which expect no chooser can leave it out.
    int chooserRuns = 0;
};

// Runs the table against a newly built home and presenter per case. The rules meet in one call:
// the order check may stop the run, the outcome decides the mark, and the mark decides whether the
// current activity moves.
TEST_F(CourseModeTest, BeginRunsMarksAndMovesTheCourseByTheSiteRules)
{
    const std::set<int> allButLast = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::set<int> all = allButLast;
    all.insert(10);
    const ActivityOutcome canceled {ActivityResult::Canceled};
    // The next activity is the one after the row just run, not the next undone one: with 0, 1, 3
    // and 4 done, running row 2 gives 3 although 3 is already marked. An out-of-order row leaves
    // the current one alone, yet activityChanged still reports that row, so its mark can be
    // redrawn.
    const BeginCase cases[] = {
        {"forced order on a finished course", true, false, all, kActivities, -1, {}, {}, {},
            {ErrorKeys::kActivityOutOfOrder}, all, kActivities, {}},
        {"forced order refuses another row and selects the current one", true, false, {0, 1}, 2, 5, {}, {}, {},
            {ErrorKeys::kActivityOutOfOrder}, {0, 1}, 2, {}},
        {"the current activity done moves the course on", true, false, {0, 1}, 2, 2, {}, {}, {2}, {}, {0, 1, 2}, 3,
            {3}},
        {"an activity done out of order is marked and the current one stays", false, false, {0, 1}, 2, 5, {}, {0}, {5},
            {ErrorKeys::kCourseActivityRecommenation}, {0, 1, 5}, 2, {5}},
        {"No to the recommendation runs nothing", false, false, {0, 1}, 2, 5, {}, {1}, {},
            {ErrorKeys::kCourseActivityRecommenation}, {0, 1}, 2, {}},
        {"the log's first undone activity below the current one runs as current", false, false, {0, 1, 3, 4}, 5, 2, {},
            {}, {2}, {}, {0, 1, 2, 3, 4}, 3, {3}},
        {"a cancelled activity with forced completion is not marked", false, true, {0, 1}, 2, 2, {{2, canceled}}, {},
            {2}, {ErrorKeys::kCourseNotCompleted}, {0, 1}, 2, {}},
        {"a cancelled out-of-order activity with forced completion is not marked", false, true, {0, 1}, 2, 6,
            {{6, canceled}}, {0}, {6}, {ErrorKeys::kCourseActivityRecommenation, ErrorKeys::kCourseNotCompleted},
            {0, 1}, 2, {}},
        {"a cancelled activity counted as done", false, false, {0, 1}, 2, 2, {{2, canceled}}, {0}, {2},
            {ErrorKeys::kCanceledActivity}, {0, 1, 2}, 3, {3}},
        {"a cancelled activity not counted", false, false, {0, 1}, 2, 2, {{2, canceled}}, {1}, {2},
            {ErrorKeys::kCanceledActivity}, {0, 1}, 2, {}},
        {"a cancelled activity already done out of order is not asked about", false, false, {0, 1, 6}, 2, 6,
            {{6, canceled}}, {0}, {6}, {ErrorKeys::kCourseActivityRecommenation}, {0, 1, 6}, 2, {}},
        {"the last activity finished asks at once", false, false, allButLast, 10, 10, {}, {1}, {10},
            {ErrorKeys::kCourseCompleted}, all, kActivities, {kActivities}},
        {"Yes to the completion question opens the course chooser", false, false, allButLast, 10, 10, {}, {0}, {10},
            {ErrorKeys::kCourseCompleted}, all, kActivities, {kActivities}, 1},
        {"Begin on a finished course asks again", false, false, all, kActivities, 3, {}, {1}, {},
            {ErrorKeys::kCourseCompleted}, all, kActivities, {}},
        {"a drill without a base speed goes to the base-speed activity", false, false, {0, 3, 4}, 5, 5,
            {{5, {ActivityResult::NotRun, Then::GoToBaseSpeedTest}}}, {}, {5}, {}, {0, 3, 4}, 1, {1}},
        {"no story left for the level", false, false, {0, 1}, 2, 2, {{2, {ActivityResult::OutOfTests}}}, {}, {2},
            {ErrorKeys::kOutOfTestsForLevel}, {0, 1}, 2, {}},
        {"an activity not run says nothing more", false, true, {0, 1}, 2, 2, {{2, {ActivityResult::NotRun}}}, {}, {2},
            {}, {0, 1}, 2, {}},
        {"the forced-speed test is passed over unmarked under forced completion", true, true, {0, 1, 2}, 3, 3, {}, {},
            {}, {ErrorKeys::kCourseNotImplemented}, {0, 1, 2}, 4, {4}},
        {"Begin with no row selected", false, false, {0, 1}, 2, -1, {}, {}, {}, {ErrorKeys::kNoActivitySelected},
            {0, 1}, 2, {}},
    };
    for (const BeginCase& c : cases) {
        // Names the case in a failure message, as the checks below are shared by the whole table.
        SCOPED_TRACE(c.name);
        // Set before the presenters are built, so the case's rules hold from the start.
        siteRules(c.inOrder, c.mustComplete);
        WizardPresenter home(3);
        home.initializeStartCourse(true);
        // marks() reads exactly this many rows, so a course of another length would make the later
        // comparisons meaningless; hence the stop here.
        ASSERT_EQ(home.courseRowCount(), kActivities);
        // Empties the log before the case marks its own rows, so that progress from the case
        // before cannot leak in.
        home.courseLog()->reset();
        for (int i : c.doneBefore)
            home.courseLog()->setActivityAtIndex(i);
        // Set by hand because the current activity need not follow from the marks: the drill case
        // stands at 5 while rows 1 and 2 are undone.
        home.setCurrentActivity(c.current);
        // Assigns over the same object, so the runners' pointer to it stays valid. The runners
        // below are cleared field by field instead, since replacing them whole would drop that
        // pointer.
        mView = FakeView {};
        mActivities.mRan.clear();
        mActivities.mWindowShown.clear();
        mActivities.mOutcomes = c.outcomes;
        mAlerts.clear();
        // Queued before Begin, because the questions are answered while the call is still running.
        for (int answer : c.answers)
            mAlerts.answerNext(answer);

        CourseModePresenter course(home, mView);
        course.setActivities(&mActivities);
        course.beginActivityButton(c.selected);

        EXPECT_EQ(mActivities.mRan, c.ran);
        // The table holds keys while the alerts hold finished texts, so the keys are looked up
        // before comparing. Comparing whole lists also fails on an extra message or a wrong order.
        std::vector<std::string> asked;
        for (const char* key : c.asked)
            asked.push_back(LumAlert::errorText(key));
        EXPECT_EQ(alertTexts(), asked);
        // Return never counts a cancelled activity as done.
        for (const platform::AlertRequest& alert : mAlerts.shown()) {
            // Button 1 is No, the same numbering as in the queued answers.
            if (alert.text == LumAlert::errorText(ErrorKeys::kCanceledActivity)) {
                EXPECT_EQ(alert.defaultButton, 1);
            }
        }
        EXPECT_EQ(marks(home), c.doneAfter);
        EXPECT_EQ(home.currentActivity(), c.currentAfter);
        EXPECT_EQ(mView.mChanged, c.changed);
        EXPECT_EQ(mView.mChooserRuns, c.chooserRuns);
        // Every run happens with the home window off the screen, and it comes back.
        for (bool shownDuringRun : mActivities.mWindowShown)
            EXPECT_FALSE(shownDuringRun);
        // Checked in the cases that run nothing too, where the window must simply have stayed.
        EXPECT_TRUE(mView.mShown);
    }
    // Takes both rules off again in the shared options.
    siteRules(false, false);
}

// Covers two things the table does not look at: which row gets selected, and when, on a refusal,
// and whether the move to the base-speed activity reaches the user's preferences.
TEST_F(CourseModeTest, TheOrderRuleSelectsTheCurrentRowAndTheBaseSpeedMoveIsStored)
{
    siteRules(true, false);
    WizardPresenter home(3);
    home.initializeStartCourse(true);
    home.setCurrentActivity(2);
    CourseModePresenter course(home, mView);
    course.setActivities(&mActivities);
    // Lets the view count the messages at the moment of selection; the table leaves this hook
    // unset.
    mView.mAlertCount = [this] { return mAlerts.shown().size(); };
    course.beginActivityButton(7);
    EXPECT_EQ(mView.mSelected, (std::vector<int> {2}));
    // The message tells the user to begin the selected activity: the row is selected before it.
    EXPECT_EQ(mView.mAlertsBeforeSelect, (std::vector<std::size_t> {0}));
    EXPECT_EQ(alertTexts(), (std::vector<std::string> {LumAlert::errorText(ErrorKeys::kActivityOutOfOrder)}));
    mView.mAlertCount = nullptr;

    // The second half needs order not to matter, and rows 0 to 4 are marked so that 5 is both
    // current and the first undone row. Begin on 5 then runs without a recommendation question.
    siteRules(false, false);
    home.setCurrentActivity(5);
    home.courseLog()->setActivityAtIndex(0);
    home.courseLog()->setActivityAtIndex(1);
    home.courseLog()->setActivityAtIndex(2);
    home.courseLog()->setActivityAtIndex(3);
    home.courseLog()->setActivityAtIndex(4);
    mActivities.mOutcomes[NORMAL_DRILL] = {ActivityResult::NotRun, Then::GoToBaseSpeedTest};
    course.beginActivityButton(5);
    // The move goes back from 5 to 1 even though row 1 is already marked as done, so a drill
    // lacking a base speed returns there whatever the log says.
    EXPECT_EQ(home.currentActivity(), 1);
    EXPECT_EQ(CurrentPrefs::instance().intValue(PrefKeys::kCurActivity), 1);
    // A drill that was not run must stay undone, or the user would skip it after measuring the
    // speed.
    EXPECT_FALSE(home.courseRowDone(5));
}

// Calls beginActivity directly in its second half, which returns the outcome of the run itself and
// so shows the effects that belong to an activity type.
TEST_F(CourseModeTest, WithoutRunnersBeginDoesNothingAndReadingTipsDoneAreRemembered)
{
    WizardPresenter home(3);
    home.initializeStartCourse(true);
    CourseModePresenter course(home, mView);
    course.beginActivityButton(0);
    EXPECT_TRUE(mAlerts.shown().empty());
    // Begin must give up before it hides the window, not hide it and bring it back, which the
    // visibility flag alone could not tell.
    EXPECT_EQ(mView.mOrderedOut, 0);
    EXPECT_FALSE(home.courseRowDone(0));

    course.setActivities(&mActivities);
    EXPECT_FALSE(CurrentPrefs::instance().boolValue(PrefKeys::kViewedActivityOneTwo));
    mActivities.mOutcomes[READING_TIPS] = {ActivityResult::Canceled};
    EXPECT_EQ(course.beginActivity(0).result, ActivityResult::Canceled);
    // A cancelled reading does not count as viewed; the preference turns true after the Done run
    // below.
    EXPECT_FALSE(CurrentPrefs::instance().boolValue(PrefKeys::kViewedActivityOneTwo));
    // With no script left, the runner falls back to Done.
    mActivities.mOutcomes.clear();
    EXPECT_EQ(course.beginActivity(0).result, ActivityResult::Done);
    EXPECT_TRUE(CurrentPrefs::instance().boolValue(PrefKeys::kViewedActivityOneTwo));
    // The tests refresh the speed texts afterwards.
    const int before = mView.mRefreshed;
    (void)course.beginActivity(1);
    (void)course.beginActivity(2);
    // Compared with the count taken just before, as the earlier runs may have refreshed too. Two
    // tests, one refresh apiece.
    EXPECT_EQ(mView.mRefreshed, before + 2);
    // Index 11 is one past the last row; it is answered as Canceled instead of being looked up.
    EXPECT_EQ(course.beginActivity(kActivities).result, ActivityResult::Canceled); // no such activity
}

// Follows one user through refusing a change, accepting it with a restart, cancelling the chooser
// and choosing the present course. Progress is kept per course, so the restart must leave the old
// course's marks alone.
TEST_F(CourseModeTest, ChangingTheCourseAsksWithTheSetsNameAndResetClearsOnlyTheNewCourse)
{
    WizardPresenter home(3);
    home.initializeStartCourse(true);
    CourseModePresenter course(home, mView);
    // Progress in the new course from an earlier visit, then in the current one.
    home.switchCourse("Fun Facts", "2Single", "Animals", false);
    home.courseLog()->setActivityAtIndex(0);
    home.switchCourse("General", "1Double", "Text Level 03", false);
    home.courseLog()->setActivityAtIndex(0);
    home.courseLog()->setActivityAtIndex(1);

    mView.mChoice = CourseModeView::CourseChoice {"Fun Facts", "2Single", "Animals"};
    mAlerts.answerNext(1); // No to the change
    course.changeCourseButton();
    EXPECT_EQ(home.courseLabel(), "Text Level 03");
    ASSERT_EQ(mAlerts.shown().size(), 1u);
    // The question names the set by its display name, not by the folder name 2Single that the
    // choice carries.
    EXPECT_EQ(mAlerts.shown()[0].text,
        formatWithStrings(LumAlert::errorText(ErrorKeys::kChangeCourse), {"Animals", home.setDisplayName("2Single")}));

    mAlerts.clear();
    // Two questions follow each other, so two answers are queued: the change first, then the
    // restart.
    mAlerts.answerNext(0); // change
    mAlerts.answerNext(0); // start it again
    course.changeCourseButton();
    ASSERT_EQ(mAlerts.shown().size(), 2u);
    EXPECT_EQ(mAlerts.shown()[1].text, LumAlert::errorText(ErrorKeys::kResetCourse));
    EXPECT_EQ(home.courseLabel(), "Animals");
    EXPECT_EQ(CurrentPrefs::instance().stringValue(PrefKeys::kLastCourseTheme), "Fun Facts");
    EXPECT_EQ(CurrentPrefs::instance().stringValue(PrefKeys::kLastCourseSet), "2Single");
    // Row 0 was marked on the earlier visit, so finding it undone proves that the restart cleared
    // the log.
    EXPECT_FALSE(home.courseRowDone(0));
    EXPECT_EQ(home.currentActivity(), 0);
    // One entry for two presses of the button: the refused change reported nothing, the accepted
    // one reported row 0.
    EXPECT_EQ(mView.mChanged, (std::vector<int> {0}));

    // The old course kept its progress.
    home.switchCourse("General", "1Double", "Text Level 03", false);
    EXPECT_TRUE(home.courseRowDone(0));
    EXPECT_TRUE(home.courseRowDone(1));
    // No call set this position; it follows from the log, where rows 0 and 1 are done and 2 is the
    // first undone.
    EXPECT_EQ(home.currentActivity(), 2);

    // A chooser left with Cancel asks nothing.
    mAlerts.clear();
    mView.mChoice.reset();
    course.changeCourseButton();
    EXPECT_TRUE(mAlerts.shown().empty());

    // Choosing the course one has (its set spelled in another case, as the chooser may list
    // it) asks nothing and keeps its progress.
    mView.mChanged.clear();
    // The second choice differs from the current course just in the case of theme and set, so an
    // exact comparison would take it for a change and ask.
    for (const CourseModeView::CourseChoice& same :
        {CourseModeView::CourseChoice {"General", "1Double", "Text Level 03"},
            CourseModeView::CourseChoice {"general", "1DOUBLE", "Text Level 03"}}) {
        mView.mChoice = same;
        course.changeCourseButton();
    }
    EXPECT_TRUE(mAlerts.shown().empty());
    EXPECT_TRUE(mView.mChanged.empty());
    EXPECT_EQ(home.currentActivity(), 2);
    EXPECT_TRUE(home.courseRowDone(1));
    // Another course of the same set is still a change.
    mView.mChoice = CourseModeView::CourseChoice {"General", "1Double", "Text Level 06"};
    mAlerts.answerNext(1);
    course.changeCourseButton();
    EXPECT_EQ(alertTexts(),
        (std::vector<std::string> {formatWithStrings(
            LumAlert::errorText(ErrorKeys::kChangeCourse), {"Text Level 06", home.setDisplayName("1Double")})}));
}

// Listens to the notifications themselves, since the goal and results buttons tell other parts of
// the program through them and not through the view's own calls.
TEST_F(CourseModeTest, TheGoalButtonRefreshesTheSpeedsAndResultsPostTheirTaskCode)
{
    WizardPresenter home(3);
    home.initializeStartCourse(true);
    CourseModePresenter course(home, mView);
    int refreshed = 0;
    std::vector<std::int64_t> tasks;
    mData.seams().observe(
        NotificationNames::kUpdatedPersonalBRS, [&refreshed](const platform::Notification&) { ++refreshed; });
    mData.seams().observe(
        NotificationNames::kPerformMenuTaskNotification, [&tasks, this](const platform::Notification& note) {
            // Checked inside the handler, because the window is back on the screen once the button
            // call returns.
            EXPECT_FALSE(mView.mShown);
            tasks.push_back(note.object.intValue());
        });

    course.setGoalSpeedButton();
    EXPECT_EQ(mView.mGoalShownWhileVisible, (std::vector<bool> {false}));
    EXPECT_TRUE(mView.mShown);
    EXPECT_EQ(refreshed, 1);
    // Asked for while an activity runs: the window stays off the screen.
    mView.mShown = false;
    course.setGoalSpeedButton();
    // The button puts back the visibility it found instead of simply showing the window, which
    // would otherwise appear over the running activity. The refresh is posted in both situations.
    EXPECT_FALSE(mView.mShown);
    EXPECT_EQ(refreshed, 2);

    mView.mShown = true;
    course.viewTestResultsButton();
    // Comparing the list also proves that one press posts one task.
    EXPECT_EQ(tasks, (std::vector<std::int64_t> {102}));
    EXPECT_TRUE(mView.mShown);
}

} // namespace
