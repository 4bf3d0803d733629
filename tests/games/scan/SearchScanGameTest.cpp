// The Search/Scan game on a fake clock with a fixed-width page: the tokens of its texts, the
// layout of the pages, the search word, a turn from Space through clicks and the end of the
// time to the judgement two ticks later, the page keys and images, and the reloads.
#include "games/scan/SearchScanGame.h"
#include "games/scan/ScanPageLayout.h"
#include "games/scan/ScanPageView.h"
#include "games/scan/ScanTextMeasurer.h"
#include "games/scan/ScanTokens.h"

#include "core/messages/DisplayKeys.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "games/GameTestSupport.h"
#include "games/records/GameRecordFile.h"
#include "platform/text/MacRoman.h"
#include "platform/text/StringTables.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

using lumtest::CountingSounds;
using lumtest::RecordingGameView;
using lumtest::ScriptedRandom;

namespace {

/// Every byte the same width, every text the same height, on a page whose size the test sets.
class FixedWidthScanMeasurer final : public ScanTextMeasurer {
public:
    // The four numbers fix the whole layout, so each expected edge in the tests can be worked out
    // by hand. The origin stays at x 0.
    FixedWidthScanMeasurer(float charWidth, float lineHeight, float width, float height)
        : mCharWidth(charWidth)
        , mLineHeight(lineHeight)
        , mWidth(width)
        , mHeight(height)
    {
    }
    // The width counts bytes of the Mac Roman text and rests on no font: at 10 units a byte "bbb"
    // is 30 wide.
    float textWidth(const platform::MacRomanText& text) const override
    {
        return mCharWidth * static_cast<float>(text.size());
    }
    float textHeight(const platform::MacRomanText&) const override { return mLineHeight; }
    float boundsX() const override { return 0.0f; }
    float boundsWidth() const override { return mWidth; }
    float boundsHeight() const override { return mHeight; }

    float mCharWidth;
    float mLineHeight;
    float mWidth;
    float mHeight;
};

/// Lays out with a fixed-width measurer and keeps what the game asked of its view.
class RecordingPageView final : public ScanPageView {
public:
    // The placing is done by the real ScanPageLayout, so the pages and rectangles the game works
    // with are genuine; the double adds just the count of layouts.
    std::int16_t mapWordsToScreen(std::vector<GameWordRec>& words) override
    {
        ++layouts;
        return ScanPageLayout::mapWordsToScreen(words, measurer);
    }
    // Keeps a pointer to the game's own list, not a copy, so it must not be used after that game
    // is gone. Page 0 stands for the prompt: no word lies on it, as placed tokens have pages from
    // 1.
    void displayQuestion(
        const std::vector<GameWordRec>& w, const platform::MacRomanText& word, const std::string& p) override
    {
        words = &w;
        searchWord = word;
        prompt = p;
        promptShown = true;
        showing = false;
        page = 0;
    }
    void startDisplay() override
    {
        page = 1;
        promptShown = false;
        showing = true;
    }
    void showPage(std::int16_t p) override { page = p; }
    void idle() override { showing = false; }
    void showTimeBar(bool shown) override { timeBarShown = shown; }
    void updatePercent(float p) override { percent = p; }
    void setPageButtonsEnabled(bool enabled) override { pageButtons = enabled; }
    void setPageImages(const std::string& u, const std::string& d) override
    {
        up = u;
        down = d;
    }

    /// The index of the first token of the shown page with these bytes; -1 when none.
    int indexOnPage(const std::string& token) const
    {
        for (std::size_t i = 0; i < words->size(); ++i)
            if ((*words)[i].page == page && (*words)[i].wordText().bytes() == token)
                return static_cast<int>(i);
        return -1;
    }

    // With margins of 4 on each side this page holds 14 lines, (300 - 8) / 20, of up to 392 units.
    // The 20 bytes of the usual test text take 200, so it fits on one line of one page.
    FixedWidthScanMeasurer measurer {10.0f, 20.0f, 400.0f, 300.0f};
    int layouts = 0;
    const std::vector<GameWordRec>* words = nullptr;
    platform::MacRomanText searchWord;
    std::string prompt;
    bool promptShown = false;
    bool showing = false;
    // This and the next fields start at values a readied game has to change, such as a shown time
    // bar and enabled page buttons. A call that was left out therefore shows up as a failed
    // expectation.
    std::int16_t page = -1;
    bool timeBarShown = true;
    float percent = -1.0f;
    bool pageButtons = true;
    std::string up;
    std::string down;
};

std::vector<std::string> wordsOf(const std::vector<GameWordRec>& items)
{
    std::vector<std::string> words;
    for (const GameWordRec& item : items)
        words.push_back(item.wordText().bytes());
    return words;
}

// Items are the pieces the game plays with: words, runs of blanks and line ends. A line end is a
// single "\r" token, because the byte after a CR is swallowed; a word or run longer than 40 bytes
// is cut into pieces of 40 and a rest.
TEST(ScanTokens, TextsGiveTheirTokensInTextOrder)
{
    const std::string blanks100(100, ' ');
    // The case with zero bytes passes its length of 7, since a string built from the literal alone
    // would end at the first zero and hold just "c".
    const struct {
        const char* name;
        std::string bytes;
        std::vector<std::string> tokens;
    } cases[] = {
        {"a sentence and its line end", "The dog saw the cat.\r\n",
            {"The", " ", "dog", " ", "saw", " ", "the", " ", "cat.", "\r"}},
        {"runs of blanks are one token", "a   b\r\n", {"a", "   ", "b", "\r"}},
        {"a last lone CR is a line end", "a\r\nb\r", {"a", "\r", "b", "\r"}},
        {"the byte after a CR is dropped whatever it is", "a\rXb", {"a", "\r", "b"}},
        {"a last word without a line end", "a b", {"a", " ", "b"}},
        {"a run of 100 blanks in pieces of 40", "a" + blanks100 + "b",
            {"a", std::string(40, ' '), std::string(40, ' '), std::string(20, ' '), "b"}},
        {"a 90-byte word in pieces of 40", std::string(90, 'w'),
            {std::string(40, 'w'), std::string(40, 'w'), std::string(10, 'w')}},
        {"zero bytes add nothing to a word", std::string("c\0at\0\r\n", 7), {"cat", "\r"}},
        {"an empty text", "", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wordsOf(ScanTokens::items(c.bytes)), c.tokens) << c.name;
}

// tokenize is the step with the larger limit: 300 blanks give 255 + 45 and 260 letters give 255 +
// 5. The limit of 40 seen in items does not show in its result.
TEST(ScanTokens, AReadTokenHoldsAtMost255Bytes)
{
    const std::vector<std::string> tokens = ScanTokens::tokenize(std::string(300, ' ') + std::string(260, 'w'));
    const std::vector<std::string> expected
        = {std::string(255, ' '), std::string(45, ' '), std::string(255, 'w'), std::string(5, 'w')};
    EXPECT_EQ(tokens, expected);
}

// Blanks and line ends do not count as words, wherever they stand. The first text has its one word
// last, so the search may not stop at the leading blank or the line end.
TEST(ScanTokens, OnlyATextWithAWordCanBePlayed)
{
    EXPECT_TRUE(ScanTokens::hasWord(ScanTokens::items(" \r\n x")));
    EXPECT_FALSE(ScanTokens::hasWord(ScanTokens::items("")));
    EXPECT_FALSE(ScanTokens::hasWord(ScanTokens::items("   \r\n\r\n  \r")));
}

// Coordinates grow upward and each rectangle is left, bottom, right, top. The first line of a page
// has its top at 70 - 4 = 66 and its bottom at 66 - 20 = 46; the next ones end at 26 and 6.
TEST(ScanPageLayout, WordsFlowOnLinesAndPagesFromTheTopLeft)
{
    // 10 units a byte, lines of 20 on a page of 100 by 70: width limit 92, 3 lines a page.
    FixedWidthScanMeasurer measurer(10.0f, 20.5f, 100.0f, 70.0f);
    std::vector<GameWordRec> words = ScanTokens::items("aaaa bbb\r\ncc dddddddd e\r\nf");
    // The measured 20.5 becomes a whole 20, and (70 - 8) / 20 leaves 3 whole lines a page.
    EXPECT_EQ(ScanPageLayout::lineHeight(measurer), 20);
    EXPECT_EQ(ScanPageLayout::linesPerPage(measurer), 3);
    EXPECT_EQ(ScanPageLayout::mapWordsToScreen(words, measurer), 2);

    // The line ends of the text are left out of this table, as they get no place. A blank that no
    // longer fits is moved like a word, which is why page 2 starts with one and "e" begins at 14.
    const struct {
        std::string token;
        float left, bottom, right, top;
        std::int16_t page;
    } placed[] = {
        {"aaaa", 4, 46, 44, 66, 1},
        {" ", 44, 46, 54, 66, 1},
        {"bbb", 54, 46, 84, 66, 1},
        {"cc", 4, 26, 24, 46, 1},
        {" ", 24, 26, 34, 46, 1},
        {"dddddddd", 4, 6, 84, 26, 1}, // 34 + 80 passes 92: the next line
        {" ", 4, 46, 14, 66, 2}, // 84 + 10 passes 92: a fourth line, so the next page
        {"e", 14, 46, 24, 66, 2},
        {"f", 4, 26, 14, 46, 2},
    };
    // Counts placed tokens, so it runs behind the index in words by the number of line ends
    // passed.
    std::size_t at = 0;
    for (const GameWordRec& word : words) {
        // A line end moves the layout to the next line but keeps page 0, and so belongs to no page
        // that can be shown.
        if (ScanTokens::isLineEnd(word)) {
            EXPECT_EQ(word.page, 0);
            continue;
        }
        // Stops the test before it reads past the table if the layout yields more tokens than
        // expected.
        ASSERT_LT(at, std::size(placed));
        const auto& p = placed[at++];
        EXPECT_EQ(word.wordText().bytes(), p.token);
        EXPECT_FLOAT_EQ(word.wordRect[0], p.left) << p.token;
        EXPECT_FLOAT_EQ(word.wordRect[1], p.bottom) << p.token;
        EXPECT_FLOAT_EQ(word.wordRect[2], p.right) << p.token;
        EXPECT_FLOAT_EQ(word.wordRect[3], p.top) << p.token;
        EXPECT_EQ(word.page, p.page) << p.token;
    }
    // Catches the opposite case, where tokens are missing and the loop ends early without a failed
    // comparison.
    EXPECT_EQ(at, std::size(placed));
}

// The 12 bytes stay one token, being under the limit of 40, and measure 120 against a usable 92.
// The wrap happens once and the word is then placed whole, from 4 to 124, instead of being wrapped
// again on each new line.
TEST(ScanPageLayout, AWordTooWideForAnyLineStartsANewLineAndRunsPastTheEdge)
{
    FixedWidthScanMeasurer measurer(10.0f, 20.0f, 100.0f, 300.0f);
    std::vector<GameWordRec> words = ScanTokens::items(std::string(12, 'w'));
    EXPECT_EQ(ScanPageLayout::mapWordsToScreen(words, measurer), 1);
    ASSERT_EQ(words.size(), 1u);
    // Its line would have been the first, empty one: it goes to the second all the same.
    EXPECT_FLOAT_EQ(words[0].wordRect[3], 300.0f - 4.0f - 20.0f);
    EXPECT_FLOAT_EQ(words[0].wordRect[0], 4.0f);
    EXPECT_FLOAT_EQ(words[0].wordRect[2], 124.0f);
}

// Both results are held at 1 or more, so the layout can divide by them and move on. A height of 0
// or NaN counts as 1, giving (300 - 8) / 1 = 292 lines; a page of height 5 or 20 has no room for a
// line of 20 after its margins and still gets one.
TEST(ScanPageLayout, ASmallPageOrAZeroLineHeightStillHoldsALineAPage)
{
    const struct {
        const char* name;
        float lineHeight, height;
        int lineH, lines;
    } cases[] = {
        {"no line height", 0.0f, 300.0f, 1, 292},
        {"a page lower than its margins", 20.0f, 5.0f, 20, 1},
        {"a page lower than one line", 20.0f, 20.0f, 20, 1},
        {"a line height that is no number", std::numeric_limits<float>::quiet_NaN(), 50.0f, 1, 42},
    };
    for (const auto& c : cases) {
        FixedWidthScanMeasurer measurer(10.0f, c.lineHeight, 100.0f, c.height);
        EXPECT_EQ(ScanPageLayout::lineHeight(measurer), c.lineH) << c.name;
        EXPECT_EQ(ScanPageLayout::linesPerPage(measurer), c.lines) << c.name;
        std::vector<GameWordRec> words = ScanTokens::items("a b c\r\nd\r\n");
        // The number of pages differs between the cases, so just the lower bound is checked: even
        // the cramped pages must yield a page.
        EXPECT_GE(ScanPageLayout::mapWordsToScreen(words, measurer), 1) << c.name;
    }
    FixedWidthScanMeasurer measurer(10.0f, 20.0f, 100.0f, 100.0f);
    std::vector<GameWordRec> none;
    // An empty list also counts as one page.
    EXPECT_EQ(ScanPageLayout::mapWordsToScreen(none, measurer), 1);
}

// A rectangle owns its left and bottom edges but not its right and top ones, so two neighbours
// never both claim a point on their shared edge. The result is an index into the full list with
// line ends counted: "e" is the ninth token, hence 8.
TEST(ScanPageLayout, AClickHitsTheFirstTokenOfTheShownPageThatHoldsThePoint)
{
    FixedWidthScanMeasurer measurer(10.0f, 20.0f, 100.0f, 70.0f);
    std::vector<GameWordRec> words = ScanTokens::items("aaaa bbb\r\ncc\r\nd\r\ne");
    ASSERT_EQ(ScanPageLayout::mapWordsToScreen(words, measurer), 2);
    EXPECT_EQ(ScanPageLayout::hitTest(words, 1, 4.0f, 46.0f), 0); // left and bottom edges hit
    EXPECT_EQ(ScanPageLayout::hitTest(words, 1, 44.0f, 50.0f), 1); // the right edge is the next token's
    EXPECT_EQ(ScanPageLayout::hitTest(words, 1, 50.0f, 50.0f), 1); // a run of blanks can be hit
    EXPECT_EQ(ScanPageLayout::hitTest(words, 1, 60.0f, 65.9f), 2);
    EXPECT_EQ(ScanPageLayout::hitTest(words, 1, 60.0f, 66.0f), -1); // the top edge is outside
    EXPECT_EQ(ScanPageLayout::hitTest(words, 1, 90.0f, 50.0f), -1); // past the line's last token
    EXPECT_EQ(ScanPageLayout::hitTest(words, 2, 5.0f, 50.0f), 8); // "e" on page 2
    EXPECT_EQ(ScanPageLayout::hitTest(words, 1, 5.0f, 50.0f), 0); // not page 2's "e" on page 1
}

// The start is taken modulo the number of tokens, here 10, and blanks and line ends are then
// skipped. Start 9 is the line end, so the search wraps round to "The"; start 15 becomes 5, a
// blank, and moves on to "the" at 6.
TEST(SearchScanGame, TheSearchWordIsTheFirstWordFromTheStartOnwardWrappingRound)
{
    const std::vector<GameWordRec> words = ScanTokens::items("The dog saw the cat.\r\n");
    const struct {
        std::uint32_t start;
        const char* word;
    } cases[] = {{0, "The"}, {1, "dog"}, {2, "dog"}, {8, "cat."}, {9, "The"}, {10 + 5, "the"}};
    for (const auto& c : cases)
        EXPECT_EQ(SearchScanGame::pickSearchWord(words, c.start).bytes(), c.word) << c.start;
    // Without a word the search has to end after one round and give an empty text; an empty list
    // must not reach the division by its size.
    EXPECT_TRUE(SearchScanGame::pickSearchWord(ScanTokens::items("  \r\n"), 3).empty());
    EXPECT_TRUE(SearchScanGame::pickSearchWord({}, 3).empty());
    EXPECT_EQ(SearchScanGame::promptFor(platform::MacRomanText("the")),
        "You will be searching for \"the\".\nPress Space Bar when ready.");
    // The prompt is the program's text: an accented search word reaches it as UTF-8.
    EXPECT_EQ(SearchScanGame::promptFor(*platform::utf8ToMacRoman("été")),
        "You will be searching for \"été\".\nPress Space Bar when ready.");
}

// Case is ignored for accented Mac Roman letters too. Punctuation stays part of the word, so "cat"
// is no answer to "cat.", and a click on a run of blanks is a wrong answer.
TEST(SearchScanGame, JudgingIgnoresCase)
{
    const auto macRoman = [](const char* bytes) { return platform::MacRomanText(bytes); };
    EXPECT_TRUE(SearchScanGame::matches(macRoman("The"), macRoman("the")));
    EXPECT_TRUE(SearchScanGame::matches(macRoman("CAT."), macRoman("cat.")));
    EXPECT_TRUE(SearchScanGame::matches(*platform::utf8ToMacRoman("ÉTÉ"), *platform::utf8ToMacRoman("été")));
    EXPECT_FALSE(SearchScanGame::matches(macRoman("cat"), macRoman("cat.")));
    EXPECT_FALSE(SearchScanGame::matches(macRoman(" "), macRoman("the")));
}

class SearchScanGameTest : public lumtest::GamesTest {
protected:
    // In milliseconds, as tickAfter takes them.
    static constexpr std::int32_t kFlashTime = 1000;

    // Game 5 is Search/Scan. The text must exist before a record is made from the list of texts,
    // and it gives the 10 tokens that pickFrom assumes by default.
    void SetUp() override
    {
        GamesTest::SetUp();
        writeGameText(5, "# Reading 1", "The dog saw the cat.\r\n");
    }
    /// A readied game with its record saved first, its search time as given.
    SearchScanGame& ready(std::int32_t flashTime = kFlashTime)
    {
        // The options have to be in the saved record before the game is built, since the game gets
        // no options from the test directly. Sound is enabled so that CountingSounds can be
        // checked.
        GameVals vals = GameRecordFile::newRecord(5, textsOf(5));
        vals.options.flashTime = flashTime;
        vals.options.bEnableSound = 1;
        EXPECT_EQ(GameRecordFile(5).saveDB(vals), 0);
        // A second call replaces the game, and a reference returned earlier then dangles.
        mGame = std::make_unique<SearchScanGame>(services(), mPage);
        EXPECT_TRUE(mGame->initialize());
        return *mGame;
    }
    GameMachineServices services() { return {mView, mSounds, mData.seams().clock(), mRandom}; }
    /// Moves the clock on until the search word is picked from this token on.
    void pickFrom(std::uint32_t token, std::uint32_t tokens = 10)
    {
        // Makes the tick count modulo tokens equal to token. At tick 123 with token 6 of 10 it
        // advances (6 + 10 - 3) % 10 = 3, to 126. Adding tokens first keeps the unsigned
        // subtraction from going below zero. Call it before ready(), because the first word is
        // picked while the game initializes.
        platform::FakeClock& clock = mData.seams().clock();
        clock.advanceTicks((token + tokens - clock.tickCount() % tokens) % tokens);
    }
    // Passes the time in one jump followed by a single tick, so a whole search time can end in one
    // step. Widening to 64 bits before the multiplication keeps long times from overflowing an
    // int.
    void tickAfter(int milliseconds)
    {
        mData.seams().clock().advanceMicroseconds(std::int64_t {milliseconds} * 1000);
        mGame->tick();
    }
    /// Space and the tick that shows page 1.
    void startTurn()
    {
        // Space alone does not show the page yet: two ticks go by before the checks. A failed
        // ASSERT leaves this helper but not the test that called it.
        mGame->keyDown(GameKey::Space);
        tickAfter(50);
        tickAfter(50);
        ASSERT_TRUE(mPage.showing);
        ASSERT_EQ(mGame->state(), GameMachine::kStateShow);
    }
    // Goes to the game with the token's bytes, not through a hit test. The check first makes sure
    // that the shown page really has such a token, so a test cannot click on something the player
    // would not see.
    void click(const std::string& token)
    {
        ASSERT_GE(mPage.indexOnPage(token), 0) << token;
        mGame->questionAnswered(token);
    }
    // An empty string means that no alert was shown, which lets tests compare without checking
    // first.
    std::string lastAlert() const
    {
        const auto& shown = mData.seams().alerts().shown();
        return shown.empty() ? std::string() : shown.back().text;
    }

    RecordingGameView mView;
    RecordingPageView mPage;
    CountingSounds mSounds;
    ScriptedRandom mRandom;
    // Declared after the view, page, sounds and random source, so it is destroyed before the
    // objects it was built with.
    std::unique_ptr<SearchScanGame> mGame;
};

TEST_F(SearchScanGameTest, ReadyingLaysTheTextOutAndNamesTheFirstSearchWord)
{
    pickFrom(6); // the tokens from the seventh: "the"
    SearchScanGame& game = ready();
    EXPECT_EQ(game.wordList().size(), 10u);
    EXPECT_EQ(mPage.layouts, 1);
    EXPECT_EQ(game.pageCount(), 1);
    // The clock has not moved since the game picked its word, so the same count gives the same
    // word again.
    EXPECT_EQ(game.searchWord(), SearchScanGame::pickSearchWord(game.wordList(), mData.seams().clock().tickCount()));
    EXPECT_EQ(mPage.searchWord, game.searchWord());
    EXPECT_EQ(mPage.prompt, SearchScanGame::promptFor(game.searchWord()));
    EXPECT_TRUE(mPage.promptShown);
    EXPECT_FALSE(mPage.timeBarShown);
    EXPECT_FALSE(mPage.pageButtons);
    EXPECT_EQ(mView.title, "Search/Scan Game - Text: # Reading 1");
}

// An answer moves the game to judging at once, but the verdict waits for the second tick. Until
// then a later click replaces the earlier one, so the wrong "dog" does no harm once "The" is
// clicked.
TEST_F(SearchScanGameTest, AClickOnTheWordInAnyCaseIsRightAndJudgedTwoTicksOn)
{
    pickFrom(6);
    SearchScanGame& game = ready();
    ASSERT_EQ(game.searchWord().bytes(), "the");
    startTurn();
    EXPECT_TRUE(mPage.timeBarShown);
    EXPECT_TRUE(mPage.pageButtons);
    EXPECT_FALSE(mPage.promptShown);
    // The time runs from the tick that showed the page, not from Space: 500 of 1000 ms is 50
    // percent.
    tickAfter(500);
    EXPECT_FLOAT_EQ(mPage.percent, 50.0f);

    click("dog");
    EXPECT_EQ(game.state(), GameMachine::kStateJudge);
    tickAfter(50); // the first tick in judging: nothing
    click("The"); // the last click before the judgement decides
    tickAfter(50);
    EXPECT_EQ(game.state(), GameMachine::kStateIdle);
    EXPECT_EQ(game.gameVals().numCorrect, 1);
    EXPECT_EQ(game.gameVals().numIncorrect, 0);
    EXPECT_EQ(mSounds.correct, 1);
    EXPECT_EQ(mView.scores.right, 1);
    EXPECT_FALSE(mPage.showing);
    EXPECT_FALSE(mPage.timeBarShown);
    EXPECT_FALSE(mPage.pageButtons);
    EXPECT_TRUE(mPage.promptShown); // the next search word is named
    EXPECT_TRUE(mView.buttons.done);
}

// Leaving the time to run out without a click counts just as a wrong click does. Both turns belong
// to one game, so the counts add up to 2.
TEST_F(SearchScanGameTest, AWrongClickOrNoClickBeforeTheTimeRunsOutIsWrong)
{
    pickFrom(6);
    SearchScanGame& game = ready();
    startTurn();
    // The search word should be "the"; the choice keeps the click wrong even if it were "dog".
    click(game.searchWord().bytes() == "dog" ? "saw" : "dog");
    tickAfter(50);
    tickAfter(50);
    EXPECT_EQ(game.gameVals().numIncorrect, 1);

    // The clock has moved on, so this turn's search word is not fixed. That does not matter, since
    // nothing is clicked.
    startTurn();
    tickAfter(kFlashTime); // the time is over: judging
    EXPECT_EQ(game.state(), GameMachine::kStateJudge);
    tickAfter(50);
    tickAfter(50);
    EXPECT_EQ(game.gameVals().numIncorrect, 2);
    EXPECT_EQ(mSounds.incorrect, 2);
}

// The end of the time starts the same two-tick wait as a click does, with no answer stored yet. A
// right click between those ticks must turn the result from wrong to right.
TEST_F(SearchScanGameTest, AClickInTheTwoTicksAfterTheTimeRanOutStillCounts)
{
    pickFrom(6);
    SearchScanGame& game = ready();
    ASSERT_EQ(game.searchWord().bytes(), "the");
    startTurn();
    tickAfter(kFlashTime);
    ASSERT_EQ(game.state(), GameMachine::kStateJudge);
    EXPECT_EQ(mPage.up, SearchScanGame::kUpInactive);
    EXPECT_EQ(mPage.down, SearchScanGame::kDownInactive);
    tickAfter(50);
    ASSERT_TRUE(mPage.showing); // the page still shows until the judgement
    click("the");
    tickAfter(50);
    EXPECT_EQ(game.gameVals().numCorrect, 1);
    EXPECT_EQ(game.gameVals().numIncorrect, 0);
}

// The key reports itself as handled in both states, yet it must neither restart the running turn
// nor disturb a pending judgement.
TEST_F(SearchScanGameTest, SpaceOnlyStartsATurn)
{
    SearchScanGame& game = ready();
    startTurn();
    EXPECT_TRUE(game.keyDown(GameKey::Space));
    EXPECT_EQ(game.state(), GameMachine::kStateShow);
    tickAfter(50);
    EXPECT_TRUE(mPage.showing);
    game.questionAnswered("dog");
    EXPECT_TRUE(game.keyDown(GameKey::Space));
    EXPECT_EQ(game.state(), GameMachine::kStateJudge);
}

TEST_F(SearchScanGameTest, ClicksOutsideATurnAreNotAnswers)
{
    SearchScanGame& game = ready();
    // Called directly because click() would fail here: no page is shown, so "the" cannot be found
    // on it.
    game.questionAnswered("the");
    EXPECT_EQ(game.state(), GameMachine::kStateIdle);
    // Two ticks are what a judgement takes, so an answer wrongly accepted would be counted by now.
    tickAfter(50);
    tickAfter(50);
    EXPECT_EQ(game.gameVals().numCorrect + game.gameVals().numIncorrect, 0);
}

TEST_F(SearchScanGameTest, ThreePagesGetTheirImagesAndThePageKeysStayWithinThem)
{
    // Lines of 20 on a page of 70: three lines a page; eight lines of text make three pages.
    writeGameText(5, "# Reading 1", lumtest::gameTextOf(8, 2));
    // The page size has to be set before ready(), which lays the text out. (70 - 8) / 20 gives 3
    // lines a page, and 8 lines then need pages of 3, 3 and 2.
    mPage.measurer = FixedWidthScanMeasurer(10.0f, 20.0f, 400.0f, 70.0f);
    SearchScanGame& game = ready();
    ASSERT_EQ(game.pageCount(), 3);
    startTurn();
    EXPECT_EQ(mPage.page, 1);
    EXPECT_EQ(mPage.up, SearchScanGame::kUpInactive);
    EXPECT_EQ(mPage.down, SearchScanGame::kDownActive);

    // The rows build on each other, each starting from the page the last one left. Z and Up go
    // back, X and Down go on; at the first and last page the key is still handled but the page
    // stays, and the image for that direction is inactive.
    const struct {
        GameKey key;
        std::int16_t page;
        const char* up;
        const char* down;
    } steps[] = {
        {GameKey::Z, 1, SearchScanGame::kUpInactive, SearchScanGame::kDownActive},
        {GameKey::X, 2, SearchScanGame::kUpActive, SearchScanGame::kDownActive},
        {GameKey::Down, 3, SearchScanGame::kUpActive, SearchScanGame::kDownInactive},
        {GameKey::X, 3, SearchScanGame::kUpActive, SearchScanGame::kDownInactive},
        {GameKey::Up, 2, SearchScanGame::kUpActive, SearchScanGame::kDownActive},
        {GameKey::Z, 1, SearchScanGame::kUpInactive, SearchScanGame::kDownActive},
        {GameKey::Up, 1, SearchScanGame::kUpInactive, SearchScanGame::kDownActive},
    };
    for (const auto& s : steps) {
        EXPECT_TRUE(game.keyDown(s.key));
        EXPECT_EQ(game.currentPage(), s.page);
        EXPECT_EQ(mPage.page, s.page);
        EXPECT_EQ(mPage.up, s.up);
        EXPECT_EQ(mPage.down, s.down);
    }
    // The keys work in every state, also while the page buttons are disabled.
    tickAfter(kFlashTime);
    tickAfter(50);
    tickAfter(50);
    ASSERT_EQ(game.state(), GameMachine::kStateIdle);
    ASSERT_FALSE(mPage.pageButtons);
    // The finished turn ended on page 1, and two presses from there would reach 3. They reach 2,
    // so the page was set back to 0 when the next search word was named.
    game.keyDown(GameKey::X);
    game.keyDown(GameKey::X);
    EXPECT_EQ(game.currentPage(), 2);
    EXPECT_EQ(mPage.down, SearchScanGame::kDownActive);
    startTurn();
    EXPECT_EQ(game.currentPage(), 1); // a turn starts on page 1
}

TEST_F(SearchScanGameTest, ABlankTextIsRefusedWithTheLoadingMessage)
{
    // One text has no tokens at all and the other has tokens but no word; both must fail in the
    // same way.
    for (const char* text : {"", "   \r\n \r\n\r\n"}) {
        writeGameText(5, "# Reading 1", text);
        GameVals vals = GameRecordFile::newRecord(5, textsOf(5));
        EXPECT_EQ(GameRecordFile(5).saveDB(vals), 0);
        // Built here and not by ready(), which expects initialize to succeed.
        SearchScanGame game(services(), mPage);
        EXPECT_FALSE(game.initialize());
        EXPECT_EQ(lastAlert(), LumAlert::errorText(ErrorKeys::kSearchScanLoadingErr));
    }
}

// Follows the token rules through the whole path from the file to the game: 100 blanks arrive as
// 40 + 40 + 20, and the last CR, which has no byte after it, is still a line end.
TEST_F(SearchScanGameTest, ARunOf100BlanksAndAFinalLoneCarriageReturnLoad)
{
    writeGameText(5, "# Reading 1", "a" + std::string(100, ' ') + "b\r\nc\r");
    SearchScanGame& game = ready();
    EXPECT_EQ(wordsOf(game.wordList()),
        (std::vector<std::string> {
            "a", std::string(40, ' '), std::string(40, ' '), std::string(20, ' '), "b", "\r", "c", "\r"}));
    EXPECT_FALSE(game.searchWord().empty());
}

TEST_F(SearchScanGameTest, AReloadThatFailsKeepsTheOldTextAndSaysSo)
{
    SearchScanGame& game = ready();
    // The file turns blank behind the running game. Accepting the options, even unchanged, reads
    // it again, and the 10 tokens in memory must survive the refusal.
    writeGameText(5, "# Reading 1", "  \r\n");
    GameOptionsRec options = game.options();
    game.optionsAccepted(options);
    EXPECT_EQ(game.wordList().size(), 10u);
    EXPECT_EQ(lastAlert(), formatWithStrings(LumAlert::errorText(ErrorKeys::kGameTextReloadErr), {"# Reading 1"}));
    EXPECT_FALSE(game.searchWord().empty());
    EXPECT_EQ(mPage.layouts, 2); // laid out again all the same
}

TEST_F(SearchScanGameTest, TenRightAnswersWinTheLevelAndTheTextIsLaidOutAgain)
{
    pickFrom(6);
    SearchScanGame& game = ready();
    for (int i = 0; i < 10; ++i) {
        // Taken anew each round and copied, because the judgement at the end of a round picks
        // another search word.
        const std::string word = game.searchWord().bytes();
        startTurn();
        click(word);
        tickAfter(50);
        tickAfter(50);
    }
    EXPECT_EQ(game.options().gamelevel, 2);
    // The win starts the counts afresh for the next game. Wins are kept by level from index 0, so
    // the one at level 1 lands in totalWins[0].
    EXPECT_EQ(game.gameVals().numCorrect, 0);
    EXPECT_EQ(game.gameVals().totalWins[0], 1);
    EXPECT_GE(mPage.layouts, 2);
    EXPECT_EQ(lastAlert(),
        "Congratulations, you have won the game! It counts towards your games won at level 1; the next game is "
        "played at level 2.");
}

} // namespace
