/*
 * Turns a press of Begin into the run of one activity and a possible step forward in the course.
 * beginActivityButton applies the order and completion settings, hands the run to beginActivity,
 * and decides from the outcome whether to mark the log, move on or only show a message. The
 * current activity and the log's done marks are separate state: passing over an activity or
 * jumping to the base speed test moves the first and leaves the second alone.
 */
#include "course/mode/CourseModePresenter.h"

#include "core/lists/LumStringList.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/messages/NotificationNames.h"
#include "core/records/MiscRec.h"
#include "core/settings/CurrentPrefs.h"
#include "core/settings/GlobalOptions.h"
#include "core/settings/PrefKeys.h"
#include "course/files/Activity.h"
#include "course/home/WizardPresenter.h"
#include "course/log/CourseLog.h"
#include "course/mode/CourseActivities.h"
#include "course/mode/CourseAlerts.h"
#include "course/mode/CourseModeView.h"
#include "platform/events/NotificationCenter.h"

namespace {

using CourseAlerts::ask;
using CourseAlerts::tell;

/// True when the choice names the course the user has now (set folders match ignoring case,
/// as the chooser lists them; course files by their exact name).
bool isCurrentCourse(const CourseModeView::CourseChoice& choice)
{
    const CurrentPrefs& prefs = CurrentPrefs::instance();
    return LumStringList::equalIgnoringCase(choice.theme, prefs.stringValue(PrefKeys::kLastCourseTheme))
        && LumStringList::equalIgnoringCase(choice.set, prefs.stringValue(PrefKeys::kLastCourseSet))
        && choice.course == prefs.stringValue(PrefKeys::kLastCourse);
}

/// "CanceledActivity" with No as the default: Return never counts an unfinished activity as done.
bool countCanceledAsDone()
{
    return CourseAlerts::askDefaultNo(ErrorKeys::kCanceledActivity);
}

} // namespace

CourseModePresenter::CourseModePresenter(WizardPresenter& home, CourseModeView& view)
    : mHome(home)
    , mView(view)
{
}

void CourseModePresenter::makeCurrent(int index)
{
    // The home presenter is set before the view is told, so a view that reads the index back finds
    // the new one. An index equal to the row count can arrive here, after the last activity.
    mHome.setCurrentActivity(index);
    mView.activityChanged(index);
}

void CourseModePresenter::beginActivityButton(int selectedRow)
{
    CourseLog* log = mHome.courseLog();
    const int count = mHome.courseRowCount();
    if (!mActivities || !log || count == 0)
        return;
    MiscRec misc;
    GlobalOptions::instance().getMiscValues(misc);
    const bool inOrder = misc.forceCourseInOrder != 0;
    const bool mustComplete = misc.forceCourseCompletion != 0;

    int cur = mHome.currentActivity();
    // In forced order only the current row may be begun: with cur at 3, selecting 2, 5 or no row
    // (-1) gives the message and nothing runs.
    if (inOrder && selectedRow != cur) {
        // The message points at the activity to begin, so the row is selected before it shows.
        if (cur >= 0 && cur < count)
            mView.selectRow(cur);
        tell(ErrorKeys::kActivityOutOfOrder);
        return;
    }
    if (cur < count) {
        const int sel = selectedRow;
        if (sel < 0 || sel >= count) {
            tell(ErrorKeys::kNoActivitySelected);
            return;
        }
        // The log's first activity not done is the one the course expects, wherever the
        // current activity stood.
        if (log->currentActivity() == sel) {
            cur = sel;
            mHome.setCurrentActivity(cur);
        }
        if (sel == cur) {
            const ActivityOutcome outcome = beginActivity(cur);
            ActivityResult r = outcome.result;
            // When completion is forced there is no question: the cancelled activity stays
            // unmarked and the course does not move on.
            if (r == ActivityResult::Canceled && mustComplete) {
                tell(ErrorKeys::kCourseNotCompleted);
                return;
            }
            if (r == ActivityResult::Canceled && countCanceledAsDone())
                r = ActivityResult::Done;
            if (r == ActivityResult::Done) {
                log->setActivityAtIndex(cur);
                // With five activities, finishing row 4 makes 5 current; 5 is not below count, so
                // the end-of-course question follows.
                makeCurrent(cur + 1);
            } else if (r == ActivityResult::OutOfTests) {
                tell(ErrorKeys::kOutOfTestsForLevel);
            } else if (outcome.then == ActivityOutcome::Then::PassOver) {
                makeCurrent(cur + 1);
            }
        } else {
            // A row other than the current one runs only after a Yes. Finishing it marks the log
            // but does not advance the current activity.
            if (!ask(ErrorKeys::kCourseActivityRecommenation))
                return;
            ActivityResult r = beginActivity(sel).result;
            if (r == ActivityResult::Canceled && mustComplete) {
                tell(ErrorKeys::kCourseNotCompleted);
                return;
            }
            // Cancelling a repeat of an activity already marked done asks nothing and leaves its
            // mark as it is.
            if (r == ActivityResult::Canceled && !log->getActivityAtIndex(sel) && countCanceledAsDone())
                r = ActivityResult::Done;
            if (r == ActivityResult::Done) {
                log->setActivityAtIndex(sel);
                mView.activityChanged(sel);
            } else if (r == ActivityResult::OutOfTests) {
                tell(ErrorKeys::kOutOfTestsForLevel);
            }
        }
        // Read again because the run may have moved it. A course already at its end skips the
        // whole block above, so Begin then runs nothing and only asks the question below.
        if (mHome.currentActivity() < count)
            return;
    }
    if (ask(ErrorKeys::kCourseCompleted))
        changeCourseButton();
}

ActivityOutcome CourseModePresenter::beginActivity(int index)
{
    const Activity* activity = mHome.activityAt(index);
    if (!activity || !mActivities)
        return {};
    // The checks come before this call because a return between orderOut and orderFront would
    // leave the window off the screen.
    mView.orderOut();
    ActivityOutcome outcome;
    switch (activity->type) {
    case FORCE_SPEED_TEST:
        // Not run from a course: passed over unmarked, so that a course the site makes the
        // user complete is never held at it.
        tell(ErrorKeys::kCourseNotImplemented);
        outcome = {ActivityResult::NotRun, ActivityOutcome::Then::PassOver};
        break;
    case READING_TIPS:
        outcome = mActivities->runActivity(*activity);
        if (outcome.result == ActivityResult::Done)
            CurrentPrefs::instance().setBOOLValue(true, PrefKeys::kViewedActivityOneTwo);
        break;
    case DETERMINE_BRS:
    case SELF_PACED_TEST:
        outcome = mActivities->runActivity(*activity);
        // Refreshed whatever the outcome, even after a cancelled test.
        mView.updatedPersonalBRS();
        break;
    case WARM_UP_DRILL:
    case NORMAL_DRILL:
    case GAME1:
    case GAME2:
    case GAME3:
    case GAME4:
    case GAME5:
        outcome = mActivities->runActivity(*activity);
        break;
    default:
        break; // a type course mode does not know: cancelled
    }
    mView.orderFront();
    // The jump waits until the window is back. The outcome is still returned, so the caller
    // handles its result as well.
    if (outcome.then == ActivityOutcome::Then::GoToBaseSpeedTest)
        goToBaseSpeedTest();
    return outcome;
}

void CourseModePresenter::goToBaseSpeedTest()
{
    const int count = mHome.courseRowCount();
    // The first DETERMINE_BRS row is taken even if it is already marked done; a course without one
    // stays where it is.
    for (int i = 0; i < count; ++i) {
        if (mHome.activityAt(i)->type != DETERMINE_BRS)
            continue;
        CurrentPrefs::instance().setIntValue(i, PrefKeys::kCurActivity);
        makeCurrent(i);
        return;
    }
}

void CourseModePresenter::changeCourseButton()
{
    const std::optional<CourseModeView::CourseChoice> choice = mView.chooseCourse();
    // Choosing the course one has changes nothing, so nothing is asked.
    if (!choice || isCurrentCourse(*choice))
        return;
    if (!ask(formatWithStrings(
            LumAlert::errorText(ErrorKeys::kChangeCourse), {choice->course, mHome.setDisplayName(choice->set)})))
        return;
    // Asked only once the change is agreed to. No still switches the course, with reset passed as
    // false.
    const bool reset = ask(ErrorKeys::kResetCourse);
    mHome.switchCourse(choice->theme, choice->set, choice->course, reset);
    mView.activityChanged(mHome.currentActivity());
}

void CourseModePresenter::setGoalSpeedButton()
{
    // Remembered so that a window that was already hidden is not brought up by the goal dialog.
    const bool wasShown = mView.isShown();
    if (wasShown)
        mView.orderOut();
    mView.runGoalDialog();
    if (wasShown)
        mView.orderFront();
    // Posted after Cancel too, because runGoalDialog reports nothing back.
    platform::NotificationCenter::instance().post(NotificationNames::kUpdatedPersonalBRS);
}

void CourseModePresenter::viewTestResultsButton()
{
    mView.orderOut();
    platform::NotificationCenter::instance().post(
        NotificationNames::kPerformMenuTaskNotification, platform::NotificationObject::integer(kResultsTaskCode));
    mView.orderFront();
}
