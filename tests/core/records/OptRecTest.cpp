/*
 * Checks how an options record is turned into its 436-byte image and back, how its values are
 * brought within limits, and how an image is judged plausible. encodeOptRec() and decodeOptRec()
 * are each compared with an image written out by hand, so that a mistake made in both cannot
 * cancel out. clampOptRec() mends numbers and combinations, while isPlausibleOptRec() judges just
 * the kinds, switches and font name. The two fit together: a filled record that has been clamped
 * must pass the check when it is loaded later.
 */
#include "core/records/OptRec.h"

#include "core/MacRomanFields.h"
#include "core/RecordHex.h"
#include "core/SettingsTestSupport.h"
#include "core/settings/StandardOptions.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using lumtest::imageOf;
using lumtest::optRecText;
using lumtest::toHex;

namespace {

// A record whose every field has its own value, most of them several bytes wide.
OptRec sampleRecord()
{
    // Different values make two swapped fields show up. Numbers such as 70000 also need more than
    // two bytes, so a field written too narrow or in the wrong byte order is noticed.
    OptRec r;
    r.lowSpeed = 300;
    r.highSpeed = 70000;
    r.speed = 1234;
    r.speechSpeed = 17;
    r.timer = 0x89abcdefu;
    r.unit = 2;
    r.windowX = -1;
    r.windowY = 77;
    r.windowWidth = 1024;
    r.windowHeight = 738;
    r.burst = {3, 512};
    r.delay.longWordDelay = 450;
    r.delay.wordLength = 9;
    r.delay.sentenceDelay = 500;
    r.delay.punctuationDelay = 600;
    r.delay.beginningOfLineDelay = 700;
    r.delay.beginningOfPageDelay = 800;
    r.delay.minimumDelay = 900;
    // Every second one of the seven delay switches is set, giving 01 00 01 00 01 00 01 in the
    // image. A shift by one byte would turn the pattern around.
    r.delay.bFixed = 1;
    r.delay.bSentenceDelay = 1;
    r.delay.bBeginningOfLineDelay = 1;
    r.delay.bMinimumDelay = 1;
    r.font.fontColor = {65535, 0, 32768, 65535};
    r.font.backgroundColor = {1, 2, 3, 4};
    r.font.highlightBackgroundColor = {256, 512, 768, 1024};
    r.font.highlightFontColor = {10, 20, 30, 40};
    r.font.margin = 553;
    r.font.style = 1;
    r.font.size = 48;
    lumtest::putText(r.font.fontName, "Arial-BoldMT");
    r.displayMode = {3, 8, 2, 1};
    r.hideProgress = 1;
    return r;
}

// The same record as its file holds it, written out by hand.
std::string sampleImage()
{
    // Each piece is an offset and its bytes, numbers low byte first: 300 is 0x12c and reads 2c 01
    // 00 00, and -1 is four bytes of ff. Offsets that no piece covers, such as the rest of the
    // name field up to 415, are expected to be zero.
    return imageOf(kOptRecSize,
        {
            {0, "2c010000 70110100 d2040000 11000000 efcdab89 0200 0000"},
            {24, "ffffffff 4d000000 00040000 e2020000"},
            {40, "03000000 00020000"},
            {48, "c2010000 09000000 f4010000 58020000 bc020000 20030000 84030000"},
            {76, "01 00 01 00 01 00 01 00"},
            {84, "ffff0000 00000000 00800000 ffff0000"},
            {100, "01000000 02000000 03000000 04000000"},
            {116, "00010000 00020000 00030000 00040000"},
            {132, "0a000000 14000000 1e000000 28000000"},
            {148, "29020000 01000000 30000000"},
            {160, "41 72 69 61 6c 2d 42 6f 6c 64 4d 54 00"}, // "Arial-BoldMT"
            {416, "03000000 08000000 02000000 01 000000"},
            {432, "01 00 00 00"},
        });
}

} // namespace

TEST(OptRecBytes, WritesEachFieldAtItsOffset)
{
    const std::string bytes = encodeOptRec(sampleRecord());
    // The size is written as a number here, so a change to the record's layout cannot pass by
    // changing the constant along with it.
    ASSERT_EQ(bytes.size(), 436u);
    EXPECT_EQ(toHex(bytes), toHex(sampleImage()));
}

TEST(OptRecBytes, ReadsEachFieldFromItsOffset)
{
    EXPECT_EQ(optRecText(decodeOptRec(sampleImage())), optRecText(sampleRecord()));
}

TEST(OptRecBytes, ReservedBytesAndTheNameTailAreIgnoredAndWrittenAsZero)
{
    std::string image = sampleImage();
    // These are the gaps in the layout: after the two-byte unit at 20, after the seven delay
    // switches, after the remainder switch at 428 and after the two bar switches.
    for (std::size_t at : {22u, 23u, 83u, 429u, 430u, 431u, 434u, 435u})
        image[at] = '\x5a';
    // The name starts at 160 and has 12 letters, so its terminator is at 172 and this byte at 180
    // lies behind it. The next line sets the last byte of the field.
    image[160 + 20] = 'x'; // after the font name's terminator
    image[160 + 255] = 'y';
    const OptRec read = decodeOptRec(image);
    EXPECT_EQ(optRecText(read), optRecText(sampleRecord()));
    // Writing the record again must give the clean image, so leftover bytes do not travel from one
    // file to the next.
    EXPECT_EQ(toHex(encodeOptRec(read)), toHex(sampleImage()));
}

TEST(OptRecBytes, AShortImageReadsZeroFilledAndALongOneIsCut)
{
    const std::string image = sampleImage();
    // The six bytes are 2c 01 00 00 70 11. The two missing bytes of highSpeed count as zero, so
    // 70000, or 0x11170, reads as 0x1170.
    const OptRec shortRead = decodeOptRec(image.substr(0, 6)); // lowSpeed and half of highSpeed
    OptRec expected;
    expected.lowSpeed = 300;
    expected.highSpeed = 0x1170;
    EXPECT_EQ(optRecText(shortRead), optRecText(expected));

    // Bytes past the end of the record are ignored and do not make the read fail.
    EXPECT_EQ(optRecText(decodeOptRec(image + std::string(64, '\x7f'))), optRecText(sampleRecord()));
}

TEST(OptRecBytes, AnUnterminatedFontNameComesBackTerminated)
{
    std::string image = sampleImage();
    // Fills all 256 bytes of the name, so no zero is left within it.
    image.replace(160, 256, std::string(256, 'N'));
    const OptRec read = decodeOptRec(image);
    // The last byte gives way to the terminator, which leaves 255 letters.
    EXPECT_EQ(read.font.fontName.size(), 255u);
}

namespace {

// Both functions start from the same default record, so a field that the expected side does not
// mention has to come out unchanged.
struct ClampCase {
    const char* what;
    std::function<void(OptRec&)> damage; // applied to the default record
    std::function<void(OptRec&)> expected; // what clamping makes of it, from the defaults
};

OptRec defaults()
{
    OptRec r;
    StandardOptions::defaultWindowOptions(r);
    return r;
}

} // namespace

TEST(OptRecClamp, BringsEveryFieldWithinTheDialogLimits)
{
    // Speed 0 is the one speed below the range that is kept, because it marks a record never
    // filled. Other speeds are moved to the nearer end of the range.
    const ClampCase cases[] = {
        {"speed range below 1",
            [](OptRec& r) {
                r.lowSpeed = 0;
                r.highSpeed = -4;
                r.speed = 7;
            },
            [](OptRec& r) {
                // The low end is raised to 1, and the high end has to lie at least 19 above it: 1
                // + 19 = 20. The speed of 7 is inside and stays.
                r.lowSpeed = 1;
                r.highSpeed = 20;
                r.speed = 7;
            }},
        {"range narrower than 19",
            [](OptRec& r) {
                r.lowSpeed = 500;
                r.highSpeed = 510;
                r.speed = 700;
            },
            [](OptRec& r) {
                // The low end is kept and the high end pushed up to 500 + 19 = 519. The speed is
                // limited after that, against the new range, so 700 becomes 519 and not 510.
                r.lowSpeed = 500;
                r.highSpeed = 519;
                r.speed = 519;
            }},
        {"speeds above the field limit",
            [](OptRec& r) {
                r.lowSpeed = 5000000;
                r.highSpeed = 5000000;
                r.speed = 5000000;
            },
            [](OptRec& r) {
                // The low end stops at 999980 and not at 999999, since the 19 above it must still
                // fit under the limit.
                r.lowSpeed = 999980;
                r.highSpeed = 999999;
                r.speed = 999999;
            }},
        {"speed below the range", [](OptRec& r) { r.speed = -3; }, [](OptRec& r) { r.speed = 100; }},
        {"speed 0 marks a record never filled", [](OptRec& r) { r.speed = 0; }, [](OptRec& r) { r.speed = 0; }},
        {"unit", [](OptRec& r) { r.unit = 3; }, [](OptRec& r) { r.unit = 0; }},
        {"speech speed low", [](OptRec& r) { r.speechSpeed = 0; }, [](OptRec& r) { r.speechSpeed = 1; }},
        {"speech speed high", [](OptRec& r) { r.speechSpeed = 21; }, [](OptRec& r) { r.speechSpeed = 20; }},
        {"window too small",
            [](OptRec& r) {
                r.windowWidth = 0;
                r.windowHeight = -5;
            },
            [](OptRec& r) {
                // A window has a smallest size, but the next case shows that clamping sets no
                // largest one.
                r.windowWidth = 640;
                r.windowHeight = 460;
            }},
        {"window as large as it asks",
            [](OptRec& r) {
                r.windowWidth = 2147483647;
                r.windowHeight = 2147483647;
            },
            [](OptRec& r) {
                r.windowWidth = 2147483647;
                r.windowHeight = 2147483647;
            }},
        {"burst kind", [](OptRec& r) { r.burst.burstType = 5; }, [](OptRec& r) { r.burst.burstType = 0; }},
        {"burst count 0", [](OptRec& r) { r.burst.burstNum = 0; }, [](OptRec& r) { r.burst.burstNum = 1; }},
        {"burst count 1000", [](OptRec& r) { r.burst.burstNum = 1000; }, [](OptRec& r) { r.burst.burstNum = 999; }},
        {"delays",
            [](OptRec& r) {
                r.delay.longWordDelay = 50;
                r.delay.minimumDelay = 40000;
                r.delay.sentenceDelay = 0;
            },
            [](OptRec& r) {
                // Delays are held between 100 and 32000. A delay of 0 is raised like any other and
                // does not mean "off"; the switches do that.
                r.delay.longWordDelay = 100;
                r.delay.minimumDelay = 32000;
                r.delay.sentenceDelay = 100;
            }},
        {"word length low", [](OptRec& r) { r.delay.wordLength = 3; }, [](OptRec& r) { r.delay.wordLength = 5; }},
        {"word length high", [](OptRec& r) { r.delay.wordLength = 99; }, [](OptRec& r) { r.delay.wordLength = 80; }},
        {"delay switches",
            [](OptRec& r) {
                r.delay.bFixed = 7;
                r.delay.bMinimumDelay = 255;
            },
            [](OptRec& r) {
                // Any value other than 0 counts as on and is stored as 1, the form the
                // plausibility check accepts.
                r.delay.bFixed = 1;
                r.delay.bMinimumDelay = 1;
            }},
        {"colours",
            [](OptRec& r) {
                r.font.fontColor = {-1, 70000, 5, 65536};
            },
            [](OptRec& r) {
                // Each colour part is limited to 0 to 65535 by itself, so 65536 becomes 65535 and
                // does not wrap round to 0.
                r.font.fontColor = {0, 65535, 5, 65535};
            }},
        {"margin 0", [](OptRec& r) { r.font.margin = 0; }, [](OptRec& r) { r.font.margin = 20; }},
        {"font size 0", [](OptRec& r) { r.font.size = 0; }, [](OptRec& r) { r.font.size = 4; }},
        {"font size huge", [](OptRec& r) { r.font.size = 100000; }, [](OptRec& r) { r.font.size = 512; }},
        {"empty font name", [](OptRec& r) { lumtest::putText(r.font.fontName, ""); },
            [](OptRec& r) {
                lumtest::putText(r.font.fontName, "");
                lumtest::putText(r.font.fontName, "ArialMT");
            }},
        {"mode out of range",
            [](OptRec& r) {
                r.displayMode = {9, 2, 3, 0};
            },
            [](OptRec& r) {
                // An unknown mode falls back to 0. Option 2 with a count of 3 is valid there, so
                // both are kept.
                r.displayMode = {0, 2, 3, 0};
            }},
        {"option the centre mode does not offer",
            [](OptRec& r) {
                r.displayMode = {0, 1, 3, 0};
            },
            [](OptRec& r) {
                // Mode 0 does not offer option 1, so the option falls back to the first one that
                // it does offer.
                r.displayMode = {0, 0, 3, 0};
            }},
        {"page mode with a line option",
            [](OptRec& r) {
                r.displayMode = {3, 2, 3, 0};
            },
            [](OptRec& r) {
                // In the page modes the first option offered is 6, so falling back to 0 would
                // leave the record invalid.
                r.displayMode = {3, 6, 3, 0};
            }},
        {"eye fixations count",
            [](OptRec& r) {
                r.displayMode = {2, 1, 7, 0};
            },
            [](OptRec& r) {
                // The highest count depends on the mode and its option: 4 here, 5 for the
                // sentences and 100 for the no-highlight case below. The lowest is 1.
                r.displayMode = {2, 1, 4, 0};
            }},
        {"words count 0",
            [](OptRec& r) {
                r.displayMode = {1, 0, 0, 0};
            },
            [](OptRec& r) {
                r.displayMode = {1, 0, 1, 0};
            }},
        {"sentences count",
            [](OptRec& r) {
                r.displayMode = {1, 3, 6, 0};
            },
            [](OptRec& r) {
                r.displayMode = {1, 3, 5, 0};
            }},
        {"no-highlight count",
            [](OptRec& r) {
                r.displayMode = {4, 6, 150, 0};
            },
            [](OptRec& r) {
                r.displayMode = {4, 6, 100, 0};
            }},
        {"remainder switch", [](OptRec& r) { r.displayMode.modeOptCombineRes = 3; },
            [](OptRec& r) { r.displayMode.modeOptCombineRes = 1; }},
        {"bar switches",
            [](OptRec& r) {
                r.hideProgress = 2;
                r.hideControls = 9;
            },
            [](OptRec& r) {
                r.hideProgress = 1;
                r.hideControls = 1;
            }},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh record, so no damage from an earlier case is left in it.
        OptRec damaged = defaults();
        c.damage(damaged);
        clampOptRec(damaged);
        OptRec expected = defaults();
        c.expected(expected);
        EXPECT_EQ(optRecText(damaged), optRecText(expected)) << c.what;
    }
}

TEST(OptRecClamp, AnUnterminatedFontNameIsCut)
{
    OptRec r = defaults();
    // Raw bytes are used because setting a text would add the terminator that this case has to
    // lack.
    lumtest::putRawBytes(r.font.fontName, std::string(sizeof r.font.fontName, 'N'));
    clampOptRec(r);
    EXPECT_EQ(r.font.fontName.size(), 255u);
}

// Choosing a preset and then clamping it must not change what the user gets, so each preset has to
// lie within the limits already.
TEST(OptRecClamp, LeavesTheDefaultsAndEveryPresetAsTheyAre)
{
    for (int code = StandardOptions::kFirstPreset; code <= StandardOptions::kLastPreset; ++code) {
        OptRec preset;
        StandardOptions::getStandardOption(preset, code);
        OptRec clamped = preset;
        clampOptRec(clamped);
        EXPECT_EQ(optRecText(clamped), optRecText(preset)) << code;
    }
}

TEST(OptRecClamp, AZeroFilledRecordBecomesSafeToDivideBy)
{
    OptRec r;
    // The speed is filled in because 0 would mark the record as never filled. The other fields
    // keep their zeros.
    r.speed = 250;
    clampOptRec(r);
    // A width of at least 19 also keeps the range from being zero when it is used as a divisor.
    EXPECT_GE(r.highSpeed - r.lowSpeed, 19);
    EXPECT_GE(r.burst.burstNum, 1);
    EXPECT_GE(r.displayMode.modeOptNum, 1);
    EXPECT_GT(r.font.margin, 0);
    EXPECT_GT(r.font.size, 0);
    EXPECT_GT(r.speechSpeed, 0);
    EXPECT_EQ(r.font.fontName.text().bytes(), "ArialMT");
}

TEST(OptRecModes, OffersTheOptionsOfEachMode)
{
    // One row for each mode and one column for each option from 0 to 9, with 1 where the mode
    // offers the option.
    const char* offered[] = {
        "1011110000", // centre text: 0, 2, 3, 4, 5
        "1011110000", // upper left
        "1110000000", // eye trainer: 0, 1, 2
        "0000001111", // pages: 6 to 9
        "0000001111",
        "0000000000", // no such mode
    };
    for (int mode = 0; mode < 6; ++mode)
        for (int option = -1; option <= 10; ++option) {
            // The limits are tested first, so the row is not read at -1 or behind its end.
            const bool expected = option >= 0 && option <= 9 && offered[mode][option] == '1';
            EXPECT_EQ(displayModeOffersOption(mode, option), expected) << mode << "/" << option;
        }
}

// The check must not turn away the program's own files, so it is tried on presets, the sample
// record, an empty record and shortened images.
TEST(OptRecPlausible, EveryRecordTheProgramWritesPasses)
{
    for (int code = StandardOptions::kFirstPreset; code <= StandardOptions::kLastPreset; ++code) {
        OptRec preset;
        StandardOptions::getStandardOption(preset, code);
        EXPECT_TRUE(isPlausibleOptRec(encodeOptRec(preset))) << code;
        // Read as a user's file holds it (the remainder switch set, as the dialog may leave it).
        preset.displayMode.modeOptCombineRes = 1;
        EXPECT_TRUE(isPlausibleOptRec(encodeOptRec(preset))) << code;
    }
    EXPECT_TRUE(isPlausibleOptRec(encodeOptRec(sampleRecord())));
    // A record never filled, and the short files of one, which read zero-filled.
    const std::string image = encodeOptRec(defaults());
    // The lengths cut the image in different places. At 161 one letter of the font name is left,
    // and the zeros filled in behind it end the name.
    for (std::size_t length : {0u, 1u, 24u, 161u, 300u, 435u, 436u}) {
        EXPECT_TRUE(isPlausibleOptRec(std::string(length, '\0'))) << length;
        EXPECT_TRUE(isPlausibleOptRec(image.substr(0, length))) << length;
    }
}

TEST(OptRecPlausible, EveryClampedRecordPasses)
{
    // Whatever a record held, clamping makes one that a later load takes as ours.
    std::uint32_t state = 12345;
    // A small generator with a fixed start value gives the same bytes in each run, so a failing
    // round can be repeated. The result is taken from bit 16 upwards, because the lowest bits of
    // such a generator repeat after a few steps.
    auto next = [&state] {
        state = state * 1103515245u + 12345u;
        return static_cast<char>(state >> 16);
    };
    for (int round = 0; round < 200; ++round) {
        std::string image(kOptRecSize, '\0');
        for (char& c : image)
            c = next();
        // Decoding accepts any bytes, so the fields hold arbitrary numbers until they are clamped.
        OptRec rec = decodeOptRec(image);
        rec.speed = 250; // a filled record
        clampOptRec(rec);
        EXPECT_TRUE(isPlausibleOptRec(encodeOptRec(rec))) << round;
    }
    // Random bytes seldom give a readable name with a single control character in it, so this case
    // is added by hand.
    OptRec controlName = defaults();
    lumtest::putText(controlName.font.fontName, "Arial\tMT");
    clampOptRec(controlName);
    EXPECT_EQ(controlName.font.fontName.text().bytes(), "ArialMT");
}

// Changes single bytes of a default image and checks values on both sides of each limit.
TEST(OptRecPlausible, EachKindSwitchAndNameIsCheckedAtItsLimit)
{
    struct Case {
        const char* what;
        // The offsets are those of the image: unit at 20, burst type at 40, delay switches from
        // 76, font name from 160 and display mode at 416.
        std::function<void(std::string&)> edit; // applied to the image of the defaults
        bool plausible;
    };
    // Numbers are stored low byte first, so setting byte 21 makes the unit 256, which a check of
    // its low byte alone would miss. Setting the top bit of byte 43, 419 or 423 makes a four-byte
    // number negative. Speeds and other plain numbers pass even when out of range, since clamping
    // mends them.
    const Case cases[] = {
        {"unit 2", [](std::string& i) { i[20] = 2; }, true},
        {"unit 3", [](std::string& i) { i[20] = 3; }, false},
        {"unit 256", [](std::string& i) { i[21] = 1; }, false},
        {"burst type 4", [](std::string& i) { i[40] = 4; }, true},
        {"burst type 5", [](std::string& i) { i[40] = 5; }, false},
        {"burst type negative", [](std::string& i) { i[43] = '\x80'; }, false},
        {"display mode 4", [](std::string& i) { i[416] = 4; }, true},
        {"display mode 5", [](std::string& i) { i[416] = 5; }, false},
        {"display mode negative", [](std::string& i) { i[419] = '\xff'; }, false},
        {"mode option 9", [](std::string& i) { i[420] = 9; }, true}, // not offered: clamping's to mend
        {"mode option 10", [](std::string& i) { i[420] = 10; }, false},
        {"mode option negative", [](std::string& i) { i[423] = '\xff'; }, false},
        {"every delay flag 1", [](std::string& i) { i.replace(76, 7, std::string(7, '\1')); }, true},
        {"fixed-rate flag 2", [](std::string& i) { i[76] = 2; }, false},
        {"minimum-delay flag 255", [](std::string& i) { i[82] = '\xff'; }, false},
        {"remainder switch 2", [](std::string& i) { i[428] = 2; }, false},
        {"progress bar switch 2", [](std::string& i) { i[432] = 2; }, false},
        {"control bar switch 2", [](std::string& i) { i[433] = 2; }, false},
        {"a name filling its field", [](std::string& i) { i.replace(160, 255, std::string(255, 'N')); }, true},
        {"a name without an end", [](std::string& i) { i.replace(160, 256, std::string(256, 'N')); }, false},
        {"Mac Roman letters", [](std::string& i) { i.replace(160, 3, "\x80\xe9\xff"); }, true},
        {"a control byte", [](std::string& i) { i[161] = '\x1f'; }, false},
        {"a delete byte", [](std::string& i) { i[161] = '\x7f'; }, false},
        {"bytes after the name's end", [](std::string& i) { i[160 + 100] = '\x01'; }, true},
        {"out-of-range numbers", [](std::string& i) { i.replace(0, 20, std::string(20, '\xee')); }, true},
    };
    for (const auto& c : cases) {
        // The image is built anew for each case, so exactly one edit is judged at a time.
        std::string image = encodeOptRec(defaults());
        c.edit(image);
        EXPECT_EQ(isPlausibleOptRec(image), c.plausible) << c.what;
    }
}
