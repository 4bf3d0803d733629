#pragma once

#include "training/drills/DrillSessionRec.h"
#include "training/speed/TextPace.h"

#include <cstdint>
#include <string>

/// The suggested speed of a drill session from the user's base reading speed (BRS) and goal
/// speed, all in words per minute, and the speed and unit a session is paced at. One rule for
/// every runner (warm-up, drills, programs, course), so the speed shown is the speed run.
class SessionSpeed final {
public:
    /// A speed and its unit (0 WPM, 1 CPS, 2 CPM); wider than 32 bits so that a large factor
    /// shows as the number it comes to and is refused rather than wrapping round.
    struct Paced {
        std::int64_t speed = 0;
        std::int32_t unit = 0;
        bool operator==(const Paced&) const = default;
    };

    /// The four rules, tested in this order: type 3 BRS + (goal − BRS) × percent / 100 in whole
    /// numbers; type 2 trunc(goal × goalFactor); any type but 0 the explicit speed; type 0
    /// trunc(brsFactor × BRS).
    static std::int64_t suggested(const DrillSessionRec& session, std::int32_t brs, std::int32_t goal);
    /// Explicit sessions (type 1 and undefined types) run in their own unit; relative ones
    /// (types 0, 2, 3) in words per minute, or when forced to characters in the characters per
    /// minute that many words of the pace's text hold (five a word while no text is known).
    static Paced paced(const DrillSessionRec& session, std::int32_t brs, std::int32_t goal, const TextPace& pace);
    /// True for the relative types 0, 2 and 3.
    static bool relative(std::uint32_t speedType);
    /// True for the types that need a goal speed: 2 and 3.
    static bool needsGoal(std::uint32_t speedType);
    /// What a speed rule is: " (speed between your BRS and Goal Speed)" and so on.
    static std::string suffix(std::uint32_t speedType);
    /// "%d CPM (%d WPM)", "%d CPS (%d WPM)" or "%d WPM" for a speed in its unit, a speed in
    /// characters in words per minute over the pace's text (or with its assumption).
    static std::string speedText(const Paced& speed, const TextPace& pace);
    /// The paced speed with its unit and the rule's suffix: what the pre-session dialog and the
    /// detail sheet show.
    static std::string text(const DrillSessionRec& session, std::int32_t brs, std::int32_t goal, const TextPace& pace);
    /// The words and letters of the session's drill text, read ahead of its run; none known when
    /// the text is missing (the run reports that).
    static TextPace textPace(const DrillSessionRec& session);
};
