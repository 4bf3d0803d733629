// The five games' line formats as one table: each rule with its message and selection, and
// what passes; then the cleaned form the checks read and the bytes a saved text holds.

#include "games/texts/GameTextValidator.h"
#include "games/texts/GameTextForm.h"

#include "core/files/LumFile.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "games/GameTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One text for one game and the fault expected from it. When message is empty the text must pass,
// and the severity and selection of that row are not looked at.
struct Case {
    const char* name;
    int game;
    std::string text; // the editor's UTF-8 text
    std::string message; // empty: the text passes
    int severity;
    std::string selected; // the characters the fault selects
};

// Builds words of an exact length, so the table can stand right at a limit and one past it: n(12)
// passes in game 1 and n(13) does not.
std::string n(int count, char c = 'a')
{
    return std::string(static_cast<std::size_t>(count), c);
}
std::string quoted(const std::string& s)
{
    return "\"" + s + "\"";
}
std::string sets(std::initializer_list<std::string> parts)
{
    // Puts each part in double quotes with one blank between them, so {"a", "", "c"} gives "a" ""
    // "c". An empty part keeps its pair of quotes, which is how the table writes an empty set.
    std::string line;
    for (const std::string& p : parts)
        line += (line.empty() ? "" : " ") + quoted(p);
    return line;
}
std::string key(const char* k)
{
    // Takes the wording from the shared error texts, so rewording one of them does not break the
    // table.
    return LumAlert::errorText(k);
}

class GameTextValidatorTest : public lumtest::GamesTest { };

TEST_F(GameTextValidatorTest, EachRuleOfEachGameGivesItsMessageAndSelection)
{
    const std::string six = sets({"one", "two", "three", "four", "five", "six"});
    // The rows are grouped by game. Words are split at single blanks, so a double blank counts as
    // one word too many. An overlong word is selected whole in game 1 but only by its last letter
    // in games 2 and 5. In games 3 and 4 a fault in one set selects a single quote character,
    // while a wrongly built line is selected whole. A text without words has severity 1 in game 1
    // and 2 in game 2.
    const Case cases[] = {
        // Eye-Span
        {"four words pass", 1, "red green blue gold\nab cd ef gh\n", "", 0, ""},
        {"three words", 1, "red green blue gold\nab cd ef", "Line contains fewer than 4 words:\n\nab cd ef", 2,
            "ab cd ef"},
        {"two blanks between words", 1, "ab cd  ef gh", "Line contains more than 4 words:\n\nab cd  ef gh", 2,
            "ab cd  ef gh"},
        {"an empty line inside", 1, "ab cd ef gh\n\nab cd ef gh", "Line contains fewer than 4 words:\n\n", 2, ""},
        {"twelve letters pass", 1, n(12) + " b c d", "", 0, ""},
        {"a word over its limit", 1, "ab " + n(13) + " c d", "Words can only be 12 characters:\n\n" + n(13), 2, n(13)},
        {"no text", 1, " \n\n", key(ErrorKeys::kNoText), 1, ""},
        // Eye-Span Comprehension
        {"five words pass", 2, "a b c d e", "", 0, ""},
        {"four words", 2, "a b c d", "Line contains fewer than 5 words:\n\na b c d", 2, "a b c d"},
        {"six words", 2, "a b c d e f", "Line contains more than 5 words:\n\na b c d e f", 2, "a b c d e f"},
        {"a long word selects its last letter", 2, "a b c d " + n(12) + "z",
            "Words can only be 12 characters:\n\n" + n(12) + "z", 2, "z"},
        {"no text, critical", 2, "", key(ErrorKeys::kNoText), 2, ""},
        // Tachistoscope
        {"four sets pass", 3, sets({n(30), "b", "c d", "e"}) + "\n" + sets({"1", "2", "3", "4"}), "", 0, ""},
        {"a set over its limit", 3, sets({"a", n(31, 'b'), "c", "d"}),
            "Words can only be 30 characters:\n\n" + quoted(n(31, 'b')), 2, "\""},
        {"an empty set", 3, sets({"a", "b", "", "d"}), "Empty text set.", 2, "\""},
        {"a blank set", 3, sets({"a", "   ", "c", "d"}), key(ErrorKeys::kBlankTextSetErr), 2, "\""},
        {"a blank before the first quote", 3, " " + sets({"a", "b", "c", "d"}),
            "Format error:\n\n " + sets({"a", "b", "c", "d"})
                + ".  Make sure there are 4 sets of text surrounded by double quotes.",
            2, " " + sets({"a", "b", "c", "d"})},
        {"no blank between sets", 3, "\"a\"\"b\" \"c\" \"d\"",
            "Format error:\n\n\"a\"\"b\" \"c\" \"d\".  Make sure there are 4 sets of text surrounded by double quotes.",
            2, "\"a\"\"b\" \"c\" \"d\""},
        {"text after the last quote", 3, sets({"a", "b", "c", "d"}) + "x",
            "Format error:\n\n" + sets({"a", "b", "c", "d"})
                + "x.  Make sure there are 4 sets of text surrounded by double quotes.",
            2, sets({"a", "b", "c", "d"}) + "x"},
        {"three sets end the line early", 3, sets({"a", "b", "c"}),
            "Format error:\n\n" + sets({"a", "b", "c"})
                + ".  Make sure there are 4 sets of text surrounded by double quotes.",
            2, sets({"a", "b", "c"})},
        {"a line without quotes", 3, sets({"a", "b", "c", "d"}) + "\nplain words",
            "Line contains fewer than 4 text sets (surrounded by double quotes):\n\nplain words", 2, "plain words"},
        // Flash Card
        {"six sets with an empty second pass", 4, sets({n(60), "", "c", "d", "e", n(30)}), "", 0, ""},
        {"set one over its limit", 4, sets({n(61), "b", "c", "d", "e", "f"}),
            "Text fields 1-2 can only be 60 characters:\n\n" + quoted(n(61)), 2, "\""},
        {"set four over its limit", 4, sets({"a", "b", "c", n(31), "e", "f"}),
            "Text fields 3-6 can only be 30 characters:\n\n" + quoted(n(31)), 2, "\""},
        {"an empty third set", 4, sets({"a", "b", "", "d", "e", "f"}), key(ErrorKeys::kNoText), 2, "\""},
        {"a blank first set", 4, sets({" ", "b", "c", "d", "e", "f"}), key(ErrorKeys::kBlankTextSetErr), 2, "\""},
        {"an unclosed fifth set", 4, sets({"a", "b", "c", "d"}) + " \"e",
            "Line contains fewer than 6 text sets (surrounded by double quotes):\n\n" + sets({"a", "b", "c", "d"})
                + " \"e.\n\nNote: 2nd text set can be empty (no text between double quotes).",
            2, sets({"a", "b", "c", "d"}) + " \"e"},
        {"an opening quote without a blank before it", 4, "\"a\" \"b\"x\"c\" \"d\" \"e\" \"f\"",
            "Format error:\n\n\"a\" \"b\"x\"c\" \"d\" \"e\" \"f\".  Make sure there are 6 sets of text surrounded by "
            "double "
            "quotes.\n\nNote: 2nd test set can be empty (no text between double quotes).",
            2, "\"a\" \"b\"x\"c\" \"d\" \"e\" \"f\""},
        {"two good cards", 4, six + "\n" + six + "\n", "", 0, ""},
        // Search/Scan
        {"any line shape passes", 5, "one\n\n  two three  four\n" + n(40), "", 0, ""},
        {"a word over forty", 5, "short " + n(41, 'q') + " end", "Words can only be 40 characters:\n\n" + n(41, 'q'), 2,
            "q"},
        // A character Mac Roman lacks, in every game
        {"a character Mac Roman lacks", 5, "caf\xC3\xA9 goes \xE2\x86\x92 \xE4\xB8\xAD",
            formatWithStrings(key(ErrorKeys::kGameTextCharacterErr), {"\xE2\x86\x92"}), 2, "\xE2\x86\x92"},
        {"Mac Roman accents pass", 1, "caf\xC3\xA9 na\xC3\xAFve \xC3\xBC ber", "", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto fault = GameTextValidator::validateText(c.game, c.text);
        if (c.message.empty()) {
            // The message is read only when the expectation fails, which is when there is a fault,
            // so an absent one is never dereferenced.
            EXPECT_FALSE(fault) << fault->message;
            continue;
        }
        ASSERT_TRUE(fault);
        EXPECT_EQ(fault->message, c.message);
        EXPECT_EQ(fault->severity, c.severity);
        // The selection counts characters of the text as typed.
        const std::u32string chars = [&] {
            // Holds the byte offset at which each character starts; UTF-8 continuation bytes
            // (binary 10xxxxxx) are skipped. In "café goes →" the é takes bytes 3 and 4, so the
            // arrow is character 10 but starts at byte 11.
            std::u32string out;
            for (std::size_t i = 0; i < c.text.size(); ++i)
                if ((static_cast<unsigned char>(c.text[i]) & 0xC0) != 0x80)
                    out += static_cast<char32_t>(i);
            return out;
        }();
        // Both ends must be in order and within the text before they serve as indexes below; an
        // end equal to the character count is allowed.
        ASSERT_LE(fault->selectionStart, fault->selectionEnd);
        ASSERT_LE(fault->selectionEnd, chars.size());
        // Turns character positions into byte offsets. A position just past the last character has
        // no entry and stands for the end of the text. For the arrow, characters 10 to 11 become
        // bytes 11 to 14, which cut out its three bytes.
        const std::size_t from = fault->selectionStart < chars.size() ? chars[fault->selectionStart] : c.text.size();
        const std::size_t to = fault->selectionEnd < chars.size() ? chars[fault->selectionEnd] : c.text.size();
        EXPECT_EQ(c.text.substr(from, to - from), c.selected);
    }
}

TEST_F(GameTextValidatorTest, SelectionsFollowTheTypedTextPastBlanksTheCleaningDrops)
{
    // Blanks at the end of the first line and a CR are not in the cleaned text; the second
    // line's fault still selects that line as typed.
    const std::string text = "ab cd ef gh   \r\nab cd ef";
    const auto fault = GameTextValidator::validateText(1, text);
    ASSERT_TRUE(fault);
    // The first line takes 11 characters, 3 blanks, a CR and an LF, so the second runs from 16 to
    // 24. Positions in the cleaned text that were not mapped back would start four too early. The
    // text is plain ASCII, so characters and bytes agree here.
    EXPECT_EQ(text.substr(fault->selectionStart, fault->selectionEnd - fault->selectionStart), "ab cd ef");
}

TEST_F(GameTextValidatorTest, StoredTextsAreCheckedInTheFormTheyAreSavedIn)
{
    // The CR LF at the end closes the last line and does not open an empty one, which would fail
    // for having fewer than 4 words.
    EXPECT_FALSE(GameTextValidator::validateStored(1, "a b c d\r\ne f g h\r\n"));
    const auto fault = GameTextValidator::validateStored(1, "a b c d\r\ne f g\r\n");
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->message, "Line contains fewer than 4 words:\n\ne f g");
    // A stored text made of line ends alone is a fault too, not an empty text that passes.
    EXPECT_TRUE(GameTextValidator::validateStored(3, "\r\n\r\n"));
}

TEST(GameTextForm, CleaningGivesTheBytesOfTheSharedCleanerWithTheirOrigins)
{
    // The samples mix what cleaning has to deal with: no text at all, blanks before line ends,
    // several line ends at the close, doubled CRs, a tab, and leading blanks.
    for (const std::string text : {"", "a", "a  \nb \r\n\n\n", " \n \n", "x\r\r\ny  z \t \n", "  lead\n"}) {
        std::string shared = text;
        // The shared cleaner changes its argument in place, so it works on a copy and text stays
        // as the source for the origins.
        LumFile::stripTrailingBlanksCRLF(shared);
        const CleanedGameText cleaned = GameTextForm::clean(platform::MacRomanText(text));
        const std::string& bytes = cleaned.text.bytes();
        EXPECT_EQ(bytes, shared) << text;
        // There is one origin for each cleaned byte, the index of that byte in the input. Each one
        // must lead back to an equal byte, so cleaning may drop bytes but not alter them; the
        // validator needs such a way back to select in the typed text.
        ASSERT_EQ(cleaned.origin.size(), bytes.size());
        for (std::size_t i = 0; i < bytes.size(); ++i)
            EXPECT_EQ(text[cleaned.origin[i]], bytes[i]);
    }
}

TEST(GameTextForm, FourWordsWithoutAFinalLineEndSaveWithCrLfAndOpenThenSaveGivesTheSameBytes)
{
    const auto fileBytes = [](const char* text) { return GameTextForm::fileBytes(platform::MacRomanText(text)); };
    // Saving turns each LF into CR LF and ends the last line with one as well.
    EXPECT_EQ(fileBytes("red green blue gold"), "red green blue gold\r\n");
    EXPECT_EQ(fileBytes("a b c d\n"), "a b c d\r\n\r\n"); // a final line end adds an empty line
    EXPECT_EQ(fileBytes("a b c d\ne f g h"), "a b c d\r\ne f g h\r\n");
    // A lone CR at the end stays as it is and gets neither an LF nor a further line end.
    EXPECT_EQ(fileBytes("a b c d\r"), "a b c d\r");

    const std::string stored = "a b c d\r\ne f g h\r\n";
    const std::string shown = GameTextForm::editorText(stored);
    // Opening drops the final CR LF that saving adds. If it stayed, each round of opening and
    // saving would add another empty line, as the example with a final LF above shows.
    EXPECT_EQ(shown, "a b c d\ne f g h");
    EXPECT_EQ(GameTextForm::fileBytes(*GameTextForm::toMacRoman(shown)), stored);
    // The editor works in UTF-8: the single Mac Roman byte 0x8E becomes the two bytes of é.
    EXPECT_EQ(GameTextForm::editorText("caf\x8E\r\n"), "caf\xC3\xA9");
}

TEST(GameTextForm, ConversionNamesTheFirstCharacterMacRomanLacks)
{
    std::string bad;
    EXPECT_EQ(GameTextForm::toMacRoman("caf\xC3\xA9", &bad), platform::MacRomanText("caf\x8E"));
    // The euro sign passes, since Mac Roman has it. The arrow is the first character without a
    // place there, and the ideograph after it goes unnamed.
    EXPECT_FALSE(GameTextForm::toMacRoman("a \xE2\x82\xAC b \xE2\x86\x92 \xE4\xB8\xAD", &bad));
    EXPECT_EQ(bad, "\xE2\x86\x92");
    // Bytes that are not valid UTF-8 make the conversion fail too; what is then named is left open
    // here.
    EXPECT_FALSE(GameTextForm::toMacRoman("bad \xFF byte", &bad));
}

} // namespace
