#pragma once

#include "training/drillrun/DrillRunSeams.h"
#include "training/drills/DrillEntry.h"
#include "training/speed/TextPace.h"

#include <initializer_list>
#include <string>

/// The drill runner: the sessions of one drill one after another, each with its pre-session
/// dialog (Abort ends the drill), its text (a drill text, the clipboard read afresh, or an
/// image list), the preset options with the session's speed and unit, and the paced runner.
/// A session that cannot run tells the user why and ends the drill.
/// A speed no run can pace, and a goal-based speed without a goal, are refused before the
/// runner starts.
class DrillRunner final {
public:
    /// How a drill ended.
    enum class Outcome {
        Finished, // every session ran (some may have been cancelled in the runner)
        Aborted, // Abort in a pre-session dialog
        NoText, // a drill text missing, empty or named as no file can be, or an empty clipboard
        NeedsGoal, // a session needs a goal that is not set: refused before the first session
        NeedsBrs, // no base reading speed
        BadSpeed, // a speed no run can pace was refused
        NoOptions, // the preset options are not chosen or could not be read
        Empty, // the drill has no session
    };

    explicit DrillRunner(DrillRunSeams& seams);

    /// The session loop of every drill but the warm-up, at base reading speed brs.
    Outcome performDrill(const DrillEntry& drill, const std::string& setName, bool useClipboard, std::int32_t brs);
    /// A warm-up drill: an image-list drill runs its pictures without a base reading speed and
    /// without pre-session dialogs; a text drill needs a base reading speed (the question of
    /// key "TestNotTaken") and, for goal-based sessions, a goal.
    Outcome performWarmupDrill(const DrillEntry& drill, const std::string& setName);

    /// "Drill Text Set: %s, Drill Text: %s".
    static std::string storyLine(const DrillSessionRec& session);
    /// True when the drill's first session's text is an image list.
    bool isImageListDrill(const DrillEntry& drill);

private:
    /// The goal check before the first session; false (the user told) when the drill is refused.
    bool goalCheck(const DrillEntry& drill);
    /// False (the user told) when a name that becomes a path is empty or refused by the name
    /// check; noneKey is the message of an empty one.
    bool checkNames(std::size_t index, std::initializer_list<std::string> names, const char* noneKey);
    /// Applies the speed to the record, a speed in characters over the text to be run; false
    /// (the user told) when it is refused.
    bool applySpeed(OptRec& rec, const DrillSessionRec& session, bool manual, std::int32_t brs, const TextPace& pace);
    Outcome runTextSession(
        const DrillEntry& drill, std::size_t index, const std::string& setName, bool useClipboard, std::int32_t brs);

    DrillRunSeams& mSeams;
};
