#pragma once

#include "course/files/Activity.h"
#include "course/mode/CourseActivities.h"
#include "platform/text/MacRomanText.h"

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
    /// has no such file ("CourseTipsMissing", naming it) or it cannot be read ("CourseFileError").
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

    /// The story a test activity takes, and why that one.
    struct StoryChoice {
        enum class Why {
            Part, // the first untaken story whose name contains the part
            NearestLevel, // none of the part is left: the untaken story nearest in level
            TakenLongestAgo, // every story is taken: the one of the part taken longest ago
        };
        int index = -1; // -1 when the list is empty
        Why why = Why::Part;
    };
    /// Which story of the list a test activity takes, so that a set with stories always gives
    /// one: the first whose name contains part (letter case counts) and that the user has not
    /// taken in the set; else the untaken story whose level (the first number of its name)
    /// is nearest the part's, the lower level on a tie, then list order (the first untaken
    /// story when levels cannot be compared); else, all being taken, the story containing
    /// part (any story when none does) whose latest result is the oldest.
    static StoryChoice chooseStory(const LumCat& stories, const std::string& setName, const std::string& part);

private:
    /// The story an activity leads to in a test set, and its text.
    struct StoryPick {
        enum class Kind { NoStories, Picked } kind = Kind::NoStories;
        std::string storyName;
        std::optional<platform::MacRomanText> text; // nothing when the story could not be read
    };
    /// The listed name of the test set, matched ignoring case; nothing when there is none.
    static std::optional<std::string> findTestSet(const std::string& testSet);
    static StoryPick pickStory(const std::string& setName, const std::string& part);

    CourseActivityPanels& mPanels;
};
