/*
 * Checks the built-in display presets, which are chosen by codes 4000 to 4031 and written into an
 * OptRec. The defaults are pinned byte for byte against an image of a new user's file, and the
 * presets are then described as differences from them in one table. Codes outside the range fall
 * back to the defaults, and the last test checks how a code leads to its name in the string
 * tables.
 */
#include "core/settings/StandardOptions.h"

#include "core/MacRomanFields.h"
#include "core/RecordHex.h"
#include "core/SettingsTestSupport.h"
#include "core/messages/DisplayKeys.h"
#include "platform/text/StringTables.h"

#include <gtest/gtest.h>

#include <cstring>

using lumtest::imageOf;
using lumtest::optRecText;
using lumtest::toHex;

namespace {

// The defaults as a new user's "options" file holds them.
std::string defaultsImage()
{
    // Numbers are stored low byte first: d0070000 is 0x07d0 = 2000 and 29020000 is 0x0229 = 553.
    // The field at 20 has only two bytes, and the next group starts at 24. Each colour takes 16
    // bytes, four components of four bytes each.
    return imageOf(kOptRecSize,
        {
            {0, "64000000 d0070000 fa000000 0b000000 3c000000 0000"}, // 100, 2000, 250, 11, 60 s, WPM
            {24, "ffffffff ffffffff 80020000 e0010000"}, // -1, -1, 640 x 480
            {40, "00000000 03000000"}, // 3 sentences
            {48, "90010000 08000000 90010000 90010000 90010000 90010000 90010000"},
            {84, "ffff0000 ffff0000 00000000 ffff0000"}, // yellow
            {100, "00000000 00000000 00000000 ffff0000"}, // black
            {116, "00800000 00800000 00000000 ffff0000"}, // olive
            {132, "ffff0000 ffff0000 00000000 ffff0000"}, // yellow
            {148, "29020000 00000000 30000000"}, // margin 553, plain, 48 points
            {160, "41 72 69 61 6c 4d 54 00"}, // "ArialMT"
            {416, "00000000 00000000 01000000"}, // one word, centred
        });
}

// Relies on a new OptRec starting at zero, because defaultWindowOptions leaves modeOptCombineRes
// as it finds it.
OptRec defaults()
{
    OptRec r;
    StandardOptions::defaultWindowOptions(r);
    return r;
}

// A component runs from 0 to 65535, so 32768 is about half. The fourth is at its full value in
// each colour here.
constexpr ColorRec kBlack {0, 0, 0, 65535};
constexpr ColorRec kWhite {65535, 65535, 65535, 65535};
constexpr ColorRec kYellow {65535, 65535, 0, 65535};
constexpr ColorRec kOlive {32768, 32768, 0, 65535};
constexpr ColorRec kGrey {32768, 32768, 32768, 65535};
constexpr ColorRec kLightGrey {57671, 57671, 57671, 65535};
constexpr ColorRec kBlue {0, 0, 65535, 65535};

struct Colours {
    // The order matters, as the sets below are filled by position; it is also the order of the
    // colours in the stored record.
    ColorRec font, background, highlightBackground, highlightFont;
};
constexpr Colours kDefaultColours {kYellow, kBlack, kOlive, kYellow};
constexpr Colours S1 {kGrey, kBlack, kBlack, kYellow};
constexpr Colours S2 {kLightGrey, kWhite, kWhite, kBlue};
constexpr Colours S3 {kLightGrey, kWhite, kYellow, kBlack};
constexpr Colours S4 {kLightGrey, kWhite, kWhite, kBlack};
constexpr Colours S5 {kBlack, kWhite, kOlive, kYellow};

// Filled by position from the table, so a field that is moved or added here has to be moved or
// added in each row too. Several neighbours are plain integers, and the compiler would not notice
// a swap.
struct Preset {
    int code;
    int mode, option, count;
    int speed, size, margin, width, height;
    bool bold;
    Colours colours;
    const char* font;
    bool fixed;
};

constexpr const char* A = "ArialMT";
constexpr const char* AB = "Arial-BoldMT";
constexpr const char* TB = "TimesNewRomanPS-BoldMT";
constexpr Colours D = kDefaultColours;

// code     mode opt n  speed size margin width height bold colours font fixed
const Preset kPresets[] = {
    {4000, 0, 0, 1, 250, 48, 553, 640, 480, false, D, A, false},
    {4001, 0, 0, 1, 400, 48, 553, 640, 480, false, D, A, false},
    {4002, 0, 3, 1, 400, 22, 416, 640, 738, false, D, A, false},
    {4003, 0, 5, 1, 400, 22, 300, 640, 738, false, D, A, false},
    {4004, 1, 3, 1, 400, 22, 416, 640, 738, false, D, A, false},
    {4005, 1, 5, 1, 400, 22, 300, 640, 738, false, D, A, false},
    {4006, 0, 2, 2, 250, 48, 200, 640, 480, false, D, A, false},
    {4007, 0, 2, 2, 250, 36, 200, 640, 480, false, D, A, false},
    {4008, 0, 2, 4, 250, 72, 580, 1024, 738, false, D, AB, false},
    {4009, 3, 8, 2, 250, 16, 360, 640, 738, true, S1, AB, true},
    {4010, 3, 8, 2, 250, 16, 360, 640, 738, true, S2, AB, true},
    {4011, 3, 8, 2, 250, 16, 360, 640, 738, true, S3, AB, true},
    {4012, 4, 8, 3, 250, 18, 360, 1024, 738, true, S1, AB, true},
    {4013, 3, 9, 1, 250, 16, 253, 640, 738, true, S4, TB, false},
    {4014, 3, 9, 2, 250, 16, 253, 640, 738, true, S4, TB, false},
    {4015, 3, 9, 3, 250, 16, 253, 640, 738, true, S4, TB, false},
    {4016, 3, 9, 1, 250, 14, 360, 640, 738, true, S4, TB, false},
    {4017, 3, 9, 2, 250, 14, 360, 640, 738, true, S4, TB, false},
    {4018, 3, 9, 3, 250, 14, 253, 640, 738, true, S4, TB, false},
    {4019, 2, 0, 2, 250, 22, 947, 1024, 738, false, D, A, false},
    {4020, 2, 0, 3, 250, 22, 947, 1024, 738, false, D, A, false},
    {4021, 2, 1, 2, 250, 18, 553, 640, 738, false, D, A, true},
    {4022, 2, 1, 3, 250, 18, 553, 640, 738, false, D, A, true},
    {4023, 2, 0, 3, 250, 22, 110, 640, 738, false, D, A, false},
    {4024, 2, 0, 3, 250, 16, 253, 640, 738, true, S5, TB, false},
    {4025, 2, 0, 2, 250, 16, 253, 640, 738, true, S5, TB, false},
    {4026, 2, 0, 3, 250, 16, 253, 640, 738, true, S5, TB, false},
    {4027, 2, 2, 1, 250, 14, 360, 640, 738, true, S5, TB, false},
    {4028, 2, 2, 2, 250, 14, 360, 640, 738, true, S5, TB, false},
    {4029, 2, 2, 3, 250, 14, 360, 640, 738, true, S5, TB, false},
    {4030, 4, 7, 1, 250, 18, 360, 1024, 738, true, S1, AB, true},
    {4031, 2, 0, 1, 250, 22, 947, 1024, 738, false, D, A, false},
};

} // namespace

TEST(StandardOptions, DefaultsAreTheNewUsersFile)
{
    EXPECT_EQ(toHex(encodeOptRec(defaults())), toHex(defaultsImage()));
}

// The record starts with both values at 1: the font style is reset to 0, while the remainder
// switch has to survive.
TEST(StandardOptions, DefaultsKeepTheRemainderSwitchOfTheRecord)
{
    OptRec r;
    r.displayMode.modeOptCombineRes = 1;
    r.font.style = 1;
    StandardOptions::defaultWindowOptions(r);
    EXPECT_EQ(r.displayMode.modeOptCombineRes, 1);
    EXPECT_EQ(r.font.style, 0);
}

TEST(StandardOptions, EveryPresetChangesOnlyItsOwnSettings)
{
    // Codes 4000 to 4031 make 32 presets, so a row lost from the table fails here instead of
    // leaving a preset unchecked.
    ASSERT_EQ(std::size(kPresets), 32u);
    for (const Preset& p : kPresets) {
        // Starts from the defaults and replaces only what the table lists. A preset that changes
        // anything else, such as a delay time, no longer matches.
        OptRec expected = defaults();
        expected.displayMode.mode = p.mode;
        expected.displayMode.modeOpt = p.option;
        expected.displayMode.modeOptNum = p.count;
        expected.speed = p.speed;
        expected.font.size = p.size;
        expected.font.margin = p.margin;
        expected.windowWidth = p.width;
        expected.windowHeight = p.height;
        expected.font.style = p.bold ? 1 : 0;
        expected.font.fontColor = p.colours.font;
        expected.font.backgroundColor = p.colours.background;
        expected.font.highlightBackgroundColor = p.colours.highlightBackground;
        expected.font.highlightFontColor = p.colours.highlightFont;
        lumtest::putText(expected.font.fontName, "");
        lumtest::putText(expected.font.fontName, p.font);
        expected.delay.bFixed = p.fixed ? 1 : 0;

        OptRec preset; // all zero, as the preset menus start
        // The record passed in holds no defaults, so the call has to supply them itself before it
        // applies the preset.
        StandardOptions::getStandardOption(preset, p.code);
        EXPECT_EQ(optRecText(preset), optRecText(expected)) << p.code;
    }
}

TEST(StandardOptions, CodesOutsideThePresetsGiveTheDefaults)
{
    // 4000 is a preset of its own but equals the defaults. 3999 and 4032 are the nearest codes
    // outside the range, and -4001 must not be taken for 4001.
    for (int code : {4000, 3999, 4032, 0, -4001, 5000}) {
        OptRec r;
        StandardOptions::getStandardOption(r, code);
        EXPECT_EQ(toHex(encodeOptRec(r)), toHex(defaultsImage())) << code;
    }
}

TEST(StandardOptions, NamesComeFromTheDisplayTable)
{
    lumtest::TestSeams seams;
    // The tables have to be in place before the first name is asked for.
    seams.useSourceStringTables();
    std::string name;
    std::string setName;
    StandardOptions::getStandardOptionName(name, setName, 4002);
    EXPECT_EQ(setName, "# Standard");
    // The key is made from the code less 4000, in two digits: 4002 gives opt02 and 4031 gives
    // opt31.
    EXPECT_EQ(name, platform::StringTables::instance().text(DisplayKeys::kTable, "opt02"));
    // If the lookup gave back the key for an entry it lacks, both sides above would still agree;
    // this line makes sure that a real text was found.
    EXPECT_NE(name, "opt02");
    StandardOptions::getStandardOptionName(name, setName, 4031);
    EXPECT_EQ(name, platform::StringTables::instance().text(DisplayKeys::kTable, "opt31"));
    // 17 is not a preset code, so the name falls back to that of 4000, just as the settings do.
    StandardOptions::getStandardOptionName(name, setName, 17);
    EXPECT_EQ(name, platform::StringTables::instance().text(DisplayKeys::kTable, "opt00"));
}
