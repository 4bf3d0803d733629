// The texts of the two Eye-Span games: the lines and their ends, the words of a line, and
// what the player is told when a text cannot be played.
#include "games/eyespan/EyeSpanText.h"

#include "core/messages/ErrorKeys.h"
#include "games/GameTestSupport.h"
#include "platform/events/AlertPresenter.h"
#include "platform/files/FileSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Outcome = EyeSpanText::Outcome;
using Words = std::vector<std::string>;

// Turns the parsed records back into plain byte strings, so that a whole case compares in one step
// and a mismatch prints readably. The text fields are numbered from 1, and only the first
// wordsPerLine of them are taken.
std::vector<Words> wordsOf(const std::vector<GameWordRec>& items, int wordsPerLine)
{
    std::vector<Words> all;
    for (const GameWordRec& item : items) {
        Words words;
        for (int f = 1; f <= wordsPerLine; ++f)
            words.emplace_back(item.textField(f).bytes());
        all.push_back(words);
    }
    return all;
}

// The items are compared only when the outcome is Read, so a failing case leaves them empty.
struct ParseCase {
    const char* what;
    std::string bytes;
    int wordsPerLine;
    Outcome outcome;
    std::vector<Words> items;
};

TEST(EyeSpanTextParse, LinesAndWordsAreReadAsTheGamesTakeThem)
{
    // Six bytes of "a b c " and 249 of 'd' make 255, the longest line that loads. One byte more
    // makes 256, which fails.
    const std::string line255 = "a b c " + std::string(249, 'd');
    const std::string line256 = line255 + "d";
    // The limit counts the bytes before the line end: 255 and a CR LF still load. In the zero byte
    // case the zero is added as a char, which keeps it in the string, and it makes the 255 bytes
    // 256. Had it been skipped, that line would load.
    const ParseCase cases[] = {
        {"four words a line", "red apple green pear\r\nsun moon star sky\r\n", 4, Outcome::Read,
            {{"red", "apple", "green", "pear"}, {"sun", "moon", "star", "sky"}}},
        {"five words a line", "odd g1 g2 g3 g4\r\n", 5, Outcome::Read, {{"odd", "g1", "g2", "g3", "g4"}}},
        {"a last line without its line end is no item", "a b c d\r\ne f g h", 4, Outcome::Read, {{"a", "b", "c", "d"}}},
        {"an empty line ends the items", "a b c d\r\n\r\ne f g h\r\n", 4, Outcome::Read, {{"a", "b", "c", "d"}}},
        {"an empty first line gives no items", "\r\na b c d\r\n", 4, Outcome::Read, {}},
        {"an empty text gives no items", "", 4, Outcome::Read, {}},
        {"the byte after a CR is dropped, whatever it is", "a b c d\rXe f g h\r\n", 4, Outcome::Read,
            {{"a", "b", "c", "d"}, {"e", "f", "g", "h"}}},
        {"the last word takes the rest of the line", "a b c d e f\r\n", 4, Outcome::Read, {{"a", "b", "c", "d e f"}}},
        {"a line of two words leaves the others empty", "a b\r\n", 4, Outcome::Read, {{"a", "b", "", ""}}},
        {"words split at single spaces", "a  b c\r\n", 4, Outcome::Read, {{"a", "", "b", "c"}}},
        {"a 200-byte last word is cut at 63 bytes", "a b c " + std::string(200, 'w') + "\r\n", 4, Outcome::Read,
            {{"a", "b", "c", std::string(63, 'w')}}},
        {"a long first word is cut too", std::string(70, 'o') + " b c d e\r\n", 5, Outcome::Read,
            {{std::string(63, 'o'), "b", "c", "d", "e"}}},
        {"a line of 255 bytes loads", line255 + "\r\n", 4, Outcome::Read, {{"a", "b", "c", std::string(63, 'd')}}},
        {"a line of 256 bytes fails", "a b c d\r\n" + line256 + "\r\n", 4, Outcome::LineTooLong, {}},
        {"an unfinished line of 256 bytes fails too", line256, 4, Outcome::LineTooLong, {}},
        {"a zero byte is a byte of the line", line255.substr(0, 6) + '\0' + line255.substr(6) + "\r\n", 4,
            Outcome::LineTooLong, {}},
        {"a lone CR at the end is a read error", "a b c d\r\ne f g h\r", 4, Outcome::LoneCarriageReturn, {}},
    };
    for (const ParseCase& c : cases) {
        const EyeSpanText::Parsed parsed = EyeSpanText::parse(c.bytes, c.wordsPerLine);
        EXPECT_EQ(parsed.outcome, c.outcome) << c.what;
        // After a failure only the outcome is compared; what the item list then holds is left open
        // here.
        if (c.outcome == Outcome::Read) {
            EXPECT_EQ(wordsOf(parsed.items, c.wordsPerLine), c.items) << c.what;
        }
        // This runs for failed parses as well. A size strictly below kTextFieldSize leaves at
        // least one byte of the field for its terminator, even where a word of 70 or 200 bytes was
        // cut.
        for (const GameWordRec& item : parsed.items)
            for (int field = 1; field <= GameWordRec::kTextFieldCount; ++field)
                EXPECT_LT(item.textField(field).size(), GameWordRec::kTextFieldSize)
                    << c.what << ": every field stays terminated";
    }
}

// Loads the texts of game 1 through the game's folder and watches the alerts, which parse alone
// does not cover.
class EyeSpanTextLoad : public lumtest::GamesTest {
protected:
    // The items are emptied first, so whatever mItems holds afterwards comes from this call and
    // not from an earlier load in the same test.
    bool load(const char* textFile, int wordsPerLine = 4)
    {
        mItems.clear();
        return EyeSpanText::loadWords(textsOf(1), platform::MacRomanText(textFile), wordsPerLine, mItems);
    }
    std::vector<GameWordRec> mItems;
};

TEST_F(EyeSpanTextLoad, TheNamedTextIsLoadedElseTheFirst)
{
    // The two texts differ in their number of lines, one against two, so the item count already
    // tells which was loaded.
    writeGameText(1, "Animals", "fox owl bee ant\r\n");
    writeGameText(1, "Colours", "red blue green grey\r\nsun moon star sky\r\n");
    ASSERT_TRUE(load("Colours"));
    EXPECT_EQ(mItems.size(), 2u);
    // No text has this name, so the load falls back to the first one, Animals, with its single
    // line. The fallback counts as a success and shows no alert.
    ASSERT_TRUE(load("Gone"));
    ASSERT_EQ(mItems.size(), 1u);
    EXPECT_EQ(mItems[0].textField(1), platform::MacRomanText("fox"));
    EXPECT_TRUE(mAlerts.shown().empty());
}

TEST_F(EyeSpanTextLoad, ATextThatCannotBePlayedFailsWithItsMessage)
{
    struct Case {
        const char* what;
        std::string bytes;
        std::string message; // empty: no message of its own (the game's loading error follows)
    };
    // In the last case the empty first line ends the items before "a b c d" is reached. The text
    // was read without trouble, yet having no items still makes the load fail, silently.
    const Case cases[] = {
        {"a line too long", std::string(256, 'x') + "\r\n", LumAlert::errorText(ErrorKeys::kGameLineLengthErr)},
        {"a lone CR at the end", "a b c d\r", "Read Error in game word file. (-39)"},
        {"no items", "\r\na b c d\r\n", ""},
    };
    for (const Case& c : cases) {
        // The cases share one alert list and one text name, so the alerts of the case before must
        // go or the count of one below would be wrong.
        mAlerts.clear();
        writeGameText(1, "T", c.bytes);
        EXPECT_FALSE(load("T")) << c.what;
        EXPECT_TRUE(mItems.empty()) << c.what;
        // With no alert shown there is no first entry to look at, so the case ends here.
        if (c.message.empty()) {
            EXPECT_TRUE(mAlerts.shown().empty()) << c.what;
            continue;
        }
        // This has to stop the test when it fails, since the next lines read the first alert.
        ASSERT_EQ(mAlerts.shown().size(), 1u) << c.what;
        EXPECT_EQ(mAlerts.shown()[0].text, c.message) << c.what;
        EXPECT_EQ(mAlerts.shown()[0].style, platform::AlertStyle::Critical) << c.what;
    }
    // If the message lookup merely handed back its key, the comparison above would still hold.
    // This shows that a real text stands behind the key.
    EXPECT_NE(LumAlert::errorText(ErrorKeys::kGameLineLengthErr), ErrorKeys::kGameLineLengthErr);
}

TEST_F(EyeSpanTextLoad, ATextThatCannotBeReadIsNamedAndNoTextsAtAllSayNothing)
{
    // Nothing has been written for the game yet, so there is neither a named text nor a first one
    // to fall back on.
    EXPECT_FALSE(load("T"));
    EXPECT_TRUE(mAlerts.shown().empty()) << "the game has no texts: its loading error tells it";

    // A folder stands where a text is expected: its name can be found, but it cannot be read as a
    // file. The alert therefore names it.
    ASSERT_TRUE(platform::fs::createFolders(mData.dataFolder() + "Library/Game1/Planted"));
    EXPECT_FALSE(load("Planted"));
    ASSERT_EQ(mAlerts.shown().size(), 1u);
    EXPECT_EQ(mAlerts.shown()[0].text, alertText(ErrorKeys::kGameWordFileErr, {"Planted"}));
    EXPECT_EQ(mAlerts.shown()[0].style, platform::AlertStyle::Critical);
}

} // namespace
