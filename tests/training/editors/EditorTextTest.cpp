// The forms of an editor's text: the first character Mac Roman cannot hold with its line and
// place in the text view, character counts, and line ends between files and the text view.

#include "training/editors/EditorText.h"
#include "training/drills/VoiceOptionSets.h"

#include <gtest/gtest.h>

namespace {

TEST(EditorText, FindsTheFirstCharacterMacRomanCannotHold)
{
    // The line counts from 1, while start and end count UTF-16 units from the beginning of the
    // whole text, with the end exclusive.
    struct Case {
        std::string text;
        std::string character; // empty: none
        int line;
        std::size_t start, end;
    };
    const Case cases[] = {
        {"Plain caf\u00E9 \u2022 \u20AC text\nand more", "", 0, 0, 0},
        {"ab\ncd\n\u2603 and \u0100", "\u2603", 3, 6, 7},
        {"\U0001F600x\u0101", "\U0001F600", 1, 0, 2},
        {"x\U0001F600\n\u0100", "\U0001F600", 1, 1, 3},
        {"\u00E9\u00E9\u0100", "\u0100", 1, 2, 3},
        {std::string("nul\0here", 8), std::string(1, '\0'), 1, 3, 4},
    };
    for (const auto& c : cases) {
        const auto found = EditorText::firstForeignCharacter(c.text);
        if (c.character.empty()) {
            EXPECT_FALSE(found) << c.text;
            // Conversion and search must agree: there are bytes just when no foreign character is
            // found.
            EXPECT_TRUE(EditorText::macRomanBytes(c.text)) << c.text;
            continue;
        }
        ASSERT_TRUE(found) << c.text;
        EXPECT_EQ(found->character, c.character);
        EXPECT_EQ(found->line, c.line) << c.text;
        EXPECT_EQ(found->utf16Start, c.start) << c.text;
        EXPECT_EQ(found->utf16End, c.end) << c.text;
        EXPECT_FALSE(EditorText::macRomanBytes(c.text)) << c.text;
    }
}

TEST(EditorText, CountsCharactersAndTurnsLineEnds)
{
    // Whole characters are counted: the same text has 6 UTF-16 units and 9 UTF-8 bytes.
    EXPECT_EQ(EditorText::characterCount("caf\u00E9\U0001F600"), 5u);
    // Only "\r\n" is taken as a pair, so "\n\r\r" after the c makes three line ends.
    EXPECT_EQ(EditorText::viewText(platform::MacRomanText("a\rb\r\nc\n\r\rd\x8E")), "a\nb\nc\n\n\nd\u00E9");
    EXPECT_EQ(EditorText::viewTextOfUtf8("x\r\ny\u00E9\r"), "x\ny\u00E9\n");
    // Story bytes end their lines with a carriage return, whereas macRomanBytes() leaves line
    // feeds alone.
    EXPECT_EQ(EditorText::storyBytes("one\ntwo\u00E9\n"), platform::MacRomanText("one\rtwo\x8E\r"));
    EXPECT_EQ(EditorText::macRomanBytes("one\ntwo"), platform::MacRomanText("one\ntwo"));
}

TEST(VoiceOptionSets, AreExactlyTheTwoBuiltInVoiceSets)
{
    EXPECT_TRUE(VoiceOptionSets::isVoiceOptionSet("# Standard Voice Options"));
    EXPECT_TRUE(VoiceOptionSets::isVoiceOptionSet("# Fluency Voice Drill Options"));
    EXPECT_FALSE(VoiceOptionSets::isVoiceOptionSet("# standard voice options"));
    EXPECT_FALSE(VoiceOptionSets::isVoiceOptionSet("# Standard Options"));
    EXPECT_FALSE(VoiceOptionSets::isVoiceOptionSet(""));
}

} // namespace
