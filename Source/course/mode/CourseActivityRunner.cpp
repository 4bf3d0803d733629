/*
 * Runs one course activity and turns the way it ended into a result for the course. runActivity
 * picks the method by type; each finds its text, story or drill, reports some failures to the
 * user, and hands the showing to mPanels. Both test activities go through findTestSet and
 * pickStory, which chooses by the user's stored scores. Both drills go through drillOfSet and a
 * DrillRunner whose seams wrap the same panels and note which sessions were cancelled. Drills
 * answer a full ActivityOutcome because they can send the course to the base-speed test; the
 * others give a bare result, which leaves Then at Nothing.
 */
#include "course/mode/CourseActivityRunner.h"

#include "core/messages/DisplayKeys.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/records/ScoreRec.h"
#include "core/settings/CurrentPrefs.h"
#include "core/settings/PrefKeys.h"
#include "core/users/LumAdmin.h"
#include "core/users/ScoresList.h"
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
#include <cstdlib>
#include <vector>

namespace {

using CourseAlerts::ask;
using CourseAlerts::tell;

/// A text field of the course file (Mac Roman) as the program's UTF-8.
template<std::size_t N> std::string field(const MacRomanField<N>& value)
{
    return platform::macRomanToUtf8(value.text());
}

void tellDrillNotFound(const std::string& drill, const std::string& set)
{
    CourseAlerts::tellText(formatWithStrings(LumAlert::errorText(ErrorKeys::kCourseDrillNotFound), {drill, set}));
}

/// The drill of exactly that Mac Roman name in the set; nothing when there is none (the user
/// is told: by the store when the set did not load, else here).
std::optional<DrillEntry> drillOfSet(const std::string& setName, const platform::MacRomanText& name)
{
    const DrillSessionFilesList set(setName);
    // The entry is copied out because set, which it was found in, ends with this function.
    if (const DrillEntry* found = set.drillByName(name))
        return *found;
    if (set.loadStatus() == DrillSessionFilesList::LoadStatus::Loaded)
        tellDrillNotFound(platform::macRomanToUtf8(name), setName);
    return std::nullopt;
}

/// The first whole number of a name, the level of "Level 03 - Tea in Boston"; nothing when
/// the name holds no digit.
std::optional<long> levelOf(const std::string& name)
{
    const std::size_t digit = name.find_first_of("0123456789");
    if (digit == std::string::npos)
        return std::nullopt;
    long level = 0;
    // Leading zeros drop out, so "03" gives 3. The limit stops a long run of digits after seven,
    // so 12345678 gives 1234567 and neither the level nor a difference of two levels can overflow.
    for (std::size_t i = digit; i < name.size() && name[i] >= '0' && name[i] <= '9' && level < 1000000; ++i)
        level = level * 10 + (name[i] - '0');
    return level;
}

/// For each story of the list, the position of the user's latest result of it in the set
/// (results are kept oldest first); -1 for a story not taken.
std::vector<std::int32_t> latestResults(const LumCat& stories, const std::string& setName)
{
    std::vector<std::int32_t> latest(static_cast<std::size_t>(std::max(stories.count(), 0)), -1);
    const LumAdmin& admin = LumAdmin::instance();
    // With no valid user every story counts as not taken.
    if (!admin.validUser())
        return latest;
    const std::vector<ScoreRec> scores = ScoresList(admin.userName()).scores();
    // The set and story names go through the same fieldForm before they are compared with the
    // fields of a score record.
    const platform::MacRomanText set = ScoreRec::fieldForm(setName);
    for (int i = 0; i < stories.count(); ++i) {
        const platform::MacRomanText story = ScoreRec::fieldForm(stories.getStringAtIndex(i));
        // There is no break on a match: later results overwrite earlier ones, so a story found at
        // positions 2 and 7 ends with 7.
        for (std::size_t r = 0; r < scores.size(); ++r)
            if (story == scores[r].name.text() && set == scores[r].setName.text())
                latest[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(r);
    }
    return latest;
}

// Shared by both drills for a base reading speed of 0. Nothing has been run when this is answered.
ActivityOutcome needsBaseSpeed()
{
    tell(ErrorKeys::kSetBRSFirst);
    return {ActivityResult::NotRun, ActivityOutcome::Then::GoToBaseSpeedTest};
}

} // namespace

// The panels are held by reference and must outlive the runner.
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
        // The games share one branch, told apart by number. A type with no case above and no game
        // data comes back as Canceled.
        if (const GameActivity* game = activity.gameActivity())
            return {doGame(activity.gameNumber(), *game)};
        return {ActivityResult::Canceled};
    }
}

ActivityResult CourseActivityRunner::doReadingTips(const READING_TIPS_Activity& activity)
{
    // The activity gives only the file name. Theme and set come from the preferences, so these
    // must already name the course being run.
    const CurrentPrefs& prefs = CurrentPrefs::instance();
    const CourseFolders::FileText tips = CourseFolders::readReadingTips(prefs.stringValue(PrefKeys::kLastCourseTheme),
        prefs.stringValue(PrefKeys::kLastCourseSet), field(activity.tipsFile));
    if (tips.status == CourseFolders::ReadStatus::NoFile) {
        CourseAlerts::tellText(formatWithStrings(LumAlert::errorText(ErrorKeys::kCourseTipsMissing),
            {field(activity.tipsFile),
                "Courses/" + prefs.stringValue(PrefKeys::kLastCourseTheme) + "/"
                    + prefs.stringValue(PrefKeys::kLastCourseSet)}));
        return ActivityResult::Canceled;
    }
    if (tips.status == CourseFolders::ReadStatus::Unreadable) {
        tell(ErrorKeys::kCourseFileError);
        return ActivityResult::Canceled;
    }
    // The bytes of the file are passed on as Mac Roman, without a conversion to UTF-8.
    mPanels.showReadingTips(platform::MacRomanText(tips.bytes));
    return ActivityResult::Done;
}

// Chooses in three steps: the first story not taken whose name holds part, then the untaken story
// nearest in level, then the one taken longest ago. The index is -1 only when the list has no
// stories, and Why tells pickStory which message to show.
CourseActivityRunner::StoryChoice CourseActivityRunner::chooseStory(
    const LumCat& stories, const std::string& setName, const std::string& part)
{
    using Why = StoryChoice::Why;
    const std::vector<std::int32_t> latest = latestResults(stories, setName);
    const auto name = [&stories](int i) -> const std::string& { return stories.getStringAtIndex(i); };
    const auto hasPart = [&](int i) { return name(i).find(part) != std::string::npos; };
    // Position 0 is a real result, the oldest one, so only -1 means not taken.
    const auto taken = [&latest](int i) { return latest[static_cast<std::size_t>(i)] >= 0; };
    const int count = stories.count();

    // List order decides among several matches. An empty part is found in every name, so it gives
    // the first untaken story.
    for (int i = 0; i < count; ++i)
        if (hasPart(i) && !taken(i))
            return {i, Why::Part};

    // Nearest in level; a story without a level comes after every story with one.
    const std::optional<long> wanted = levelOf(part);
    int best = -1;
    bool bestHasLevel = false;
    long bestDistance = 0;
    long bestLevel = 0;
    for (int i = 0; i < count; ++i) {
        if (taken(i))
            continue;
        // When part holds no number, no story is given a level, and the first untaken one in the
        // list is used.
        const std::optional<long> level = wanted ? levelOf(name(i)) : std::nullopt;
        // A story without a level only holds the place while nothing better is known; the first
        // story with a level replaces it, because bestHasLevel is still false.
        if (!level) {
            if (best < 0)
                best = i;
            continue;
        }
        const long distance = std::labs(*level - *wanted);
        // On equal distance the lower level wins: with level 5 wanted and 3 and 7 left, both are 2
        // away and 3 is chosen, whatever their order in the list.
        if (!bestHasLevel || distance < bestDistance || (distance == bestDistance && *level < bestLevel)) {
            best = i;
            bestHasLevel = true;
            bestDistance = distance;
            bestLevel = *level;
        }
    }
    if (best >= 0)
        return {best, Why::NearestLevel};

    // Every story is taken: the one of the part (of the set, when none holds the part) whose
    // latest result is the oldest.
    bool anyPart = false;
    // Without this check, a part that no name holds would leave the last step with nothing to
    // choose from.
    for (int i = 0; i < count && !anyPart; ++i)
        anyPart = hasPart(i);
    // best is still -1 here, so the first story allowed starts the comparison. Lower positions are
    // older: latest results at 4, 9 and 2 choose the third story.
    for (int i = 0; i < count; ++i) {
        if (anyPart && !hasPart(i))
            continue;
        if (best < 0 || latest[static_cast<std::size_t>(i)] < latest[static_cast<std::size_t>(best)])
            best = i;
    }
    return {best, Why::TakenLongestAgo};
}

std::optional<std::string> CourseActivityRunner::findTestSet(const std::string& testSet)
{
    const TestSets sets;
    const int index = sets.indexOfEqualString(testSet);
    if (index < 0)
        return std::nullopt;
    // Answers the name as the list of sets holds it; the callers use that one, not the course
    // file's, from here on.
    return sets.getStringAtIndex(index);
}

CourseActivityRunner::StoryPick CourseActivityRunner::pickStory(const std::string& setName, const std::string& part)
{
    StoryPick pick;
    const TestFilesList stories(setName);
    const StoryChoice choice = chooseStory(stories, setName, part);
    // Happens only for a set without stories. Callers must check kind before they look at text.
    if (choice.index < 0)
        return pick;
    // Set before the text is read, so that callers can tell a story that could not be read
    // (Picked, no text) from a set with no story at all.
    pick.kind = StoryPick::Kind::Picked;
    pick.text = stories.getFileCount(choice.index, pick.storyName, false, false, true);
    // An empty text is treated like an unreadable one, which leaves callers a single test.
    if (pick.text && pick.text->empty())
        pick.text.reset();
    // A story other than a new one of the part is named before it runs.
    const std::string& listed = stories.getStringAtIndex(choice.index);
    if (choice.why == StoryChoice::Why::NearestLevel)
        CourseAlerts::tellText(
            formatWithStrings(LumAlert::errorText(ErrorKeys::kCourseStoryOtherLevel), {part, setName, listed}));
    else if (choice.why == StoryChoice::Why::TakenLongestAgo)
        CourseAlerts::tellText(
            formatWithStrings(LumAlert::errorText(ErrorKeys::kCourseStoryRetaken), {setName, listed}));
    return pick;
}

ActivityResult CourseActivityRunner::doDetermineBRS(const DETERMINE_BRS_Activity& activity)
{
    const std::optional<std::string> setName = findTestSet(field(activity.testSet));
    if (!setName)
        return ActivityResult::NotRun;
    const std::string part = field(activity.storyPart);
    LumAdmin& admin = LumAdmin::instance();
    // When the user already has a valid result for this part and set, the activity is done without
    // running a test.
    if (admin.isValidFromPartial(part, *setName)) {
        CourseAlerts::tellText(platform::StringTables::instance().text(DisplayKeys::kTable, DisplayKeys::kBRSIsSet));
        return ActivityResult::Done;
    }
    const StoryPick pick = pickStory(*setName, part);
    if (pick.kind != StoryPick::Kind::Picked)
        return ActivityResult::NotRun;
    // A story that cannot be read counts as a cancelled test.
    const bool canceled = !pick.text || mPanels.runSelfPacedTest(*pick.text, *setName, pick.storyName);
    // The score is asked for only after a test that ran to its end.
    if (!canceled && admin.lastScoreValid())
        return ActivityResult::Done;
    // Reached after a cancelled test as well as after a score that is not valid. A user who
    // already has a base reading speed may choose to go on, which counts as Done; without one the
    // activity stays NotRun.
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
    // chooseStory falls back to other levels and then to stories already taken, so this is met
    // only when the set has no stories.
    if (pick.kind != StoryPick::Kind::Picked)
        return ActivityResult::OutOfTests;
    if (!pick.text)
        return ActivityResult::Canceled;
    // The panel answers true for a cancelled test, hence the order of the two results.
    return mPanels.runSelfPacedTest(*pick.text, *setName, pick.storyName) ? ActivityResult::Canceled
                                                                          : ActivityResult::Done;
}

ActivityOutcome CourseActivityRunner::doWarmupDrill(const WARM_UP_DRILL_Activity& activity)
{
    const std::optional<DrillEntry> found = drillOfSet(kWarmupSet, activityField(activity.drillName));
    if (!found)
        return {ActivityResult::NotRun};
    const DrillEntry& drill = *found;
    CourseDrillSeams seams(mPanels);
    DrillRunner runner(seams);
    // An image-list drill may run without a base reading speed; any other warm-up drill needs one
    // first.
    if (!runner.isImageListDrill(drill) && LumAdmin::instance().getCurrentBRS() == 0)
        return needsBaseSpeed();
    (void)runner.performWarmupDrill(drill, kWarmupSet);
    // An Abort or a missing text keeps what the session before came to.
    const std::vector<bool>& canceled = seams.canceledSessions();
    // The last entry decides: false then true is Canceled, true then false is Done, and no entry
    // at all is Canceled. A normal drill is judged differently, see doNormalDrill.
    return {canceled.empty() || canceled.back() ? ActivityResult::Canceled : ActivityResult::Done};
}

ActivityOutcome CourseActivityRunner::doNormalDrill(const NORMAL_DRILL_Activity& activity)
{
    // Read once, so that the value checked here is the one performDrill gets. There is no
    // exception for image-list drills, and the check comes before the set and drill are looked up.
    const std::int32_t brs = LumAdmin::instance().getCurrentBRS();
    if (brs == 0)
        return needsBaseSpeed();
    const std::string setName = field(activity.drillSet);
    const platform::MacRomanText name = activityField(activity.drillName);
    const DrillSessionSets sets;
    const int setIndex = sets.indexOfEqualString(setName);
    // An unknown set is reported here, since drillOfSet is never reached for it; a drill missing
    // from a known set is reported there.
    if (setIndex < 0) {
        tellDrillNotFound(platform::macRomanToUtf8(name), setName);
        return {ActivityResult::NotRun};
    }
    const std::string listedSet = sets.getStringAtIndex(setIndex);
    const std::optional<DrillEntry> found = drillOfSet(listedSet, name);
    if (!found)
        return {ActivityResult::NotRun};
    const DrillEntry& drill = *found;
    // A drill without sessions ends here, before a runner is made for it.
    if (drill.sessions.empty())
        return {ActivityResult::Canceled};
    CourseDrillSeams seams(mPanels);
    DrillRunner runner(seams);
    switch (runner.performDrill(drill, listedSet, false, brs)) {
    case DrillRunner::Outcome::Finished: {
        // One session run to its end is enough, wherever it stands: true, false, true gives Done,
        // while all true or an empty list gives Canceled.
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

// playGame answers true for a win, unlike the test panel, where true means cancelled. A lost game
// and one that could not be readied both come back as Canceled. The level is clamped before it is
// passed on; the colours go through as they are.
ActivityResult CourseActivityRunner::doGame(int game, const GameActivity& activity)
{
    return mPanels.playGame(game, activityField(activity.textFile), clampGameLevel(activity.level), activity.color)
        ? ActivityResult::Done
        : ActivityResult::Canceled;
}
