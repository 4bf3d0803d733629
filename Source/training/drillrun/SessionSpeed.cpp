/*
 * Works out the speed a drill session runs at and the words that describe it. suggested applies
 * the session's speed rule, paced turns the result into a speed with a unit, and text joins the
 * wording of speedText and suffix. The pace comes from the caller, who can get it for the
 * session's own text from textPace. Nothing is kept between calls.
 */
#include "training/drillrun/SessionSpeed.h"

#include "training/drills/DrillSpeedType.h"
#include "training/drilltexts/DrillFiles.h"
#include "training/speed/SpeedArithmetic.h"

#include <algorithm>
#include <optional>

namespace {

using SpeedArithmetic::truncated;

// Must be constexpr, because the results serve as case labels against the session's stored number.
constexpr std::uint32_t type(DrillSpeedType t)
{
    return static_cast<std::uint32_t>(t);
}

} // namespace

std::int64_t SessionSpeed::suggested(const DrillSessionRec& session, std::int32_t brs, std::int32_t goal)
{
    switch (session.speedType) {
    case type(DrillSpeedType::PercentBetween):
        // Worked out in 64 bits, since the difference times the percent could overflow 32. The
        // division comes last and drops the fraction: BRS 200, goal 301 and 50 percent give 200 +
        // 5050 / 100 = 250.
        return std::int64_t {brs} + (std::int64_t {goal} - brs) * session.percentBetween / 100;
    case type(DrillSpeedType::RelativeToGoal):
        return truncated(static_cast<double>(goal) * session.goalFactor);
    case type(DrillSpeedType::RelativeToBase):
        return truncated(session.brsFactor * static_cast<double>(brs));
    default:
        return session.explicitSpeed;
    }
}

bool SessionSpeed::relative(std::uint32_t speedType)
{
    // Built on needsGoal, so a goal-based type added there counts as relative here too.
    return speedType == type(DrillSpeedType::RelativeToBase) || needsGoal(speedType);
}

bool SessionSpeed::needsGoal(std::uint32_t speedType)
{
    return speedType == type(DrillSpeedType::RelativeToGoal) || speedType == type(DrillSpeedType::PercentBetween);
}

SessionSpeed::Paced SessionSpeed::paced(
    const DrillSessionRec& session, std::int32_t brs, std::int32_t goal, const TextPace& pace)
{
    const std::int64_t speed = suggested(session, brs, goal);
    // An explicit speed is not converted; only its stored unit is brought into 0 to 2, so a 7
    // counts as 2.
    if (!relative(session.speedType))
        return {speed, std::clamp<std::int32_t>(session.unit, 0, 2)};
    // A factor of the user's speed in words: in characters over the session's own text.
    if (session.forceToChar != 0)
        return {pace.charactersPerMinute(speed), 2};
    return {speed, 0};
}

std::string SessionSpeed::suffix(std::uint32_t speedType)
{
    switch (speedType) {
    case type(DrillSpeedType::PercentBetween):
        return " (speed between your BRS and Goal Speed)";
    case type(DrillSpeedType::RelativeToGoal):
        return " (speed relative to your Goal Speed)";
    case type(DrillSpeedType::RelativeToBase):
        return " (speed relative to your personal Base Reading Speed)";
    default:
        return " (explicit speed)";
    }
}

std::string SessionSpeed::speedText(const Paced& speed, const TextPace& pace)
{
    // The run paces characters; what that comes to in words depends on the text.
    const std::string wpm = std::to_string(pace.wordsPerMinute(speed.speed, speed.unit)) + " WPM" + pace.assumption();
    // Units 1 and 2 put the words-per-minute figure in brackets. Any other unit prints the speed
    // itself, without the pace's assumption.
    switch (speed.unit) {
    case 2:
        return std::to_string(speed.speed) + " CPM (" + wpm + ")";
    case 1:
        return std::to_string(speed.speed) + " CPS (" + wpm + ")";
    default:
        return std::to_string(speed.speed) + " WPM";
    }
}

std::string SessionSpeed::text(
    const DrillSessionRec& session, std::int32_t brs, std::int32_t goal, const TextPace& pace)
{
    return speedText(paced(session, brs, goal, pace), pace) + suffix(session.speedType);
}

TextPace SessionSpeed::textPace(const DrillSessionRec& session)
{
    const std::optional<std::string> text
        = DrillFiles::drillTextIfPresent(sessionName(session.textSet), sessionName(session.textName));
    return text ? TextPace::of(*text) : TextPace();
}
