// The set files' record against a hand-made image, and its mapping to the reading options.

#include "core/records/PCRec.h"

#include "core/MacRomanFields.h"
#include "core/RecordHex.h"
#include "core/optionsets/PCRecConversion.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

using lumtest::fixture;
using lumtest::readAll;
using lumtest::toHex;

namespace {

// pcrec-arial-bold.bin: "Fast Arial" in the family "Arial" with weight 3, the style flags at
// 292 and 414 set, a timer of 2 minutes 5 seconds, the slider bar shown and the control bar
// hidden, mode 0 at 416 but 2 in its copy at 108, count 3 at 424 but 7 in its copies at 112
// and 116, a punctuation flag of 5, and stray bytes at the reserved offsets 81, 400 and 690.
std::string arialBold()
{
    return readAll(fixture("core/records/pcrec-arial-bold.bin"));
}

void putInt32(std::string& image, std::size_t offset, std::int32_t value)
{
    for (int i = 0; i < 4; ++i)
        image[offset + static_cast<std::size_t>(i)]
            = static_cast<char>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xff);
}

} // namespace

TEST(PCRec, ReadsEveryFieldFromItsOffset)
{
    const std::string image = arialBold();
    ASSERT_EQ(image.size(), kPCRecSize);
    const PCRec rec = decodePCRec(image);
    EXPECT_EQ(rec.name.text().bytes(), "Fast Arial");
    EXPECT_EQ(rec.fontName.text().bytes(), "Arial");
    EXPECT_EQ(rec.speed, 300);
    EXPECT_EQ(rec.backgroundColor[2], 300);
    EXPECT_EQ(rec.modeCopy, 2);
    EXPECT_EQ(rec.modeOptNumCopies[1], 7);
    EXPECT_EQ(rec.unit, 1);
    EXPECT_EQ(rec.bPuctuationDelay, 5);
    EXPECT_EQ(rec.fontColor[0], 1000);
    EXPECT_EQ(rec.weight, kBoldWeight);
    EXPECT_EQ(rec.windowHeight, 600);
    EXPECT_EQ(rec.showProgress, 1);
    EXPECT_EQ(rec.timerMinutes, 2);
    EXPECT_EQ(rec.timerSeconds, 5);
    EXPECT_EQ(rec.styleBit2, 1);
    EXPECT_EQ(rec.modeOptNum, 3);
    EXPECT_EQ(rec.highlightFontColor[2], 60);
    EXPECT_EQ(rec.burstNum, 4);
    EXPECT_EQ(rec.speechSpeed, 11);
}

TEST(PCRec, MapsToTheReadingOptions)
{
    const OptionFileRec option = PCRecConversion::convertFromPCRec(decodePCRec(arialBold()));
    const OptRec& o = option.options;
    EXPECT_EQ(option.name.text().bytes(), "Fast Arial");
    EXPECT_EQ(o.font.fontName.text().bytes(), "Arial-BoldMT"); // the family as its bold PostScript name
    EXPECT_EQ(o.font.style, 1 + 2 + 4); // weight 3, the flags at 414 and 292
    EXPECT_EQ(o.timer, 125u);
    EXPECT_EQ(o.hideProgress, 0);
    EXPECT_EQ(o.hideControls, 1);
    EXPECT_EQ(o.displayMode.mode, 0); // the copies at 108 to 116 are not read
    EXPECT_EQ(o.displayMode.modeOpt, 2);
    EXPECT_EQ(o.displayMode.modeOptNum, 3);
    EXPECT_EQ(o.displayMode.modeOptCombineRes, 1);
    EXPECT_EQ(o.delay.bPuctuationDelay, 1);
    EXPECT_EQ(o.delay.bSentenceDelay, 0);
    EXPECT_EQ(o.unit, 1);
    for (const ColorRec* c :
        {&o.font.fontColor, &o.font.backgroundColor, &o.font.highlightBackgroundColor, &o.font.highlightFontColor})
        EXPECT_EQ(c->a, 65535);
    EXPECT_EQ(o.font.backgroundColor.g, 200);
    EXPECT_EQ(o.font.highlightBackgroundColor.r, 10);
    EXPECT_EQ(o.font.margin, 40);
    EXPECT_EQ(o.windowX, 10);
    EXPECT_EQ(o.delay.minimumDelay, 150);
}

TEST(PCRec, WritesBackTheSameImageSaveTheFontNameTheCopiesAndTheReservedBytes)
{
    const std::string original = arialBold();
    const std::string written
        = encodePCRec(PCRecConversion::convertToPCRec(PCRecConversion::convertFromPCRec(decodePCRec(original))));

    std::string expected = original;
    expected[81] = expected[82] = expected[83] = '\0';
    expected[400] = '\0';
    expected[690] = '\0';
    expected.replace(176, 13, std::string("Arial-BoldMT\0", 13)); // no reverse mapping
    putInt32(expected, 108, 0); // the mode and its count at their second places
    putInt32(expected, 112, 3);
    putInt32(expected, 116, 3);
    putInt32(expected, 164, 1); // flags are written as 0 or 1
    EXPECT_EQ(toHex(written), toHex(expected));
}

TEST(PCRec, FontFamiliesBecomePostScriptNames)
{
    struct Case {
        const char* family;
        bool bold;
        const char* postScript;
    };
    const Case cases[] = {
        {"Times New Roman", false, "TimesNewRomanPSMT"}, {"Times New Roman", true, "TimesNewRomanPS-BoldMT"},
        {"Arial", false, "ArialMT"}, {"Arial", true, "Arial-BoldMT"}, {"Courier New", false, "CourierNewPSMT"},
        {"Courier New", true, "CourierNewPS-BoldMT"}, {"Helvetica", true, "Helvetica"},
        {"arial", false, "arial"}, // case counts
        {"ArialMT", true, "ArialMT"}, // a PostScript name stays as it is
    };
    for (const Case& c : cases)
        EXPECT_EQ(PCRecConversion::mapFontName(c.family, c.bold), c.postScript) << c.family << " " << c.bold;
}

TEST(PCRec, TheTimerSplitsIntoMinutesAndSecondsThatFitTheirFields)
{
    struct Case {
        std::uint32_t timer;
        std::int16_t minutes;
        std::int16_t seconds;
        std::uint32_t readBack;
    };
    const Case cases[] = {
        {125, 2, 5, 125}, {59, 0, 59, 59}, {32767u * 60 + 59, 32767, 59, 32767u * 60 + 59},
        {4000000000u, 32767, 40, 32767u * 60 + 40}, // more minutes than 16 bits hold
    };
    for (const Case& c : cases) {
        OptionFileRec option;
        option.options.timer = c.timer;
        const PCRec rec = decodePCRec(encodePCRec(PCRecConversion::convertToPCRec(option)));
        EXPECT_EQ(rec.timerMinutes, c.minutes) << c.timer;
        EXPECT_EQ(rec.timerSeconds, c.seconds) << c.timer;
        EXPECT_EQ(PCRecConversion::convertFromPCRec(rec).options.timer, c.readBack) << c.timer;
    }
    PCRec negative;
    negative.timerMinutes = -3;
    negative.timerSeconds = 7;
    EXPECT_EQ(PCRecConversion::convertFromPCRec(negative).options.timer, 7u);
}

TEST(PCRec, NamesReadFromFullFieldsAreTerminated)
{
    std::string image(kPCRecSize, '\0');
    image.replace(0, 81, std::string(81, 'n')); // no terminator in the whole name field
    image.replace(176, 80, std::string(80, 'f'));
    const OptionFileRec option = PCRecConversion::convertFromPCRec(decodePCRec(image));
    EXPECT_EQ(lumtest::textOf(option.name), std::string(63, 'n'));
    EXPECT_EQ(lumtest::textOf(option.options.font.fontName), std::string(79, 'f'));

    OptionFileRec longFont;
    lumtest::putRawBytes(longFont.options.font.fontName, std::string(200, 'g'));
    const std::string written = encodePCRec(PCRecConversion::convertToPCRec(longFont));
    EXPECT_EQ(written.substr(176, 80), std::string(79, 'g') + '\0');
    EXPECT_EQ(written.substr(256, 4), std::string(4, '\0'));
}
