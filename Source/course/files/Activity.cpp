/*
 * Answers questions about a course entry by its type number: its keyword, its game, its title and
 * its description. An entry carries a sub-record for every type, so each method must pick the one
 * that type names. The texts ask gameActivity first, which covers the five games, and switch over
 * the six remaining types.
 */
#include "course/files/Activity.h"

namespace {

// Indexed by ActivityType, so the order must follow the enum; a missing entry would compile and
// leave a null pointer at the end.
constexpr const char* kKeywords[kActivityTypeCount] = {
    "READING_TIPS",
    "DETERMINE_BRS",
    "SELF_PACED_TEST",
    "FORCE_SPEED_TEST",
    "WARM_UP_DRILL",
    "NORMAL_DRILL",
    "GAME1",
    "GAME2",
    "GAME3",
    "GAME4",
    "GAME5",
};

} // namespace

const char* activityKeyword(std::int32_t type)
{
    // The type is a plain integer and may lie outside the enum, hence both bounds: 0 to 10 have a
    // keyword.
    return type >= 0 && type < kActivityTypeCount ? kKeywords[type] : nullptr;
}

const GameActivity* Activity::gameActivity() const
{
    // The games share one struct type, so one pointer serves them all. It points into this entry
    // and is good only while the entry lives.
    switch (type) {
    case GAME1:
        return &game1;
    case GAME2:
        return &game2;
    case GAME3:
        return &game3;
    case GAME4:
        return &game4;
    case GAME5:
        return &game5;
    default:
        return nullptr;
    }
}

int Activity::gameNumber() const
{
    // Relies on the game values being consecutive: GAME3 is 8, and 8 - 6 + 1 gives 3.
    return gameActivity() ? type - GAME1 + 1 : 0;
}

platform::MacRomanText Activity::title() const
{
    if (const GameActivity* game = gameActivity())
        return activityField(game->title);
    switch (type) {
    case READING_TIPS:
        return activityField(readingTips.title);
    case DETERMINE_BRS:
        return activityField(determineBRS.title);
    case SELF_PACED_TEST:
        return activityField(selfPacedTest.title);
    case FORCE_SPEED_TEST:
        return activityField(forceSpeedTest.title);
    case WARM_UP_DRILL:
        return activityField(warmUpDrill.title);
    case NORMAL_DRILL:
        return activityField(normalDrill.title);
    default:
        return {};
    }
}

platform::MacRomanText Activity::description() const
{
    if (const GameActivity* game = gameActivity())
        return activityField(game->description);
    switch (type) {
    case READING_TIPS:
        return activityField(readingTips.description);
    case DETERMINE_BRS:
        return activityField(determineBRS.description);
    case SELF_PACED_TEST:
        return activityField(selfPacedTest.description);
    case FORCE_SPEED_TEST:
        return activityField(forceSpeedTest.description);
    case WARM_UP_DRILL:
        return activityField(warmUpDrill.description);
    case NORMAL_DRILL:
        return activityField(normalDrill.description);
    default:
        return {};
    }
}
