#pragma once

#include "core/records/MacRomanField.h"
#include "platform/text/MacRomanText.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// One activity of a course as its course file describes it. Texts are Mac Roman fields; a
// field of n bytes holds at most n - 1 characters.

/// What an activity is: the place of its keyword in the course file's test order.
enum ActivityType : std::int32_t {
    READING_TIPS = 0,
    DETERMINE_BRS = 1,
    SELF_PACED_TEST = 2,
    FORCE_SPEED_TEST = 3,
    WARM_UP_DRILL = 4,
    NORMAL_DRILL = 5,
    GAME1 = 6, // Eye-Span
    GAME2 = 7, // Eye-Span Comprehension
    GAME3 = 8, // Tachistoscope Flash and Recall
    GAME4 = 9, // Flash Card
    GAME5 = 10, // Search/Scan
};
inline constexpr int kActivityTypeCount = 11;

inline constexpr std::size_t kActivityTitleSize = 81;
inline constexpr std::size_t kActivityDescriptionSize = 401;
inline constexpr std::size_t kActivityNameSize = 81; // sets, stories, drills, texts
inline constexpr std::size_t kTipsFileNameSize = 33;

/// `FORCE_SPEED_TEST_Activity::speedMode` for "RELATIVE_SPEED"; any other mode reads as 1.
inline constexpr std::uint32_t kRelativeSpeedMode = 0;
/// `GameActivity::color`: dark text on white ("BLACK_ON_WHITE"), or light text on black.
inline constexpr std::int32_t kBlackOnWhite = 1;
inline constexpr std::int32_t kWhiteOnBlack = 2;

struct READING_TIPS_Activity {
    MacRomanField<kActivityTitleSize> title;
    MacRomanField<kActivityDescriptionSize> description;
    MacRomanField<kTipsFileNameSize> tipsFile; // a file in the course's set folder
};

struct DETERMINE_BRS_Activity {
    MacRomanField<kActivityTitleSize> title;
    MacRomanField<kActivityDescriptionSize> description;
    MacRomanField<kActivityNameSize> testSet; // a comprehension test set
    MacRomanField<kActivityNameSize> storyPart; // text the chosen story's name must contain
};

struct SELF_PACED_TEST_Activity {
    MacRomanField<kActivityTitleSize> title;
    MacRomanField<kActivityDescriptionSize> description;
    MacRomanField<kActivityNameSize> testSet;
    MacRomanField<kActivityNameSize> storyPart;
};

/// Read and kept, though course mode does not run it.
struct FORCE_SPEED_TEST_Activity {
    MacRomanField<kActivityTitleSize> title;
    MacRomanField<kActivityDescriptionSize> description;
    MacRomanField<kActivityNameSize> text1;
    MacRomanField<kActivityNameSize> text2;
    MacRomanField<kActivityNameSize> text3;
    MacRomanField<kActivityNameSize> text4;
    std::uint32_t speedMode = 0; // kRelativeSpeedMode or 1
    float factor = 0;
    char flag = 0; // 1 for "TRUE"
    std::int32_t number1 = 0;
    std::int32_t unit = 0; // 0 WPM, 1 CPS, 2 any other
    std::int32_t number2 = 0;
};

struct WARM_UP_DRILL_Activity {
    MacRomanField<kActivityTitleSize> title;
    MacRomanField<kActivityDescriptionSize> description;
    MacRomanField<kActivityNameSize> drillName; // a drill of the drill set "# Warm-up"
};

struct NORMAL_DRILL_Activity {
    MacRomanField<kActivityTitleSize> title;
    MacRomanField<kActivityDescriptionSize> description;
    MacRomanField<kActivityNameSize> drillSet;
    MacRomanField<kActivityNameSize> drillName;
};

/// The sub-record shared by the five games.
struct GameActivity {
    MacRomanField<kActivityTitleSize> title;
    MacRomanField<kActivityDescriptionSize> description;
    MacRomanField<kActivityNameSize> textFile; // a game text
    std::int32_t color = 0; // kBlackOnWhite or kWhiteOnBlack
    std::int16_t level = 0;
};
using GAME1_Activity = GameActivity;
using GAME2_Activity = GameActivity;
using GAME3_Activity = GameActivity;
using GAME4_Activity = GameActivity;
using GAME5_Activity = GameActivity;

/// One entry of a course. Every entry holds all eleven sub-records; only the one of its type
/// is filled by the parser.
struct Activity {
    std::int32_t type = READING_TIPS;
    READING_TIPS_Activity readingTips;
    DETERMINE_BRS_Activity determineBRS;
    SELF_PACED_TEST_Activity selfPacedTest;
    FORCE_SPEED_TEST_Activity forceSpeedTest;
    WARM_UP_DRILL_Activity warmUpDrill;
    NORMAL_DRILL_Activity normalDrill;
    GAME1_Activity game1;
    GAME2_Activity game2;
    GAME3_Activity game3;
    GAME4_Activity game4;
    GAME5_Activity game5;

    /// The title of the sub-record of the entry's type (Mac Roman); empty for a type beyond
    /// the last.
    platform::MacRomanText title() const;
    /// The description of the sub-record of the entry's type (Mac Roman); empty likewise.
    platform::MacRomanText description() const;
    /// The game's sub-record for the types GAME1 to GAME5; nullptr for any other type.
    const GameActivity* gameActivity() const;
    /// 1 to 5 for the types GAME1 to GAME5, 0 for any other type.
    int gameNumber() const;
};

/// The keyword that starts an activity of the type in a course file; nullptr for a type
/// beyond the last.
const char* activityKeyword(std::int32_t type);

/// A text field's Mac Roman characters, up to its terminator.
template<std::size_t N> platform::MacRomanText activityField(const MacRomanField<N>& field)
{
    return field.text();
}
