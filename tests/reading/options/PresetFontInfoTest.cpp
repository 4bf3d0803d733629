/*
 * Checks the table of ten built-in font presets: what each holds, how it is named, and how a
 * font's colours are traced back to a preset. Presets are asked for by an index from 0, while a
 * match is reported from 1, leaving 0 for no match. The tests take a preset or a plain font,
 * change some fields and ask for the match again, so they need no shared state or order.
 */
#include "reading/options/PresetFontInfo.h"
#include "core/MacRomanFields.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

TEST(PresetFontInfoTest, EveryPresetIsBoldArialOfTwentyPointsWithMarginForty)
{
    ASSERT_EQ(PresetFontInfo::count(), 10);
    for (int i = 0; i < PresetFontInfo::count(); ++i) {
        const FontRec f = PresetFontInfo::traits(i);
        EXPECT_EQ(f.margin, 40) << i;
        EXPECT_EQ(f.style, 1) << i;
        EXPECT_EQ(f.size, 20) << i;
        EXPECT_EQ(f.fontName.text().bytes(), "Arial-BoldMT") << i;
        // Alpha is full in all four colours, so no preset is transparent.
        for (const ColorRec& c : {f.fontColor, f.backgroundColor, f.highlightFontColor, f.highlightBackgroundColor})
            EXPECT_EQ(c.a, 65535) << i;
        // Names start with a two-digit number one above the index: index 0 gives "01" and index 9
        // gives "10", without the added zero.
        EXPECT_EQ(std::string(PresetFontInfo::nameAtIndex(i)).substr(0, 2), (i < 9 ? "0" : "") + std::to_string(i + 1));
    }
}

TEST(PresetFontInfoTest, ColoursOfSamplePresets)
{
    const FontRec first = PresetFontInfo::traits(0);
    EXPECT_EQ(first.fontColor, (ColorRec {65535, 65535, 0, 65535}));
    EXPECT_EQ(first.backgroundColor, (ColorRec {0, 0, 0, 65535}));
    EXPECT_EQ(first.highlightFontColor, (ColorRec {65535, 65535, 0, 65535}));
    EXPECT_EQ(first.highlightBackgroundColor, (ColorRec {32768, 32768, 0, 65535}));
    const FontRec sixth = PresetFontInfo::traits(5);
    EXPECT_EQ(sixth.fontColor, (ColorRec {57671, 57671, 57671, 65535}));
    EXPECT_EQ(sixth.highlightFontColor, (ColorRec {65535, 0, 0, 65535}));
    EXPECT_EQ(sixth.highlightBackgroundColor, (ColorRec {65535, 65535, 65535, 65535}));
    EXPECT_STREQ(PresetFontInfo::nameAtIndex(1), "02 - Arial, 20, Bold, Black,      BC:White, HFC:Black, HBC:Yellow");
    // An index past the end gives an empty name, not a null pointer.
    EXPECT_STREQ(PresetFontInfo::nameAtIndex(10), "");
}

TEST(PresetFontInfoTest, EachPresetMatchesItselfOnlyByItsColours)
{
    for (int i = 0; i < PresetFontInfo::count(); ++i) {
        FontRec f = PresetFontInfo::traits(i);
        f.size = 31; // size, margin, name and alpha do not count
        f.margin = 3;
        f.fontColor.a = 0;
        lumtest::putText(f.fontName, "Other");
        // This also requires the colours of the ten presets to differ from one another; a new
        // preset that repeats an earlier combination would be reported under one number for both.
        EXPECT_EQ(PresetFontInfo::matchingPreset(f), i + 1);
    }
    FontRec none = PresetFontInfo::traits(0);
    // A difference of 1 in a single part, 0 to 1 here, is enough to lose the match, as colours are
    // compared exactly.
    none.highlightBackgroundColor.g = 1;
    EXPECT_EQ(PresetFontInfo::matchingPreset(none), 0);
}

TEST(PresetFontInfoTest, APresetsColoursGoOnAFontWhoseOtherFieldsStay)
{
    FontRec font;
    font.size = 31;
    font.margin = 612;
    lumtest::putText(font.fontName, "Courier");
    // Index 5 is reported as match 6.
    PresetFontInfo::applyColours(5, font);
    EXPECT_EQ(PresetFontInfo::matchingPreset(font), 6);
    EXPECT_EQ(font.size, 31);
    EXPECT_EQ(font.margin, 612);
    EXPECT_EQ(font.fontName.text().bytes(), "Courier");
}
