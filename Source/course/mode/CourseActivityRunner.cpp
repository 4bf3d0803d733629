#include "course/mode/CourseActivityRunner.h"

#include "core/messages/DisplayKeys.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/settings/CurrentPrefs.h"
#include "core/settings/PrefKeys.h"
#include "core/users/LumAdmin.h"
#include "course/files/CourseFolders.h"
#include "course/mode/CourseActivityPanels.h"
#include "course/mode/CourseAlerts.h"
#include "course/mode/CourseDrillSeams.h"
#include "games/records/GameVals.h"
#include "platform/text/MacRoman.h"
#include "platform/text/StringTables.h"
#include "training/comptests/TestFilesList.h"
#include "training/comptests/TestSets.h"
#include "training/drillrun/DrillRunner.h"
#include "training/drills/DrillSessionFilesList.h"
#include "training/drills/DrillSessionSets.h"

#include <algorithm>

namespace {

using CourseAlerts::ask;
using CourseAlerts::tell;

/// A text field of the course file (Mac Roman) as the program's UTF-8.
template<std::size_t N> std::string field(const char (&value)[N])
{
    return platform::macRomanToUtf8(activityField(value));
}

void tellDrillNotFound(const std::string& drill, const std::string& set)
{
    CourseAlerts::tellText(formatWithStrings(LumAlert::errorText(ErrorKeys::kCourseDrillNotFound), {drill, set}));
}

/// The drill of exactly that Mac Roman name in the set; nothing when there is none (the user
/// is told: by the store when the set did not load, else here).
std::optional<DrillEntry> drillOfSet(const std::string& setName, const std::string& macRomanName)
{
    const DrillSessionFilesList set(setName);
    if (const DrillEntry* found = set.drillByName(macRomanName.c_str()))
        return *found;
    if (set.loadStatus() == DrillSessionFilesList::LoadStatus::Loaded)
        tellDrillNotFound(platform::macRomanToUtf8(macRomanName), setName);
    return std::nullopt;
}

ActivityOutcome needsBaseSpeed()
{
    tell(ErrorKeys::kSetBRSFirst);
    return {ActivityResult::NotRun, ActivityOutcome::Then::GoToBaseSpeedTest};
}

} // namespace

CourseActivityRunner::CourseActivityRunner(CourseActivityPanels& panels)
    : mPanels(panels)
{
}

ActivityOutcome CourseActivityRunner::runActivity(const Activity& activity)
{
    switch (activity.type) {
    case READING_TIPS:
        return {doReadingTips(activity.readingTips)};
    case DETERMINE_BRS:
        return {doDetermineBRS(activity.determineBRS)};
    case SELF_PACED_TEST:
        return {doSelfPaced(activity.selfPacedTest)};
    case WARM_UP_DRILL:
        return doWarmupDrill(activity.warmUpDrill);
    case NORMAL_DRILL:
        return doNormalDrill(activity.normalDrill);
    default:
        if (const GameActivity* game = activity.gameActivity())
            return {doGame(activity.gameNumber(), *game)};
        return {ActivityResult::Canceled};
    }
}

ActivityResult CourseActivityRunner::doReadingTips(const READING_TIPS_Activity& activity)
{
    const CurrentPrefs& prefs = CurrentPrefs::instance();
    const CourseFolders::FileText tips = CourseFolders::readReadingTips(prefs.stringValue(PrefKeys::kLastCourseTheme),
        prefs.stringValue(PrefKeys::kLastCourseSet), field(activity.tipsFile));
    if (tips.status == CourseFolders::ReadStatus::NoFile)
        return ActivityResult::Canceled;
    if (tips.status == CourseFolders::ReadStatus::Unreadable) {
        tell(ErrorKeys::kCourseFileError);
        return ActivityResult::Canceled;
    }
    mPanels.showReadingTips(tips.bytes);
    return ActivityResult::Done;
}

int CourseActivityRunner::chooseStory(const LumCat& stories, const std::string& setName, const std::string& part)
{
    const LumAdmin& admin = LumAdmin::instance();
    for (int i = 0; i < stories.count(); ++i) {
        const std::string& name = stories.getStringAtIndex(i);
        if (name.find(part) != std::string::npos && !admin.testTaken(name, setName))
            return i;
    }
    return -1;
}

std::optional<std::string> CourseActivityRunner::findTestSet(const std::string& testSet)
{
    const TestSets sets;
    const int index = sets.indexOfEqualString(testSet);
    if (index < 0)
        return std::nullopt;
    return sets.getStringAtIndex(index);
}

CourseActivityRunner::StoryPick CourseActivityRunner::pickStory(const std::string& setName, const std::string& part)
{
    StoryPick pick;
    const TestFilesList stories(setName);
    if (stories.count() == 0)
        return pick;
    const int story = chooseStory(stories, setName, part);
    if (story < 0) {
        pick.kind = StoryPick::Kind::NoneLeft;
        return pick;
    }
    pick.kind = StoryPick::Kind::Picked;
    pick.text = stories.getFileCount(story, pick.storyName, false, false, true);
    if (pick.text && pick.text->empty())
        pick.text.reset();
    return pick;
}

ActivityResult CourseActivityRunner::doDetermineBRS(const DETERMINE_BRS_Activity& activity)
{
    const std::optional<std::string> setName = findTestSet(field(activity.testSet));
    if (!setName)
        return ActivityResult::NotRun;
    const std::string part = field(activity.storyPart);
    LumAdmin& admin = LumAdmin::instance();
    if (admin.isValidFromPartial(part, *setName)) {
        CourseAlerts::tellText(platform::StringTables::instance().text(DisplayKeys::kTable, DisplayKeys::kBRSIsSet));
        return ActivityResult::Done;
    }
    const StoryPick pick = pickStory(*setName, part);
    if (pick.kind != StoryPick::Kind::Picked)
        return ActivityResult::NotRun;
    // A story that cannot be read counts as a cancelled test.
    const bool canceled = !pick.text || mPanels.runSelfPacedTest(*pick.text, *setName, pick.storyName);
    if (!canceled && admin.lastScoreValid())
        return ActivityResult::Done;
    if (admin.getCurrentBRS() != 0)
        return ask(ErrorKeys::kDoesNotMeetRequirementsRetake) ? ActivityResult::Done : ActivityResult::NotRun;
    tell(ErrorKeys::kDoesNotMeetRequirements);
    return ActivityResult::NotRun;
}

ActivityResult CourseActivityRunner::doSelfPaced(const SELF_PACED_TEST_Activity& activity)
{
    const std::optional<std::string> setName = findTestSet(field(activity.testSet));
    if (!setName)
        return ActivityResult::Canceled;
    const StoryPick pick = pickStory(*setName, field(activity.storyPart));
    if (pick.kind != StoryPick::Kind::Picked)
        return ActivityResult::OutOfTests;
    if (!pick.text)
        return ActivityResult::Canceled;
    return mPanels.runSelfPacedTest(*pick.text, *setName, pick.storyName) ? ActivityResult::Canceled
                                                                          : ActivityResult::Done;
}

ActivityOutcome CourseActivityRunner::doWarmupDrill(const WARM_UP_DRILL_Activity& activity)
{
    const std::optional<DrillEntry> found = drillOfSet(kWarmupSet, std::string(activityField(activity.drillName)));
    if (!found)
        return {ActivityResult::NotRun};
    const DrillEntry& drill = *found;
    CourseDrillSeams seams(mPanels);
    DrillRunner runner(seams);
    if (!runner.isImageListDrill(drill) && LumAdmin::instance().getCurrentBRS() == 0)
        return needsBaseSpeed();
    (void)runner.performWarmupDrill(drill, kWarmupSet);
    // An Abort or a missing text keeps what the session before came to.
    const std::vector<bool>& canceled = seams.canceledSessions();
    return {canceled.empty() || canceled.back() ? ActivityResult::Canceled : ActivityResult::Done};
}

ActivityOutcome CourseActivityRunner::doNormalDrill(const NORMAL_DRILL_Activity& activity)
{
    const std::int32_t brs = LumAdmin::instance().getCurrentBRS();
    if (brs == 0)
        return needsBaseSpeed();
    const std::string setName = field(activity.drillSet);
    const std::string name(activityField(activity.drillName));
    const DrillSessionSets sets;
    const int setIndex = sets.indexOfEqualString(setName);
    if (setIndex < 0) {
        tellDrillNotFound(platform::macRomanToUtf8(name), setName);
        return {ActivityResult::NotRun};
    }
    const std::string listedSet = sets.getStringAtIndex(setIndex);
    const std::optional<DrillEntry> found = drillOfSet(listedSet, name);
    if (!found)
        return {ActivityResult::NotRun};
    const DrillEntry& drill = *found;
    if (drill.sessions.empty())
        return {ActivityResult::Canceled};
    CourseDrillSeams seams(mPanels);
    DrillRunner runner(seams);
    switch (runner.performDrill(drill, listedSet, false, brs)) {
    case DrillRunner::Outcome::Finished: {
        const std::vector<bool>& canceled = seams.canceledSessions();
        const bool oneEnded = std::find(canceled.begin(), canceled.end(), false) != canceled.end();
        return {oneEnded ? ActivityResult::Done : ActivityResult::Canceled};
    }
    case DrillRunner::Outcome::NeedsGoal:
        return {ActivityResult::NotRun};
    default:
        return {ActivityResult::Canceled}; // Abort, a missing text, a speed or options refused
    }
}

ActivityResult CourseActivityRunner::doGame(int game, const GameActivity& activity)
{
    const std::string textFile(activityField(activity.textFile));
    return mPanels.playGame(game, textFile, clampGameLevel(activity.level), activity.color) ? ActivityResult::Done
                                                                                            : ActivityResult::Canceled;
}
