// The home window's rules without a display: the tabs' gates, the texts of the course tab,
// the hot spots, the menu highlight, the goal speed dialog, the tip of the day, the course
// chooser and the start-up screen.

#include "course/home/GoalSpeedPresenter.h"
#include "course/home/HomeTabGate.h"
#include "course/home/MenuHover.h"
#include "course/home/SelectCoursePresenter.h"
#include "course/home/StartupPresenter.h"
#include "course/home/TipOfTheDayPresenter.h"
#include "course/home/WizardHotSpots.h"
#include "course/home/WizardPresenter.h"

#include "admin/tasks/AdminTaskList.h"
#include "core/messages/DisplayKeys.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/messages/NotificationNames.h"
#include "core/records/MiscRec.h"
#include "core/settings/CurrentPrefs.h"
#include "core/settings/GlobalOptions.h"
#include "core/settings/PrefKeys.h"
#include "course/CourseTestSupport.h"
#include "course/log/CourseLog.h"
#include "platform/events/NotificationCenter.h"
#include "platform/text/StringTables.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Gate = HomeTabGate::Answer;

// Rows pair a tab, edition and admin flag with a site record. Edition 1 passes even the Admin tab
// with both lockouts set and no admin right. In the rows for editions 2 to 4 the Admin tab needs
// the admin flag, and the lockouts close Menu Mode and Reading Mode to non-admins, while Course
// Mode stays open.
TEST(HomeTabGate, EditionOneAllowsEveryTabAndOtherEditionsKeepOthersOut)
{
    MiscRec locked;
    locked.lockoutMenuMode = 1;
    locked.lockoutExpertMode = 1;
    // A default record locks nothing, so the edition 3 rows that use it reach both lockable tabs
    // without the admin flag.
    const MiscRec open;
    const struct {
        const char* tab;
        int edition;
        bool admin;
        const MiscRec* site;
        Gate answer;
    } cases[] = {
        {HomeTabGate::kAdmin, 1, false, &locked, Gate::Allowed},
        {HomeTabGate::kMenuMode, 1, false, &locked, Gate::Allowed},
        {HomeTabGate::kReadingMode, 1, false, &locked, Gate::Allowed},
        {HomeTabGate::kAdmin, 3, false, &open, Gate::AdminOnly},
        {HomeTabGate::kAdmin, 2, true, &open, Gate::Allowed},
        {HomeTabGate::kMenuMode, 3, false, &locked, Gate::LockedOut},
        {HomeTabGate::kReadingMode, 4, false, &locked, Gate::LockedOut},
        {HomeTabGate::kMenuMode, 3, false, &open, Gate::Allowed},
        {HomeTabGate::kReadingMode, 3, false, &open, Gate::Allowed},
        {HomeTabGate::kMenuMode, 3, true, &locked, Gate::Allowed},
        {HomeTabGate::kCourseMode, 4, false, &locked, Gate::Allowed},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HomeTabGate::check(c.tab, c.edition, c.admin, *c.site), c.answer)
            << c.tab << " edition " << c.edition << (c.admin ? " admin" : "");
    EXPECT_STREQ(HomeTabGate::messageKey(Gate::LockedOut), ErrorKeys::kAdminLockedAccess);
    EXPECT_STREQ(HomeTabGate::messageKey(Gate::AdminOnly), ErrorKeys::kAdminOnlyAccess);
    // Allowed has no message at all, so a caller must test the answer or the pointer before
    // looking up a text.
    EXPECT_EQ(HomeTabGate::messageKey(Gate::Allowed), nullptr);
}

TEST(WizardTexts, PercentsRoundToWholeNumbersAndSpeedsSayWhenUndetermined)
{
    // 66.67 and 16.67 go up to 67 and 17; plain truncation would give 66 and 16.
    EXPECT_EQ(WizardPresenter::percentText(200.0 / 3.0), "67 %");
    EXPECT_EQ(WizardPresenter::percentText(100.0 / 6.0), "17 %");
    EXPECT_EQ(WizardPresenter::percentText(33.0), "33 %");
    EXPECT_EQ(WizardPresenter::percentText(0.0), "0 %");
    EXPECT_EQ(WizardPresenter::percentText(100.0), "100 %");
    // Zero stands for a speed not yet measured and yields a word without the unit.
    EXPECT_EQ(WizardPresenter::speedText(0), "Undetermined");
    EXPECT_EQ(WizardPresenter::speedText(350), "350 Words Per Minute.");
}

TEST(WizardHotSpots, TheLaterRectangleWinsAndEdgesCountOnTheirStartSideOnly)
{
    // Keys count from 1 and items from 0: x 374 gives item 35, so "exp36", while one pixel to the
    // left still gives item 34, "exp35".
    EXPECT_EQ(WizardHotSpots::expertKey(WizardHotSpots::expertItemAt(374, 100)), "exp36");
    EXPECT_EQ(WizardHotSpots::expertKey(WizardHotSpots::expertItemAt(373, 100)), "exp35");
    EXPECT_EQ(WizardHotSpots::expertItemAt(35, 367), 0); // the first part's corner
    // The part starts at x 35 and 149 is the first x beyond it, so it is 114 wide; in the same way
    // 376 - 367 makes it 9 high.
    EXPECT_EQ(WizardHotSpots::expertItemAt(149, 367), -1); // x + width is outside
    EXPECT_EQ(WizardHotSpots::expertItemAt(35, 376), -1); // y + height is outside
    EXPECT_EQ(WizardHotSpots::expertItemAt(0, 0), -1);
    // A miss, -1, follows the same index-plus-one rule and gives "exp00", so the result of
    // expertItemAt can be passed on unchecked.
    EXPECT_EQ(WizardHotSpots::expertKey(-1), "exp00");
    EXPECT_EQ(WizardHotSpots::expertKey(0), "exp01");

    // The frames not filled in below stay zero-sized and so contain no point; (5, 5) therefore
    // finds nothing.
    std::array<WizardHotSpots::Rect, WizardHotSpots::kMenuCount> frames {};
    frames[2] = {10, 10, 20, 20};
    frames[7] = {20, 20, 20, 20};
    // Frames are x, y, width, height. Item 2 covers 10 to 29 and item 7 covers 20 to 39, so (25,
    // 25) lies in both and the higher index is taken.
    EXPECT_EQ(WizardHotSpots::menuItemAt(frames, 25, 25), 7);
    EXPECT_EQ(WizardHotSpots::menuItemAt(frames, 12, 12), 2);
    EXPECT_EQ(WizardHotSpots::menuItemAt(frames, 5, 5), -1);
    EXPECT_STREQ(WizardHotSpots::menuKey(9), DisplayKeys::kPlayEyeTrainging);
    // Outside every item the general message is shown instead of an item's own.
    EXPECT_STREQ(WizardHotSpots::menuKey(-1), DisplayKeys::kGeneralMenuMessage);
    // File names count from 1 without padding, so item 0 is opt1 and item 9 is opt10, unlike the
    // two-digit expert keys.
    EXPECT_EQ(WizardHotSpots::menuImageName(0, true), "wz-tab2-opt1-on.png");
    EXPECT_EQ(WizardHotSpots::menuImageName(9, false), "wz-tab2-opt10-off.png");
}

TEST(MenuHover, OneItemIsLitAtATimeAndTheSoundPlaysOnlyOnAChange)
{
    MenuHover hover;
    // Each move answers with the item to dim (off) and the item to light (on), -1 meaning none.
    // Nothing was lit before, so there is nothing to dim.
    auto c = hover.moved(3, true);
    EXPECT_EQ(c.off, -1);
    EXPECT_EQ(c.on, 3);
    EXPECT_TRUE(c.playSound);
    // Staying on the lit item asks for no dimming and no sound, so repeated mouse moves over one
    // item stay quiet.
    c = hover.moved(3, true);
    EXPECT_FALSE(c.playSound);
    EXPECT_EQ(c.off, -1);
    // The picture change does not depend on the sound setting: 3 is dimmed and 5 lit although the
    // flag is off.
    c = hover.moved(5, false);
    EXPECT_EQ(c.off, 3);
    EXPECT_EQ(c.on, 5);
    EXPECT_FALSE(c.playSound); // "MenuSound" off
    // Leaving all items dims the last one and lights none, which returns the object to its
    // starting state.
    c = hover.moved(-1, true);
    EXPECT_EQ(c.off, 5);
    EXPECT_EQ(c.on, -1);
    EXPECT_EQ(hover.lastItem(), -1);
    hover.moved(1, true);
    // leaveTab also forgets the item it reports, so the second call has nothing left to dim.
    EXPECT_EQ(hover.leaveTab().off, 1);
    EXPECT_EQ(hover.leaveTab().off, -1);
}

// A user logged on with preferences in a temporary data folder.
class HomeUserTest : public lumtest::CourseDataTest {
protected:
    // The base class must prepare the data folder first, and Ann must be logged on before her
    // preferences load. A failed load is fatal here, so googletest skips the test body instead of
    // running it on missing preferences.
    void SetUp() override
    {
        CourseDataTest::SetUp();
        logOn("Ann");
        ASSERT_TRUE(CurrentPrefs::instance().loadPrefsFileForUser("Ann"));
    }
    // The logon lives in a singleton that outlasts the fixture, so it is ended here or the next
    // test would begin with Ann logged on.
    void TearDown() override { LumAdmin::instance().logoff(); }
    CurrentPrefs& prefs() { return CurrentPrefs::instance(); }
    // Gives an empty string when nothing was shown, because back() on an empty list is undefined.
    std::string lastAlert() const { return mAlerts.shown().empty() ? std::string() : mAlerts.shown().back().text; }
    // Builds the expected alert text by putting the speed in place of the first "%@". The table
    // text must contain that mark: without it find returns npos and replace throws.
    std::string display(const char* key, int speed) const
    {
        std::string text = platform::StringTables::instance().text(DisplayKeys::kTable, key);
        text.replace(text.find("%@"), 2, std::to_string(speed));
        return text;
    }
    // All courses share the same fixture content; only the folders and the file name tell them
    // apart.
    void putCourse(const std::string& theme, const std::string& set, const std::string& name)
    {
        put(theme + "/" + set + "/" + name + ".crs", lumtest::readAll(lumtest::fixture("course/every-activity.crs")));
    }
};

TEST_F(HomeUserTest, EmptyPreferencesGetTheDefaultCourseAndAreUpdated)
{
    WizardPresenter presenter(3);
    // The default theme, set and course are written back to the preferences even though no such
    // course file exists yet.
    presenter.initializeStartCourse(false);
    EXPECT_EQ(prefs().stringValue(PrefKeys::kLastCourseTheme), "General");
    EXPECT_EQ(prefs().stringValue(PrefKeys::kLastCourseSet), "1Double");
    EXPECT_EQ(prefs().stringValue(PrefKeys::kLastCourse), "Text Level 03");
    // The label is the display text from the string table, not the folder name "1Double".
    EXPECT_EQ(presenter.setLabel(),
        platform::StringTables::instance().text(DisplayKeys::kTable, DisplayKeys::kSetNameDouble));
    // With no course files yet the tab is empty, says so in its text, and nothing is alerted.
    EXPECT_EQ(presenter.courseRowCount(), 0);
    EXPECT_FALSE(presenter.hasCourse());
    EXPECT_NE(presenter.teacherText(0).find("Text Level 03"), std::string::npos);
    EXPECT_TRUE(mAlerts.shown().empty());
    // Row 0 does not exist in an empty list; the row getters answer with an empty title and "not
    // done".
    EXPECT_EQ(presenter.courseRowTitle(0), "");
    EXPECT_FALSE(presenter.courseRowDone(0));
}

TEST_F(HomeUserTest, TheCourseTabShowsTheActivitiesTheirMarksAndTheTeacherText)
{
    // This is the path the defaults lead to, so the presenter finds the course without any stored
    // preference. It must exist before initializeStartCourse runs.
    putCourse("General", "1Double", "Text Level 03");
    WizardPresenter presenter(3);
    presenter.initializeStartCourse(true);
    ASSERT_GT(presenter.courseRowCount(), 2);
    EXPECT_EQ(presenter.courseRowTitle(0), "Welcome");
    EXPECT_EQ(presenter.teacherText(0), "ACTIVITY:\rWelcome\r\rHow the course works.");
    // The index one past the last row is valid here and means the course is finished.
    EXPECT_EQ(presenter.teacherText(presenter.courseRowCount()), WizardPresenter::kFinishedText);
    // Marking through the log is seen by the presenter at once: row 0 is done, row 1 is not, and
    // the percentage leaves zero.
    presenter.courseLog()->setActivityAtIndex(0);
    EXPECT_TRUE(presenter.courseRowDone(0));
    EXPECT_FALSE(presenter.courseRowDone(1));
    EXPECT_GT(presenter.coursePercent(), 0.0);
    // cleanup is what stores the session: the tab, the admin mode 4 and the current activity,
    // which is 1 once activity 0 is done.
    presenter.cleanup(HomeTabGate::kMenuMode, 4);
    EXPECT_EQ(prefs().stringValue(PrefKeys::kTabLabel), "Menu Mode");
    EXPECT_EQ(prefs().intValue(PrefKeys::kLastAdminMode), 4);
    EXPECT_EQ(prefs().intValue(PrefKeys::kCurActivity), 1);

    // The progress made survives into the next run.
    WizardPresenter again(3);
    // A second presenter shares no members with the first, so all it knows comes from what was
    // stored. False lets the stored tab come back.
    again.initializeStartCourse(false);
    EXPECT_TRUE(again.courseRowDone(0));
    EXPECT_EQ(again.currentActivity(), 1);
    EXPECT_EQ(again.initialTab(), "Menu Mode");
}

TEST_F(HomeUserTest, AStoredAdminTabOpensCourseModeForOthersWithoutAMessage)
{
    // The preference setters take the value first and the key second.
    prefs().setStringValue(HomeTabGate::kAdmin, PrefKeys::kTabLabel);
    WizardPresenter presenter(3);
    // Ann has no admin right, so the stored tab is replaced silently; an alert here would greet
    // her at each start.
    presenter.initializeStartCourse(false);
    EXPECT_EQ(presenter.initialTab(), HomeTabGate::kCourseMode);
    EXPECT_TRUE(mAlerts.shown().empty());

    // Choosing the same tab through validateTabChange is refused aloud: it returns false and shows
    // the admin-only text.
    EXPECT_FALSE(presenter.validateTabChange(HomeTabGate::kAdmin, true));
    EXPECT_EQ(lastAlert(), LumAlert::errorText(ErrorKeys::kAdminOnlyAccess));
    EXPECT_TRUE(presenter.validateTabChange(HomeTabGate::kMenuMode, true));

    // Made with 1, the presenter opens the stored Admin tab although Ann is no admin, in line with
    // the gate's rule for edition 1.
    WizardPresenter single(1);
    single.initializeStartCourse(false);
    EXPECT_EQ(single.initialTab(), HomeTabGate::kAdmin);
    WizardPresenter course(1);
    // True overrides the stored tab and starts in Course Mode.
    course.initializeStartCourse(true);
    EXPECT_EQ(course.initialTab(), HomeTabGate::kCourseMode);
}

TEST_F(HomeUserTest, TheWindowTitleNamesTheUserWhereThereAreLogons)
{
    // Ann is logged on in all four checks; with 1 the title still leaves her out and the leave
    // buttons do not log her off.
    EXPECT_EQ(WizardPresenter(1).windowTitle(), "Home Screen");
    EXPECT_EQ(WizardPresenter(3).windowTitle(), "Home Screen (User - Ann)");
    EXPECT_FALSE(WizardPresenter(1).leaveButtonsLogOff());
    EXPECT_TRUE(WizardPresenter(2).leaveButtonsLogOff());
}

TEST_F(HomeUserTest, GoDirectlyToReadingWritesWizardScreenUnlessTheSiteLocksIt)
{
    WizardPresenter presenter(3);
    // The preference means the opposite of the box: true leaves the box unchecked, and checking it
    // stores false.
    prefs().setBOOLValue(true, PrefKeys::kWizardScreen);
    EXPECT_FALSE(presenter.goDirectlyChecked());
    EXPECT_TRUE(presenter.goDirectlyClicked(true));
    EXPECT_FALSE(prefs().boolValue(PrefKeys::kWizardScreen));
    EXPECT_TRUE(presenter.goDirectlyChecked());

    MiscRec misc;
    // The record is read in full before one field changes, so saving it keeps the site's other
    // options.
    GlobalOptions::instance().getMiscValues(misc);
    misc.lockoutWizardScreen = 1;
    GlobalOptions::instance().saveMiscValues(misc);
    // The site's lock overrides the display only: the preference is still false from the click
    // above, yet the box shows unchecked.
    EXPECT_FALSE(presenter.goDirectlyChecked());
    EXPECT_FALSE(presenter.goDirectlyClicked(true)); // set back
    EXPECT_EQ(lastAlert(), LumAlert::errorText(ErrorKeys::kMiscFeature));
    EXPECT_FALSE(prefs().boolValue(PrefKeys::kWizardScreen));
}

TEST_F(HomeUserTest, MenuButtonsPostTheirTaskCodesAndTheGamesButtonItsOwnNotification)
{
    std::vector<std::pair<std::string, std::int64_t>> posted;
    auto& center = platform::NotificationCenter::instance();
    // One list collects both notifications in the order of posting; name is captured by value so
    // that each entry records which of the two arrived.
    for (const char* name : {NotificationNames::kPerformMenuTaskNotification, NotificationNames::kSelectGamePanel})
        center.addObserver(this, name,
            [&posted, name](const platform::Notification& n) { posted.emplace_back(name, n.object.intValue()); });
    WizardPresenter presenter(3);
    std::vector<bool> refresh;
    for (int button = 0; button < WizardPresenter::kMenuButtonCount; ++button)
        refresh.push_back(presenter.postMenuButton(button));
    // The center outlives this test and the handlers refer to local variables, so they must be
    // removed before the test returns.
    center.removeObserver(this);
    // Fatal, because the checks below index up to posted[10].
    ASSERT_EQ(posted.size(), 11u);
    for (int button = 0; button < 10; ++button) {
        EXPECT_EQ(posted[static_cast<std::size_t>(button)].first, NotificationNames::kPerformMenuTaskNotification);
        // Task codes are 100 plus the button: button 0 posts 100 and button 9 posts 109.
        EXPECT_EQ(posted[static_cast<std::size_t>(button)].second, 100 + button);
    }
    EXPECT_EQ(posted[10].first, NotificationNames::kSelectGamePanel);
    // The return value asks for a refresh, which only buttons 0 and 2 do.
    EXPECT_EQ(refresh, (std::vector<bool> {true, false, true, false, false, false, false, false, false, false, false}));
}

TEST_F(HomeUserTest, PerformPostsACommandRowsCodeAndTellsAHeaderItIsNoTask)
{
    std::vector<std::int64_t> codes;
    platform::NotificationCenter::instance().addObserver(this, NotificationNames::kPerformAdminTaskNotification,
        [&codes](const platform::Notification& n) { codes.push_back(n.object.intValue()); });
    WizardPresenter presenter(3);
    const AdminTaskList& list = presenter.taskList();
    ASSERT_EQ(list.count, 68);
    int header = -1;
    int command = -1;
    // Finds a sample of each row kind without fixed positions. Each pass stores the row under its
    // kind, so two headers followed by a command leave header at 1 and command at 2; the loop
    // stops once both are set.
    for (int row = 0; row < list.count && (header < 0 || command < 0); ++row)
        (list.entries[static_cast<std::size_t>(row)].isHeader ? header : command) = row;
    presenter.performAdminRow(header);
    presenter.performAdminRow(command);
    // One past the last row is ignored: the checks below find a single code and a single alert,
    // both from the two calls above.
    presenter.performAdminRow(list.count);
    platform::NotificationCenter::instance().removeObserver(this);
    EXPECT_EQ(codes, (std::vector<std::int64_t> {list.entries[static_cast<std::size_t>(command)].taskCode}));
    ASSERT_EQ(mData.seams().alerts().shown().size(), 1u);
    EXPECT_EQ(mData.seams().alerts().shown()[0].text, LumAlert::errorText(ErrorKeys::kAdminHeadingError));
    EXPECT_TRUE(presenter.isAdminHeading(header));
    EXPECT_FALSE(presenter.isAdminHeading(command));
    // A stored mode of 500 selects the first row instead of failing.
    prefs().setIntValue(500, PrefKeys::kLastAdminMode);
    EXPECT_EQ(presenter.lastAdminRow(), 0);
}

// One run of the dialog. answers and asked run in parallel, one reply for each question; closes is
// what accept must return.
struct GoalCase {
    const char* name;
    std::int32_t goal;
    // Zero means no base speed is known, so there is nothing to compare the goal with and no
    // question is asked.
    std::int32_t base;
    std::vector<int> answers; // 0 Yes, 1 No
    std::vector<const char*> asked; // keys of the questions, "" for the not-set question
    bool closes;
    std::int32_t stored; // -1: nothing stored
};

TEST_F(HomeUserTest, TheGoalDialogAsksByTheBaseSpeedAndStoresTheOutcome)
{
    // With a base of 300, Yes replaces a doubtful goal by 600, twice the base, and No keeps the
    // typed figure. 900 is three times the base and still passes, while 1000 is questioned. For a
    // goal of 0, Yes keeps the dialog open and stores nothing; No closes it and stores 0.
    const GoalCase cases[] = {
        {"low, Yes", 200, 300, {0}, {DisplayKeys::kGoalSpeedLow}, true, 600},
        {"low, No", 200, 300, {1}, {DisplayKeys::kGoalSpeedLow}, true, 200},
        {"high, Yes", 1000, 300, {0}, {DisplayKeys::kGoalSpeedHigh}, true, 600},
        {"high, No", 1000, 300, {1}, {DisplayKeys::kGoalSpeedHigh}, true, 1000},
        {"in range", 600, 300, {}, {}, true, 600},
        {"three times exactly", 900, 300, {}, {}, true, 900},
        {"no base speed", 500, 0, {}, {}, true, 500},
        {"not set, Yes", 0, 300, {0}, {""}, false, -1},
        {"not set, No", 0, 300, {1}, {""}, true, 0},
    };
    for (const GoalCase& c : cases) {
        SCOPED_TRACE(c.name);
        mAlerts.clear();
        // -1 is no outcome of any case, so finding it afterwards proves that accept stored
        // nothing.
        prefs().setIntValue(-1, PrefKeys::kGoalSpeed);
        // Replies are queued first because accept asks its questions during the call.
        for (int answer : c.answers)
            mAlerts.answerNext(answer);
        EXPECT_EQ(GoalSpeedPresenter::accept(c.goal, c.base), c.closes);
        // Checks that the cases in range ask nothing, and guards the indexing below.
        ASSERT_EQ(mAlerts.shown().size(), c.asked.size());
        // The low and high questions quote the base speed, not the goal; the not-set question is a
        // constant with no number filled in.
        for (std::size_t i = 0; i < c.asked.size(); ++i)
            EXPECT_EQ(mAlerts.shown()[i].text,
                *c.asked[i] ? display(c.asked[i], c.base) : std::string(GoalSpeedPresenter::kNotSetQuestion));
        EXPECT_EQ(prefs().intValue(PrefKeys::kGoalSpeed), c.stored);
    }
}

TEST(GoalSpeedPresenter, TheFieldIsKeptWithinZeroToFifteenThousand)
{
    // Both limits are themselves valid: 0 and 15000 pass unchanged, and values beyond them are
    // drawn to the nearer one.
    EXPECT_EQ(GoalSpeedPresenter::clamp(20000), 15000);
    EXPECT_EQ(GoalSpeedPresenter::clamp(-5), 0);
    EXPECT_EQ(GoalSpeedPresenter::clamp(15000), 15000);
    EXPECT_EQ(GoalSpeedPresenter::clamp(0), 0);
    EXPECT_EQ(GoalSpeedPresenter::clamp(450), 450);
}

TEST_F(HomeUserTest, TipsWrapRoundAndOkStoresTheNextTip)
{
    TipOfTheDayPresenter tips;
    tips.initialize();
    EXPECT_EQ(tips.key(), "tip01"); // a new user's "TipNumber"
    EXPECT_EQ(tips.text(), platform::StringTables::instance().text("Tips", "tip01"));
    // OK stores the tip after the one shown, 1 + 1 = 2, so the next start brings a new one.
    tips.ok(true);
    EXPECT_EQ(prefs().intValue(PrefKeys::kTipNumber), 2);

    // Tips run from 0 to 31, so next goes from 31 to 0 and previous goes back from 0 to 31.
    prefs().setIntValue(31, PrefKeys::kTipNumber);
    tips.initialize();
    tips.next();
    EXPECT_EQ(tips.currentTip(), 0);
    tips.previous();
    EXPECT_EQ(tips.currentTip(), 31);
    // The stored successor wraps as well, 31 to 0, and the argument goes to the start-up
    // preference.
    tips.ok(false);
    EXPECT_EQ(prefs().intValue(PrefKeys::kTipNumber), 0);
    EXPECT_FALSE(prefs().boolValue(PrefKeys::kTipStartup));

    // Stored numbers outside 0 to 31 start at tip 0; 32 is the first one too high.
    for (int stored : {32, -1, 1000}) {
        prefs().setIntValue(stored, PrefKeys::kTipNumber);
        tips.initialize();
        EXPECT_EQ(tips.key(), "tip00") << stored;
    }
}

TEST_F(HomeUserTest, TheChooserOffersTheFixedThemesInOrderWithTheirOwnSets)
{
    // Files are created out of the expected order: General must still come before Fun Facts, and
    // Level 01 before Level 03.
    putCourse("Fun Facts", "2Single", "Animals");
    putCourse("General", "1Double", "Text Level 03");
    putCourse("General", "1Double", "Text Level 01");
    putCourse("General", "3Triple", "Text Level 07");
    putCourse("Cooking", "1Double", "Soups"); // not a theme of ours
    // Only the theme is stale. The set and course exist under General, so they must be kept when
    // the theme falls back to it.
    prefs().setStringValue("Gone", PrefKeys::kLastCourseTheme);
    prefs().setStringValue("1Double", PrefKeys::kLastCourseSet);
    prefs().setStringValue("Text Level 03", PrefKeys::kLastCourse);

    SelectCoursePresenter chooser;
    chooser.initialize();
    EXPECT_EQ(chooser.themes(), (std::vector<std::string> {"General", "Fun Facts"}));
    EXPECT_EQ(prefs().stringValue(PrefKeys::kLastCourseTheme), "General"); // corrected
    EXPECT_EQ(chooser.setLabels().size(), 2u);
    EXPECT_EQ(chooser.setLabels()[0],
        platform::StringTables::instance().text(DisplayKeys::kTable, DisplayKeys::kSetNameDouble));
    EXPECT_EQ(chooser.setLabels()[1], "3Triple"); // no display name: the folder's
    EXPECT_EQ(chooser.courses(), (std::vector<std::string> {"Text Level 01", "Text Level 03"}));
    EXPECT_EQ(chooser.courseName(), "Text Level 03");

    // Selection goes by position in setLabels, while courseSetName returns the folder name and not
    // the label.
    chooser.selectSet(1);
    EXPECT_EQ(chooser.courseSetName(), "3Triple");
    EXPECT_EQ(chooser.courseName(), "Text Level 07"); // the stored course is not there: the first
    // A theme with fewer sets: its own sets are listed and the first is chosen.
    chooser.selectTheme(1);
    EXPECT_EQ(chooser.setLabels(), (std::vector<std::string> {"2Single"}));
    EXPECT_EQ(chooser.courseSetName(), "2Single");
    EXPECT_EQ(chooser.courseThemeName(), "Fun Facts");
    EXPECT_EQ(chooser.courses(), (std::vector<std::string> {"Animals"}));
    // initialize corrects a stale theme in the preferences, but selecting a set or theme leaves
    // them alone, so the choice must be read from the chooser's getters.
    EXPECT_EQ(prefs().stringValue(PrefKeys::kLastCourse), "Text Level 03"); // the chooser stores no choice
}

// With no course files, initialize still succeeds and the names are empty, so callers must expect
// an empty choice.
TEST_F(HomeUserTest, TheChooserWithoutCoursesOffersNothing)
{
    SelectCoursePresenter chooser;
    chooser.initialize();
    EXPECT_TRUE(chooser.themes().empty());
    EXPECT_EQ(chooser.courseName(), "");
    EXPECT_EQ(chooser.courseSetName(), "");
}

TEST_F(HomeUserTest, StartupButtonsStoreTheirTabAndTheBoxItsPreference)
{
    // Listed in button order. Buttons count from 1, hence the - 1 below; 0 is kept for "no
    // button".
    const char* tabs[] = {"Course Mode", "Menu Mode", "Reading Mode", "Admin"};
    for (int button = 1; button <= 4; ++button) {
        StartupPresenter::chooseButton(button);
        EXPECT_EQ(prefs().stringValue(PrefKeys::kTabLabel), tabs[button - 1]);
    }
    // A new user sees the screen ("ShowStartupScreen" off), and the box says so.
    EXPECT_TRUE(StartupPresenter::showAtStartup());
    StartupPresenter::setShowAtStartup(false);
    EXPECT_TRUE(prefs().boolValue(PrefKeys::kShowStartupScreen)); // the stored "do not show"
    // Reloading replaces the values in memory by those on disk, so the next check passes only if
    // the setter saved them.
    ASSERT_TRUE(CurrentPrefs::instance().loadPrefsFileForUser("Ann"));
    EXPECT_FALSE(StartupPresenter::showAtStartup()); // stored at once
    StartupPresenter::setShowAtStartup(true);
    EXPECT_FALSE(prefs().boolValue(PrefKeys::kShowStartupScreen));
}

TEST(StartupPresenter, PicturesFollowTheButtonUnderTheMouse)
{
    // The lit button is kept between static calls, so this first call puts it to a known state
    // whatever ran before.
    StartupPresenter::mouseOver(0);
    auto c = StartupPresenter::mouseOver(1);
    EXPECT_TRUE(c.changed);
    EXPECT_EQ(c.lit, 1);
    EXPECT_EQ(c.description, 1);
    // A fast mouse can skip the gap between buttons, so one change must both light 4 and dim 1.
    c = StartupPresenter::mouseOver(4); // straight from the course button to the admin button
    EXPECT_EQ(c.lit, 4);
    EXPECT_EQ(c.dimmed, 1);
    EXPECT_EQ(c.description, 4);
    // No change is reported for the same button, so the pictures need no redrawing.
    EXPECT_FALSE(StartupPresenter::mouseOver(4).changed);
    c = StartupPresenter::mouseOver(0);
    EXPECT_TRUE(c.changed);
    EXPECT_EQ(c.lit, 0); // all four off
    EXPECT_EQ(c.description, 0);
    EXPECT_EQ(StartupPresenter::shownNumber(), 0);
    EXPECT_EQ(StartupPresenter::descriptionPicture(3), "center3.jpg");
    EXPECT_EQ(StartupPresenter::buttonPicture(2, true), "button2-on.jpg");
}

} // namespace
