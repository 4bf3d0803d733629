#pragma once

#include "course/files/Activity.h"
#include "course/mode/CourseActivities.h"

#include <optional>
#include <string>

class CourseActivityPanels;
class LumCat;

/// The program's runners of course activities, one per type: which reading tips, story,
/// drill or game text an activity's names lead to (each name looked up in its listing
/// before it becomes a path), the checks before a run, and what each run comes to. The
/// dialogs and panels are run through CourseActivityPanels.
class CourseActivityRunner final : public CourseActivities {
public:
    /// The drill set every warm-up activity names its drill in.
    static constexpr const char* kWarmupSet = "# Warm-up";

    explicit CourseActivityRunner(CourseActivityPanels& panels);

    ActivityOutcome runActivity(const Activity& activity) override;

    /// The reading-tips file of the course's set: Done once shown; Canceled when the set
    /// has no such file (silently) or it cannot be read ("CourseFileError").
    ActivityResult doReadingTips(const READING_TIPS_Activity& activity);
    /// A story of the test set taken to set the base reading speed.
    ActivityResult doDetermineBRS(const DETERMINE_BRS_Activity& activity);
    /// A story of the test set taken as a self-paced test.
    ActivityResult doSelfPaced(const SELF_PACED_TEST_Activity& activity);
    /// A drill of "# Warm-up": Done when the last session that ran ended normally.
    ActivityOutcome doWarmupDrill(const WARM_UP_DRILL_Activity& activity);
    /// A drill of the activity's drill set: Done when a session ended normally and none was
    /// left unrun by Abort or a missing text.
    ActivityOutcome doNormalDrill(const NORMAL_DRILL_Activity& activity);
    /// Game 1 to 5 at the activity's level (brought into 1 to 11): Done when won.
    ActivityResult doGame(int game, const GameActivity& activity);

    /// The first story of the list whose name contains part (letter case counts) and that
    /// the user has not taken in the set; -1 when none.
    static int chooseStory(const LumCat& stories, const std::string& setName, const std::string& part);

private:
    /// The story an activity leads to in a test set, and its text.
    struct StoryPick {
        enum class Kind { NoStories, NoneLeft, Picked } kind = Kind::NoStories;
        std::string storyName;
        std::optional<std::string> text; // nothing when the story could not be read
    };
    /// The listed name of the test set, matched ignoring case; nothing when there is none.
    static std::optional<std::string> findTestSet(const std::string& testSet);
    static StoryPick pickStory(const std::string& setName, const std::string& part);

    CourseActivityPanels& mPanels;
};
