/*
 * Fixes the behaviour of TextData on small texts whose byte offsets can be counted by hand. Two
 * positions matter throughout: the cursor, which reading, stepping and searching move, and the
 * anchor, which setStart takes from the cursor and useStart gives back to it. setPosition and
 * setData move both together. Word reading goes through helpers that turn the reader's output
 * arguments into comparable values, while sentence counts, percent positions and word searches run
 * from tables of cases.
 */
#include "reading/text/TextData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

/// One reading of the word reader, as the caller sees it.
struct Token {
    std::string word; // empty when the reader answered null
    // How many sentences this reading closed; the tests here see 0 or 1.
    std::int32_t sentences = 0;
    // 0 when the reading passed no separator.
    char separator = 0;
    bool endWithCR = false;

    // Lets one EXPECT_EQ compare all four fields, so a wrong separator or line-end flag fails even
    // where the word is right.
    bool operator==(const Token&) const = default;
};

// Mac Roman is the default because each of its characters is one byte, which makes offsets and
// character counts the same.
std::unique_ptr<TextData> load(std::string_view text, TextEncoding encoding = TextEncoding::MacRoman)
{
    auto data = std::make_unique<TextData>();
    data->initData(text, encoding);
    return data;
}

Token readToken(TextData& data, bool ignoreSeparators)
{
    Token t;
    // Starts at -1 so that the check for 0 after a null answer proves that the reader wrote the
    // length itself.
    TextOffset length = -1;
    const char* word = data.getNextWordAndLength(length, t.sentences, ignoreSeparators, t.separator, t.endWithCR);
    // The word is a stretch of the text with no terminator of its own, so it is copied by length.
    if (word)
        t.word.assign(word, static_cast<std::size_t>(length));
    else
        EXPECT_EQ(length, 0);
    return t;
}

std::vector<Token> readAll(std::string_view text, bool ignoreSeparators)
{
    auto data = load(text);
    std::vector<Token> tokens;
    // The limit of 100 readings ends the loop, with a failing comparison, should the reader ever
    // stop advancing.
    while (!data->endOfText() && tokens.size() < 100)
        tokens.push_back(readToken(*data, ignoreSeparators));
    return tokens;
}

TEST(TextData, EmptyTextIsAtBothEndsAndFindsNothing)
{
    // Null bytes with a size of 25 must count as an empty text; the size must not be believed.
    for (bool nullBytes : {true, false}) {
        SCOPED_TRACE(nullBytes ? "null bytes" : "size 0");
        TextData data;
        if (nullBytes)
            data.initData(nullptr, 25, TextEncoding::MacRoman);
        else
            data.initData(std::string_view(), TextEncoding::MacRoman);
        TextOffset size = -1;
        EXPECT_EQ(data.bufferAndSize(size), nullptr);
        EXPECT_EQ(size, 0);
        EXPECT_TRUE(data.endOfText());
        EXPECT_TRUE(data.startOfText());
        // The cursor of an empty text is at the end, and the end counts as 100 percent.
        EXPECT_EQ(data.percent(), 100);
        EXPECT_EQ(readToken(data, true), Token {});
        EXPECT_EQ(readToken(data, false), Token {});
        TextOffset length = -1;
        EXPECT_EQ(data.getNextFormattedLineAndLength(length), nullptr);
        EXPECT_EQ(length, 0);
        EXPECT_FALSE(data.searchForWord("a"));
        EXPECT_FALSE(data.searchForSentence("a"));
        // With nothing to move over, steps and positions alike leave the cursor at 0.
        data.forwardChars(3);
        EXPECT_EQ(data.current(), 0);
        data.setPosition(40);
        EXPECT_EQ(data.current(), 0);
        EXPECT_EQ(data.start(), 0);
    }
}

struct SentenceCase {
    const char* name;
    const char* text;
    std::vector<std::int32_t> counts; // sentence count of each word read, separators skipped
};

class SentenceCounts : public testing::TestWithParam<SentenceCase> { };

TEST_P(SentenceCounts, MarkTheWordsThatCloseASentence)
{
    auto data = load(GetParam().text);
    std::vector<std::int32_t> counts;
    while (!data->endOfText())
        counts.push_back(readToken(*data, true).sentences);
    EXPECT_EQ(counts, GetParam().counts);
}

// A word closes a sentence when its last byte before the separator is a mark, or when it ends the
// text. In said." the last byte is the quote, so the count is 0, while the final period of e.g.
// gives 1. With "end  " the word is not the end of the text: it counts 0, and a second reading,
// which finds only blanks, counts 1. The function at the end supplies the test names, which must
// be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(TextData, SentenceCounts,
    testing::Values(SentenceCase {"LastWordWithoutMark", "one two", {0, 1}},
        SentenceCase {"PeriodThenSpace", "Stop. Go", {1, 1}}, SentenceCase {"PeriodThenCR", "Stop.\rGo", {1, 1}},
        SentenceCase {"ExclamationAndQuestion", "Yes! No? Maybe", {1, 1, 1}},
        SentenceCase {"ClosingQuoteHidesThePeriod", "said.\" Then", {0, 1}},
        SentenceCase {"QuoteAtTheEnd", "he said.\"", {0, 1}}, SentenceCase {"Abbreviation", "e.g. this", {1, 1}},
        // LF is no separator: the two words run together, and the run ends the text.
        SentenceCase {"LineFeedJoinsWords", "Stop.\nGo", {1}},
        SentenceCase {"TrailingSeparatorsCloseASentence", "end  ", {0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextData, SeparatorsComeOneByOneUnlessIgnored)
{
    // Each blank takes a reading of its own, with a null word and the blank as separator. The word
    // after them then reports no separator.
    EXPECT_EQ(readAll("a  b", false),
        (std::vector<Token> {{"a", 0, 0, false}, {"", 0, ' ', false}, {"", 0, ' ', false}, {"b", 1, 0, false}}));
    // The skipped blanks are reported with the word that follows them, not with the one before.
    EXPECT_EQ(readAll("a  b", true), (std::vector<Token> {{"a", 0, 0, false}, {"b", 1, ' ', false}}));
    // Every separator is reported as a blank when skipped, as itself when delivered alone.
    EXPECT_EQ(readAll("a\t\rb", true), (std::vector<Token> {{"a", 0, 0, false}, {"b", 1, ' ', false}}));
    EXPECT_EQ(readAll("\tb", false), (std::vector<Token> {{"", 0, '\t', false}, {"b", 1, 0, false}}));
}

TEST(TextData, OnlySeparatorsToTheEndCloseASentenceWithoutAWord)
{
    auto data = load("   ");
    // Skipping runs into the end: the word is null, yet the reading still counts one sentence and
    // reports a blank.
    EXPECT_EQ(readToken(*data, true), (Token {"", 1, ' ', false}));
    EXPECT_TRUE(data->endOfText());
}

TEST(TextData, EndWithCRLooksPastBlanksOnly)
{
    // After the word the reader looks ahead over the two blanks and meets the CR. In the next two
    // texts a tab stops the look, so the flag stays false even with a CR behind it.
    EXPECT_EQ(readAll("word  \rnext", true).front(), (Token {"word", 0, 0, true}));
    EXPECT_EQ(readAll("word\t\rnext", true).front(), (Token {"word", 0, 0, false}));
    EXPECT_EQ(readAll("word \tnext", true).front(), (Token {"word", 0, 0, false}));
    // A blank run up to the end of the text finds no line end.
    EXPECT_EQ(readAll("word   ", true).front(), (Token {"word", 0, 0, false}));
}

TEST(TextData, LineReaderSwallowsEmptyLinesWithTheLineEndBeforeThem)
{
    auto data = load("abc\r\r\rdef");
    TextOffset length = -1;
    const char* line = data->getNextFormattedLineAndLength(length);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(std::string(line, 3), "abc");
    EXPECT_EQ(length, 3);
    // All three CRs are passed at once, so this call delivers "def" instead of two empty lines.
    // The call after it answers null for the end of the text.
    line = data->getNextFormattedLineAndLength(length);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(std::string(line, 3), "def");
    EXPECT_EQ(data->getNextFormattedLineAndLength(length), nullptr);

    auto leading = load("\rabc");
    // An empty first line has a pointer and length 0. Only null means that no line is left, so
    // callers must not take length 0 for the end. The cursor has passed the CR.
    EXPECT_NE(leading->getNextFormattedLineAndLength(length), nullptr);
    EXPECT_EQ(length, 0);
    EXPECT_EQ(leading->current(), 1);
}

struct PercentCase {
    const char* name;
    const char* text;
    std::int32_t percent;
    TextOffset position;
};

class PercentPositions : public testing::TestWithParam<PercentCase> { };

TEST_P(PercentPositions, LandOnTheFirstByteOfAWord)
{
    auto data = load(GetParam().text);
    // Moves the cursor off 0 first, so that an expected position of 0 shows a real move.
    data->setCurrent(3);
    data->setData(GetParam().percent);
    EXPECT_EQ(data->current(), GetParam().position);
    // A percent position sets the anchor along with the cursor.
    EXPECT_EQ(data->start(), GetParam().position);
}

// The share is rounded down to a byte and then moved to a word start. "ab cdefgh ij" has 12 bytes:
// 50 % is byte 6, inside the second word, and the cursor goes back to 3. "abcdefgh ij" has 11: 40
// % is byte 4, and the cursor goes back to 0. At 100 % the last word is taken, at byte 8 of "one
// two three", but a text that ends in a blank leaves the cursor at its end.
INSTANTIATE_TEST_SUITE_P(TextData, PercentPositions,
    testing::Values(PercentCase {"Zero", "alpha beta", 0, 0},
        // 10 bytes: 50 % is byte 5, the blank; the cursor goes past it.
        PercentCase {"OnASeparator", "alpha beta", 50, 6}, PercentCase {"InsideAWord", "ab cdefgh ij", 50, 3},
        PercentCase {"InsideTheFirstWord", "abcdefgh ij", 40, 0},
        PercentCase {"HundredEndsInAWord", "one two three", 100, 8},
        PercentCase {"HundredEndsInABlank", "one two ", 100, 8},
        // 1 % of 50 bytes is below one byte: the cursor stays at the start.
        PercentCase {"BelowOneByte", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", 1, 0},
        PercentCase {"AboveHundredIsHundred", "one two three", 250, 8},
        PercentCase {"BelowZeroIsZero", "one two three", -4, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextData, PercentIsTheAnchorsShareAndHundredAtTheEnd)
{
    auto data = load("0123456789");
    data->setPosition(3);
    data->setCurrent(8);
    // The anchor at 3 of 10 bytes gives 30, whatever the cursor at 8 says.
    EXPECT_EQ(data->percent(), 30);
    data->setCurrent(10);
    // The cursor at the end overrides the anchor, which is still at 3.
    EXPECT_EQ(data->percent(), 100);
}

TEST(TextData, PercentOfATextOverTwentyOneMegabytesDoesNotOverflow)
{
    // 30 MB: percent times size is far beyond 32 bits.
    std::string text;
    const std::string word = "abcd ";
    text.reserve(30'000'000);
    while (text.size() < 30'000'000)
        text += word;
    auto data = load(text);
    data->setData(99);
    // 99 times 30,000,000 is 2,970,000,000, above the 32-bit limit of 2,147,483,647, so the test
    // computes in TextOffset as well. The target is 29,700,000.
    const TextOffset target = TextOffset {99} * 30'000'000 / 100;
    // Words start at multiples of 5, and taking off the remainder gives the start of the word hit.
    // Here the remainder is 0.
    EXPECT_EQ(data->current(), target - target % 5);
    EXPECT_EQ(data->percent(), 99);
    data->setData(50);
    EXPECT_EQ(data->current(), 15'000'000);
    EXPECT_EQ(data->percent(), 50);
}

TEST(TextData, WordStepsBackAndForward)
{
    auto data = load("one two  three");
    data->setCurrent(9); // "three"
    data->backWords(1, false);
    EXPECT_EQ(data->current(), 4);
    data->setCurrent(6); // inside "two"
    // From inside a word, the first step back goes only to the start of that same word.
    data->backWords(1, false);
    EXPECT_EQ(data->current(), 4);
    data->setCurrent(9);
    // With true the walk goes one byte further, to the separator in front of the word.
    data->backWords(1, true);
    EXPECT_EQ(data->current(), 3); // the blank before "two"
    data->setCurrent(9);
    // More steps than there are words end at 0.
    data->backWords(5, false);
    EXPECT_EQ(data->current(), 0);
    // A step forward passes the word and all separators after it: "one " and then "two  " lead to
    // 9.
    data->forwardWords(2);
    EXPECT_EQ(data->current(), 9);
    data->forwardWords(0);
    EXPECT_EQ(data->current(), 9);
    data->forwardWords(3);
    EXPECT_TRUE(data->endOfText());
    data->setCurrent(3);
    data->pointToNextWord();
    EXPECT_EQ(data->current(), 4);
}

TEST(TextData, NeedToGoBackAnswersWhetherTheWalkStaysAfterTheStart)
{
    auto data = load("one two three");
    data->setCurrent(8);
    // One word back from 8 is 4, still after 0. Two words back is exactly 0, which already counts
    // as false.
    EXPECT_TRUE(data->needToGoBack(1));
    EXPECT_FALSE(data->needToGoBack(2));
    EXPECT_FALSE(data->needToGoBack(7));
    // The question is answered without moving the cursor.
    EXPECT_EQ(data->current(), 8);
    data->setCurrent(0);
    EXPECT_FALSE(data->needToGoBack(1));
}

TEST(TextData, CharacterStepsStayWithinTheText)
{
    auto data = load("abcdef");
    data->forwardChars(2);
    EXPECT_EQ(data->current(), 2);
    data->forwardChars(4); // reaches the size: the last byte instead
    EXPECT_EQ(data->current(), 5);
    data->backChars(9);
    EXPECT_EQ(data->current(), 0);
    // A position beyond the size goes to the last byte, but the size itself is accepted as the end
    // of the text. Stepping forward with forwardChars does not reach that end.
    data->setCurrent(99);
    EXPECT_EQ(data->current(), 5);
    data->setCurrent(6);
    EXPECT_TRUE(data->endOfText());
    data->setCurrent(-3);
    EXPECT_EQ(data->current(), 0);
}

TEST(TextData, ReCalculateReturnsToTheStartOfTheLatestWord)
{
    auto data = load("one  two three");
    // The first reading leaves the cursor at 3, right after "one". The second starts there, skips
    // two blanks and reads "two", so 3 is where reCalculate must return.
    readToken(*data, true);
    readToken(*data, true);
    data->reCalculate();
    EXPECT_EQ(data->current(), 3); // before the blanks that led to "two"
}

TEST(TextData, UseStartAndStartWordsFollowTheAnchor)
{
    auto data = load("one two three");
    data->setCurrent(4);
    data->setStart();
    data->setCurrent(11);
    EXPECT_EQ(std::string(data->startWords(), 3), "two");
    // Counted from the anchor to the end of the text, 13 - 4, and not to the cursor at 11.
    EXPECT_EQ(data->startLen(), 9);
    data->useStart();
    EXPECT_EQ(data->current(), 4);
}

TEST(TextData, AnchorsFromOutsideAreKeptWithinTheText)
{
    auto data = load("one two");
    data->setPosition(5'000'000'000LL);
    // The text has 7 bytes, so the anchor stops at 6, the last byte, and not at the end.
    EXPECT_EQ(data->start(), 6);
    EXPECT_EQ(data->current(), 6);
    EXPECT_LE(data->startLen(), 7);
    data->setPosition(-8);
    EXPECT_EQ(data->start(), 0);
}

TEST(TextData, MatchIgnoresTheCaseOfAsciiLettersOnly)
{
    EXPECT_TRUE(textMatchNoCase("THE", "the", 3));
    EXPECT_TRUE(textMatchNoCase("a1,", "A1,", 3));
    EXPECT_FALSE(textMatchNoCase("\x8E", "\x83", 1)); // accented letters compare exactly
    EXPECT_FALSE(textMatchNoCase("@", "`", 1)); // bit 32 only folds letters
    // Length 0 compares nothing and therefore matches.
    EXPECT_TRUE(textMatchNoCase("x", "y", 0));
}

struct SearchCase {
    const char* name;
    const char* text;
    const char* find;
    // Both cursor and anchor are put here before the search.
    TextOffset start;
    TextOffset found; // -1: not found
    TextEncoding encoding = TextEncoding::MacRoman;
};

class WordSearch : public testing::TestWithParam<SearchCase> { };

TEST_P(WordSearch, AcceptsWholeWordsOnly)
{
    const SearchCase& c = GetParam();
    auto data = load(c.text, c.encoding);
    data->setCurrent(c.start);
    data->setStart();
    const bool found = data->searchForWord(c.find);
    EXPECT_EQ(found, c.found >= 0);
    // A failed search must leave the cursor where it was.
    EXPECT_EQ(data->current(), found ? c.found : c.start);
    EXPECT_EQ(data->start(), c.start); // the anchor is the caller's
}

// Both sides of a match are checked. In "bathe the end" the match at 2 has a letter before it, so
// the search goes on to 6. Marks next to a word are accepted when a separator or the end of the
// text follows them, as in "stop!\"", but a letter or digit behind the mark refuses the match, as
// in "3,000" or "don't". Offsets count bytes: after "said " the opening quote takes one byte in
// Mac Roman, giving 6, and three in UTF-8, giving 8. An empty search text is never found.
INSTANTIATE_TEST_SUITE_P(TextData, WordSearch,
    testing::Values(SearchCase {"InsideAWordIsSkipped", "bathe the end", "the", 0, 6},
        SearchCase {"AtTheStartWithABlank", "The end", "the", 0, 0},
        SearchCase {"AtTheStartBeforeAComma", "The, end", "the", 0, 0},
        SearchCase {"AtTheStartInsideAWord", "Then end", "the", 0, -1},
        SearchCase {"SentenceMarkAfter", "The end. Next", "end", 0, 4},
        SearchCase {"UpperCaseFindsLower", "in the end", "THE", 0, 3},
        SearchCase {"AfterALineEnd", "one\rtwo three", "two", 0, 4},
        SearchCase {"AfterALineFeed", "one\ntwo three", "two", 0, 4},
        SearchCase {"AfterATab", "one\ttwo three", "two", 0, 4},
        SearchCase {"BeforeACR", "one two\rthree", "two", 0, 4},
        SearchCase {"BeforeAComma", "a steady rhythm, then rest", "rhythm", 0, 9},
        SearchCase {"BeforeMarksAndAClosingQuote", "he said \"stop!\" and went", "stop", 0, 9},
        SearchCase {"InBrackets", "the (rhythm) goes", "rhythm", 0, 5},
        SearchCase {"BeforeAColonAtTheEnd", "one thing:", "thing", 0, 4},
        SearchCase {"TheSearchTextsOwnMark", "one two, three", "two,", 0, 4},
        SearchCase {"TypographicQuotesInMacRoman", "said \xD2Stop\xD3 now", "stop", 0, 6},
        SearchCase {
            "TypographicQuotesInUtf8", "said \xE2\x80\x9CStop\xE2\x80\x9D now", "stop", 0, 8, TextEncoding::Utf8},
        SearchCase {"BeforeAnEllipsisInUtf8", "wait\xE2\x80\xA6 then", "wait", 0, 0, TextEncoding::Utf8},
        // A mark with a letter after it is inside a word.
        SearchCase {"BeforeAnAbbreviationsPeriod", "e.g. then", "e", 0, -1},
        SearchCase {"BeforeAThousandsComma", "3,000 people", "3", 0, -1},
        SearchCase {"BeforeAnApostrophe", "don't stop", "don", 0, -1},
        SearchCase {"AfterAnApostrophe", "don't stop", "t", 0, -1},
        SearchCase {"AfterAHyphen", "well-known fact", "known", 0, -1},
        SearchCase {"AfterACommaInsideAWord", "a,b c", "b", 0, -1},
        SearchCase {"AfterABracketInsideAWord", "a(b) c", "b", 0, -1},
        SearchCase {"FromTheCursorOn", "two one two", "two", 1, 8},
        SearchCase {"EndsTheText", "in the end", "end", 0, 7},
        SearchCase {"EndsTheTextWithASentenceMark", "in the end.", "end", 0, 7},
        SearchCase {"TheWholeText", "end", "end", 0, 0}, SearchCase {"LongerThanTheText", "end", "ending", 0, -1},
        SearchCase {"CursorPastTheLastPlace", "one two", "two", 5, -1}, SearchCase {"EmptyText", "one two", "", 0, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextData, SearchTextLongerThanTheSearchAreaIsNotFound)
{
    const std::string longWord(300, 'x');
    auto data = load("a " + longWord + " b");
    // 300 letters are refused although the text contains them as a whole word; 255 letters, below,
    // are still found.
    EXPECT_FALSE(data->searchForWord(longWord));
    EXPECT_FALSE(data->searchForSentence(longWord));
    EXPECT_EQ(data->current(), 0);
    const std::string fits(255, 'y');
    auto other = load("a " + fits + " b");
    EXPECT_TRUE(other->searchForWord(fits));
    EXPECT_EQ(other->current(), 2);
}

TEST(TextData, SentenceSearchGoesToTheStartOfTheSentence)
{
    auto data = load("One two. Three four five. Six");
    // The match is at 20. From there the search walks back to the period at 7 and over the blank,
    // to "Three" at 9.
    EXPECT_TRUE(data->searchForSentence("five"));
    EXPECT_EQ(data->current(), 9);
    // The search before left the cursor at 9, behind "two". With no sentence end in front of the
    // match, the sentence starts at 0.
    data->setCurrent(0);
    EXPECT_TRUE(data->searchForSentence("two"));
    EXPECT_EQ(data->current(), 0);
    data->setCurrent(0);
    EXPECT_TRUE(data->searchForSentence("Six"));
    EXPECT_EQ(data->current(), 26);
    // Separators after the sentence end are passed over.
    auto spaced = load("Go.\r\r  Next word");
    EXPECT_TRUE(spaced->searchForSentence("word"));
    EXPECT_EQ(spaced->current(), 7);
    // A one-letter match that ends the text is looked at without reading past it.
    auto last = load("a. b");
    EXPECT_TRUE(last->searchForSentence("b"));
    EXPECT_EQ(last->current(), 3);
}

TEST(TextData, Utf8CursorStaysOnCharacterBoundaries)
{
    // "café é" in UTF-8: é is two bytes (C3 A9).
    auto data = load("caf\xC3\xA9 \xC3\xA9", TextEncoding::Utf8);
    data->setCurrent(4); // the second byte of é
    // A position inside a character goes back to its first byte.
    EXPECT_EQ(data->current(), 3);
    // A step forward rounds the other way: byte 4 is inside the character, so the cursor goes on
    // to 5. Rounding back would leave it at 3 for good.
    data->forwardChars(1); // into é: past it
    EXPECT_EQ(data->current(), 5);
    data->setCurrent(2);
    data->forwardChars(1);
    EXPECT_EQ(data->current(), 3);
    // At the limit it rounds back after all: the last byte is 7, and its character starts at 6.
    data->forwardChars(10); // the last byte is inside the last é
    EXPECT_EQ(data->current(), 6);
    data->setCurrent(100);
    EXPECT_EQ(data->current(), 6);
    data->setCurrent(8);
    EXPECT_TRUE(data->endOfText());
    // One byte back from 8 is 7, the second byte of the last character, so the cursor goes on to
    // 6.
    data->backChars(1);
    EXPECT_EQ(data->current(), 6);
}

TEST(TextData, MacRomanCursorMovesByBytes)
{
    auto data = load("caf\xC3\xA9", TextEncoding::MacRoman);
    // The same two bytes are two characters in Mac Roman, so offset 4 stays as it is.
    data->setCurrent(4);
    EXPECT_EQ(data->current(), 4);
}

TEST(TextData, SearchTextIsTakenIntoTheEncodingOfTheText)
{
    auto macRoman = load("un caf\x8E noir", TextEncoding::MacRoman);
    auto bytes = macRoman->searchTextFromUtf8("caf\xC3\xA9");
    // Must hold before the value is used: the answer is an optional, empty when the text cannot be
    // converted.
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, "caf\x8E");
    // The converted bytes go straight into the search, which compares them with the text byte by
    // byte apart from the case of ASCII letters.
    EXPECT_TRUE(macRoman->searchForWord(*bytes));
    EXPECT_EQ(macRoman->current(), 3);
    // One character without a Mac Roman form makes the whole answer empty; no partly converted
    // text is handed out.
    EXPECT_FALSE(macRoman->searchTextFromUtf8("\xE2\x82\xAC\xE2\x86\x90")); // no Mac Roman form for ←

    auto utf8 = load("un caf\xC3\xA9 noir", TextEncoding::Utf8);
    auto same = utf8->searchTextFromUtf8("caf\xC3\xA9");
    ASSERT_TRUE(same);
    EXPECT_TRUE(utf8->searchForWord(*same));
    EXPECT_EQ(utf8->current(), 3);
}

TEST(TextData, ANewTextReplacesTheOldOneAtItsStart)
{
    auto data = load("one two three");
    // Moves cursor and anchor away from 0, so that the zeros below show that loading resets both.
    data->setPosition(8);
    data->initData(std::string_view("four five"), TextEncoding::Utf8);
    EXPECT_EQ(data->current(), 0);
    EXPECT_EQ(data->start(), 0);
    EXPECT_EQ(data->encoding(), TextEncoding::Utf8);
    TextOffset size = 0;
    EXPECT_EQ(std::string(data->bufferAndSize(size), 9), "four five");
    EXPECT_EQ(size, 9);
}

} // namespace
