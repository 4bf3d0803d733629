/*
 * Checks that going back shows chunks as they were shown going forward. The tests read chunks
 * through a ChunkRig, record the visible state as Shown values, then go back by a block, to a
 * position or by a page and compare. Chunks in the model's history come back exactly; after a jump
 * there is no history, so the model walks back through the text by the display option's own rule.
 * Depending on the option, a step back either puts the chunk on display itself or leaves the
 * cursor for the caller to read it. Searches, word steps and forgetting the history follow.
 */
#include "reading/ChunkTestSupport.h"

#include "core/files/LumFile.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// A few pages of prose: sentences, commas, line ends, empty lines and the odd TAB.
const std::string& proseText()
{
    // Built once and shared. The fixed seed gives the same text on each run, so a failing case can
    // be repeated. A line breaks once it is longer than a limit between 30 and 69, drawn anew for
    // each word. Offsets in the tests refer to the text after cleanData.
    static const std::string text = [] {
        static const char* const words[] = {"a", "I", "the", "reader", "moves", "along", "each", "line", "while",
            "eyes", "fixate", "on", "groups", "of", "words", "comprehension", "improves", "x"};
        std::mt19937 random(77);
        std::string t;
        std::size_t lineStart = 0;
        while (t.size() < 9000) {
            t += words[random() % std::size(words)];
            const unsigned roll = random() % 12;
            if (roll == 0)
                t += '.';
            else if (roll == 1)
                t += ',';
            if (t.size() - lineStart > 30 + random() % 40) {
                t += random() % 5 == 0 ? "\r\n\r\n" : "\r\n";
                lineStart = t.size();
                if (random() % 7 == 0)
                    t += '\t';
            } else {
                t += ' ';
            }
        }
        LumFile::cleanData(t, true);
        return t;
    }();
    return text;
}

bool pageMode(std::int32_t mode)
{
    return mode == 3 || mode == 4;
}

/// What the reader sees of one chunk: its lines, where they stand, and the page under them.
struct Shown {
    TextOffset anchor = 0;
    std::vector<std::string> lines;
    float x = 0.0f;
    float y = 0.0f;
    std::int32_t fixation = 0;
    std::vector<std::string> background;
    TextOffset top = 0;

    // Compares the background and the page top as well; without a page both stay at their
    // defaults. The background is not printed on failure, so two values may print alike and still
    // differ.
    bool operator==(const Shown&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Shown& s)
{
    out << "anchor " << s.anchor << " at " << s.x << "," << s.y << " zone " << s.fixation << " top " << s.top << ":";
    for (const std::string& line : s.lines)
        out << " [" << line << "]";
    return out;
}

Shown shown(MainViewModel& m, bool withPage)
{
    Shown s;
    s.anchor = m.getStart();
    for (std::int32_t i = 0; i < m.m_nLines; ++i)
        s.lines.emplace_back(m.m_line[static_cast<std::size_t>(i)].data());
    s.x = m.m_sX;
    s.y = m.m_sY;
    s.fixation = m.m_fixation;
    if (withPage) {
        for (std::int32_t i = 0; i < m.m_nBackgroundLines; ++i)
            s.background.emplace_back(m.m_backgroundLine[static_cast<std::size_t>(i)].data());
        s.top = m.m_TopPagePosition;
    }
    return s;
}

/// One step back as the reading window takes it: the view steps back and, unless it put the
/// chunk on display itself, the chunk is read again (laid out afresh outside the page modes).
bool stepBack(ChunkRig& rig)
{
    bool highlight = false;
    if (!rig.mModel.backBlock(highlight))
        return false;
    // highlight is false when backBlock has only moved the cursor; without this read the lines on
    // display would still be those of the later chunk.
    if (!highlight)
        rig.next(!pageMode(rig.mModel.displayMode()));
    return true;
}

struct Case {
    std::int32_t mode;
    std::int32_t modeOpt;
    std::int32_t count;
    bool remainder;
};

// Lists the options a mode offers on one side of 7, where highlighting starts. Each gets its least
// count, but at least 1, and 3 held within its limits, with and without the remainder. Where the
// limits leave one count, the case appears twice.
std::vector<Case> cases(bool highlight)
{
    std::vector<Case> all;
    for (std::int32_t mode = 0; mode <= optlimits::kMaxMode; ++mode)
        for (std::int32_t opt = 0; opt <= optlimits::kMaxModeOption; ++opt) {
            if (!displayModeOffersOption(mode, opt) || (opt >= 7) != highlight)
                continue;
            std::int32_t low = 0;
            std::int32_t high = 0;
            modeOptionCountLimits(opt, low, high);
            for (const std::int32_t count : {std::max(low, 1), std::clamp(3, low, high)})
                for (const bool remainder : {false, true})
                    all.push_back({mode, opt, count, remainder});
        }
    return all;
}

/// Forward k chunks from a jump, then back k - 1: every chunk comes back as it was shown.
void forwardThenBack(const Case& c, std::size_t k)
{
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " option " << c.modeOpt << " count " << c.count
                                    << " remainder " << c.remainder);
    ChunkRig rig(ViewBounds {0, 0, 300, 133}); // six lines of 29 characters
    rig.mOptions.mOptions.font.margin = 295;
    rig.setMode(c.mode, c.modeOpt, c.count, c.remainder);
    rig.load(proseText());
    // Starting inside the text makes the first chunk depend on the jump and not on the text's
    // start.
    rig.mModel.setPercent(20);
    rig.next(true);
    const bool highlight = c.modeOpt >= 7;
    std::vector<Shown> forward {shown(rig.mModel, highlight)};
    while (forward.size() < k) {
        ASSERT_GT(rig.next(false).words, 0);
        forward.push_back(shown(rig.mModel, highlight));
    }
    // The last chunk recorded is the one on display, so the walk begins with the one before it:
    // for k = 30, i runs from 28 down to 0. A failed assertion leaves this function, and the
    // caller goes on with the next case.
    for (std::size_t i = k - 1; i-- > 0;) {
        ASSERT_TRUE(stepBack(rig)) << "step to chunk " << i;
        ASSERT_EQ(shown(rig.mModel, highlight), forward[i]) << "chunk " << i;
    }
    // And forward again along the same chunks.
    for (std::size_t i = 1; i < k; ++i) {
        ASSERT_GT(rig.next(false).words, 0);
        ASSERT_EQ(shown(rig.mModel, highlight), forward[i]) << "again chunk " << i;
    }
}

// The text has to outlast the walk: 30 pages of six lines with 29 characters take about 5200
// characters, and some 7200 follow the jump to 20 percent.
TEST(StepBack, EveryPlainOptionStepsBackThroughTheChunksShown)
{
    for (const Case& c : cases(false))
        forwardThenBack(c, 30);
}

// Sixty chunks of at most three lines cross several pages of six lines, so steps back also have to
// bring back an earlier page under the chunk.
TEST(StepBack, EveryHighlightOptionStepsBackAcrossPagesAsShown)
{
    for (const Case& c : cases(true))
        forwardThenBack(c, 60);
}

// The text opens with two blanks, which must not pass for an earlier chunk. highlight starts as
// true to show that it is cleared even when the step is refused. A refused step leaves display and
// cursor alone, so the next chunk is read from where it would have been.
TEST(StepBack, NothingBeforeTheFirstChunkOfTheText)
{
    for (const Case& c : {Case {0, 0, 3, false}, Case {4, 7, 2, false}, Case {3, 6, 1, false}}) {
        ChunkRig rig;
        rig.setMode(c.mode, c.modeOpt, c.count, c.remainder);
        rig.load("  one two three four five six");
        rig.next(true);
        const Shown before = shown(rig.mModel, true);
        bool highlight = true;
        EXPECT_FALSE(rig.mModel.backBlock(highlight));
        EXPECT_FALSE(highlight);
        EXPECT_EQ(shown(rig.mModel, true), before);
        const TextOffset cursor = rig.mModel.current();
        EXPECT_EQ(rig.next(false).before, cursor);
    }
}

/// A view showing the chunk at the word `at` of text, reached by a jump.
ChunkRig& jumpTo(ChunkRig& rig, const std::string& text, const std::string& at, std::int32_t mode, std::int32_t modeOpt,
    std::int32_t count)
{
    rig.setMode(mode, modeOpt, count);
    rig.load(text);
    // setPosition puts the chunk there on display, so the mode and the text must be in place
    // before it. The word found is its first occurrence in the text.
    rig.mModel.setPosition(static_cast<TextOffset>(text.find(at)));
    return rig;
}

// Reads the next chunk to see where a step landed, so it also moves the model on by that chunk.
std::string firstWordOfNextChunk(ChunkRig& rig)
{
    const ChunkResult r = rig.next(true);
    return r.lines.empty() ? std::string() : wordsOf(r.lines[0]).front();
}

// Going back, words are taken while they still fit. Of five words asked for, three of eight
// letters make 26 characters and a fourth makes 35, past the 29 of a line, so the step lands on
// "bbbbbbbb". In the first of two zones three words of four letters fit 147.5 points, which leads
// from "ffff" to "cccc".
TEST(StepBackAfterAJump, EachOptionWalksBackByItsOwnRule)
{
    struct Walk {
        const char* what;
        std::int32_t mode;
        std::int32_t modeOpt;
        std::int32_t count;
        std::string text;
        std::string at;
        std::string lands;
    };
    const std::string sentences = "Aa bb. Cc dd. Ee ff. Gg hh. Ii jj.";
    const std::vector<Walk> walks = {
        {"two sentences back", 0, 3, 2, sentences, "Gg", "Cc"},
        {"only one sentence before", 1, 3, 2, sentences, "Cc", "Aa"},
        {"a period does not end a phrase going back", 0, 5, 1, "one, two. three four", "three", "one,"},
        {"phrases end at line ends", 0, 4, 1, "aa bb\rcc dd\ree ff", "ee", "cc"},
        {"as many words as fit one line", 0, 0, 5, "aaaaaaaa bbbbbbbb cccccccc dddddddd zz", "zz", "bbbbbbbb"},
        {"N words when they fit", 1, 0, 2, "a b c d e", "e", "c"},
        {"the words of the first zone", 2, 1, 2, "aaaa bbbb cccc dddd eeee ffff", "ffff", "cccc"},
        {"a line of words", 0, 2, 1, "aaaaaaaaaa bbbbbbbbbb cccccccccc dddddddddd", "dddddddddd", "bbbbbbbbbb"},
    };
    for (const Walk& w : walks) {
        SCOPED_TRACE(w.what);
        ChunkRig rig; // 29 characters a line
        jumpTo(rig, w.text, w.at, w.mode, w.modeOpt, w.count);
        // The zone is set to 2 so that the return to zone 1 shows.
        rig.mModel.m_fixation = 2;
        bool highlight = true;
        ASSERT_TRUE(rig.mModel.backBlock(highlight));
        EXPECT_FALSE(highlight);
        if (w.modeOpt == 1) {
            EXPECT_EQ(rig.mModel.m_fixation, 1);
        }
        EXPECT_EQ(firstWordOfNextChunk(rig), w.lands);
    }
}

// Words of 20 characters stand alone, as two need 410 points. Twenty lines are asked for but a
// page holds twelve, so the step goes from 30 to 18. From word05 five words remain and the step
// ends at the start of the text.
TEST(StepBackAfterAJump, WholeLinesGoBackAtMostAPage)
{
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "word" + std::string(i < 10 ? "0" : "") + std::to_string(i) + std::string(14, 'x') + ' ';
    // Twelve lines of 20 points in the usable height; each word fills a line.
    ChunkRig rig(ViewBounds {0, 0, 400, 253});
    jumpTo(rig, text, "word30", 0, 2, 20);
    bool highlight = false;
    ASSERT_TRUE(rig.mModel.backBlock(highlight));
    EXPECT_EQ(firstWordOfNextChunk(rig), "word18xxxxxxxxxxxxxx");

    jumpTo(rig, text, "word05", 0, 2, 20);
    ASSERT_TRUE(rig.mModel.backBlock(highlight));
    EXPECT_EQ(rig.mModel.current(), 0);
}

TEST(StepBackAfterAJump, APageOfNoHighlightingGoesBackAPageOfLines)
{
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "word" + std::string(i < 10 ? "0" : "") + std::to_string(i) + std::string(14, 'x') + ' ';
    ChunkRig rig(ViewBounds {0, 0, 400, 253});
    jumpTo(rig, text, "word30", 3, 6, 1);
    bool highlight = true;
    ASSERT_TRUE(rig.mModel.backBlock(highlight));
    EXPECT_FALSE(highlight);
    EXPECT_EQ(firstWordOfNextChunk(rig), "word18xxxxxxxxxxxxxx");
}

// The page laid out afresh need not end a chunk exactly at the old start, so the first step only
// has to reach it. The second replays a remembered page and must end exactly where the chunk
// before it began.
TEST(StepBackAfterAJump, AHighlightStepShowsTheChunkBeforeOnAPageLaidOutAfresh)
{
    ChunkRig rig(ViewBounds {0, 0, 300, 133});
    rig.mOptions.mOptions.font.margin = 295;
    jumpTo(rig, proseText(), "eyes", 3, 7, 2);
    const TextOffset shownAt = rig.mModel.getStart();
    bool highlight = false;
    ASSERT_TRUE(rig.mModel.backBlock(highlight));
    EXPECT_TRUE(highlight);
    EXPECT_LT(rig.mModel.getStart(), shownAt);
    EXPECT_GE(rig.mModel.current(), shownAt);
    EXPECT_GT(rig.mModel.m_nBackgroundLines, 0);
    // The page it is on is remembered now: the next step replays from it.
    const TextOffset previous = rig.mModel.getStart();
    ASSERT_TRUE(rig.mModel.backBlock(highlight));
    EXPECT_LT(rig.mModel.getStart(), previous);
    EXPECT_EQ(rig.mModel.current(), previous);
}

// The words are 21 characters apart with their blanks. From "h" at 147 three lines back lead to
// the blank after "d", 63 + 20 = 83. The next call goes to the second word, and the last finds one
// line and stops at 0.
TEST(StepBackAfterAJump, GobackLinesWalksTheLinesOfOneChunk)
{
    std::string text;
    for (int i = 0; i < 10; ++i)
        text += std::string(20, static_cast<char>('a' + i)) + ' ';
    ChunkRig rig(ViewBounds {0, 0, 400, 253});
    rig.setMode(0, 2, 3);
    rig.load(text);
    rig.mModel.textData()->setCurrent(static_cast<TextOffset>(text.find('h')));
    rig.mModel.gobackLines();
    // Three lines of one word each: the next chunk begins with the fifth word.
    EXPECT_EQ(rig.mModel.current(), static_cast<TextOffset>(text.find('d') + 20));
    rig.mModel.gobackLines();
    rig.mModel.gobackLines();
    EXPECT_EQ(rig.mModel.current(), 0);
}

// The offset alone gives neither the zone nor the place on the line, so the chunk with that anchor
// must come from the history. Twenty-three chunks in between take the display well away from it.
TEST(BackToPosition, TheBurstsFirstChunkComesBackAsShown)
{
    for (const Case& c : {Case {2, 1, 2, false}, Case {2, 0, 3, true}, Case {0, 3, 1, false}, Case {4, 9, 2, false},
             Case {3, 8, 3, false}, Case {4, 6, 1, false}}) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " option " << c.modeOpt);
        ChunkRig rig(ViewBounds {0, 0, 300, 133});
        rig.mOptions.mOptions.font.margin = 295;
        rig.setMode(c.mode, c.modeOpt, c.count, c.remainder);
        rig.load(proseText());
        rig.next(true);
        for (int i = 0; i < 7; ++i)
            rig.next(false);
        const bool withPage = c.modeOpt >= 7;
        const Shown burstStart = shown(rig.mModel, withPage);
        for (int i = 0; i < 23; ++i)
            rig.next(false);
        bool highlight = false;
        ASSERT_TRUE(rig.mModel.backToPos(burstStart.anchor, highlight));
        EXPECT_EQ(highlight, withPage);
        if (!highlight)
            rig.next(!pageMode(c.mode));
        EXPECT_EQ(shown(rig.mModel, withPage), burstStart);
    }
}

// Without history, eye fixations ignore the offset 0 and go back one chunk: three words fit the
// zone, hence "cccc". In mode 1 the offset 5 counts and is where "bbbb" starts.
TEST(BackToPosition, AfterAJumpEyeFixationsGoBackOneChunkWhateverTheOffset)
{
    ChunkRig rig;
    jumpTo(rig, "aaaa bbbb cccc dddd eeee ffff", "ffff", 2, 1, 2);
    bool highlight = true;
    ASSERT_TRUE(rig.mModel.backToPos(0, highlight));
    EXPECT_FALSE(highlight);
    EXPECT_EQ(firstWordOfNextChunk(rig), "cccc");
    // Any other option goes to the offset.
    jumpTo(rig, "aaaa bbbb cccc dddd eeee ffff", "ffff", 1, 0, 2);
    ASSERT_TRUE(rig.mModel.backToPos(5, highlight));
    EXPECT_EQ(firstWordOfNextChunk(rig), "bbbb");
}

// newPage marks the first chunk of a page. One more chunk is read on the fourth page, so lastPage
// has to pass over that page's own start and land on the third, pageStarts[2]. On the first page
// it changes nothing.
TEST(LastPage, ShowsTheFirstChunkOfThePageBeforeAsItWasShown)
{
    for (const std::int32_t mode : {3, 4}) {
        ChunkRig rig(ViewBounds {0, 0, 300, 133});
        rig.mOptions.mOptions.font.margin = 295;
        rig.setMode(mode, 7, 3);
        rig.load(proseText());
        rig.next(true);
        std::vector<Shown> pageStarts {shown(rig.mModel, true)};
        // Nothing before the first page.
        rig.mModel.lastPage();
        EXPECT_EQ(shown(rig.mModel, true), pageStarts[0]);
        while (pageStarts.size() < 4) {
            const ChunkResult r = rig.next(false);
            ASSERT_GT(r.words, 0);
            if (r.newPage)
                pageStarts.push_back(shown(rig.mModel, true));
        }
        rig.next(false); // the second chunk of the fourth page
        for (std::size_t i = 3; i-- > 0;) {
            rig.mModel.lastPage();
            EXPECT_EQ(shown(rig.mModel, true), pageStarts[i]) << "page " << i;
        }
        rig.mModel.lastPage();
        EXPECT_EQ(shown(rig.mModel, true), pageStarts[0]);
    }
}

// The chunk's start may lie on separators, while m_TopPagePosition points at the first word, so
// blanks, TABs and line ends are skipped before the two are compared. The bounds on the words are
// wide because line ends shorten a page's lines.
TEST(LastPage, AfterAJumpLaysThePageBeforeOutAfresh)
{
    ChunkRig rig(ViewBounds {0, 0, 300, 133});
    rig.mOptions.mOptions.font.margin = 295;
    rig.setMode(3, 9, 1);
    rig.load(proseText());
    rig.mModel.setPercent(50);
    rig.next(true);
    const TextOffset top = rig.mModel.m_TopPagePosition;
    rig.mModel.lastPage();
    EXPECT_LT(rig.mModel.m_TopPagePosition, top);
    const std::string& text = proseText();
    EXPECT_EQ(text.find_first_not_of(" \t\r", static_cast<std::size_t>(rig.mModel.getStart())),
        static_cast<std::size_t>(rig.mModel.m_TopPagePosition));
    EXPECT_EQ(rig.mModel.m_sY, 0.0f);
    // The page ends about where the one shown began: a page's worth of lines back.
    const std::vector<std::string> between
        = wordsOf(proseText().substr(static_cast<std::size_t>(rig.mModel.m_TopPagePosition),
            static_cast<std::size_t>(top - rig.mModel.m_TopPagePosition)));
    EXPECT_GT(between.size(), 5u);
    EXPECT_LT(between.size(), 40u);
}

// Case does not matter, and the chunk shown starts at the sentence, not at the match. The failed
// search leaves the cursor after "The target word", 15 characters past the chunk's start.
TEST(Search, ShowsTheSentenceHoldingTheMatch)
{
    ChunkRig rig;
    rig.setMode(0, 0, 3);
    const std::string text = "First one here. The target word is here. Third one.";
    rig.load(text);
    rig.next(true);
    EXPECT_TRUE(rig.mModel.searchString("TARGET"));
    EXPECT_EQ(rig.mModel.getStart(), static_cast<TextOffset>(text.find("The")));
    EXPECT_EQ(std::string(rig.mModel.m_line[0].data()), "The target word ");
    // Only after the chunk on display: the first sentence is not found again.
    const Shown before = shown(rig.mModel, false);
    EXPECT_FALSE(rig.mModel.searchString("First"));
    EXPECT_EQ(shown(rig.mModel, false), before);
    EXPECT_EQ(rig.mModel.current(), before.anchor + 15);
}

TEST(Search, FindsAWordThatAMarkFollowsOrAQuoteOpens)
{
    ChunkRig rig;
    rig.setMode(0, 0, 3);
    const std::string text = "Keep time. A steady rhythm, then rest. She said \"Breathe\" twice. Go on.";
    rig.load(text);
    rig.next(true);
    ASSERT_TRUE(rig.mModel.searchString("rhythm"));
    EXPECT_EQ(rig.mModel.getStart(), static_cast<TextOffset>(text.find("A steady")));
    EXPECT_EQ(std::string(rig.mModel.m_line[0].data()), "A steady rhythm, ");
    ASSERT_TRUE(rig.mModel.searchString("breathe"));
    EXPECT_EQ(rig.mModel.getStart(), static_cast<TextOffset>(text.find("She")));
}

// The search text comes as UTF-8 whatever the loaded text uses, so it has to be converted before
// bytes are compared. A search that fails leaves the start where it was.
TEST(Search, TheTextIsLookedForInTheLoadedTextsEncoding)
{
    struct Row {
        TextEncoding encoding;
        std::string text;
        std::string search;
        bool found;
    };
    const std::vector<Row> rows = {
        {TextEncoding::MacRoman, "Un caf\x8E noir. Le caf\x8E cr\x8Fme est ici.", "cr\xC3\xA8me", true},
        {TextEncoding::Utf8, "Un caf\xC3\xA9 noir. Le cr\xC3\xA8me est ici.", "cr\xC3\xA8me", true},
        // No Mac Roman form: never found, and nothing moves.
        {TextEncoding::MacRoman, "Un caf\x8E noir. Le caf\x8E \x3F est ici.", "\xE2\x82\xAC\xE2\x82\xAC", false},
        {TextEncoding::MacRoman, "One word here. And there.", "", false},
    };
    for (const Row& r : rows) {
        ChunkRig rig;
        rig.setMode(0, 0, 2);
        rig.load(r.text, r.encoding);
        const TextOffset start = rig.mModel.getStart();
        EXPECT_EQ(rig.mModel.searchString(r.search), r.found) << r.search;
        const TextOffset expected = r.found ? static_cast<TextOffset>(r.text.find("Le")) : start;
        EXPECT_EQ(rig.mModel.getStart(), expected);
    }
}

// Steps count from the start of the chunk on display, not from the cursor behind it: from "cc dd"
// one word forward is "dd", not "ee".
TEST(WordSteps, OneWordEitherWayFromTheChunksStart)
{
    ChunkRig rig;
    rig.setMode(0, 0, 2);
    rig.load("aa bb cc dd ee");
    rig.next(true);
    rig.next(false); // cc dd
    rig.mModel.forwardOneWord();
    EXPECT_EQ(firstWordOfNextChunk(rig), "dd");
    rig.mModel.backwardOneWord();
    EXPECT_EQ(firstWordOfNextChunk(rig), "cc");
    // A step back from there goes to the chunk shown before it, not the later one.
    bool highlight = false;
    ASSERT_TRUE(rig.mModel.backBlock(highlight));
    EXPECT_EQ(firstWordOfNextChunk(rig), "aa");
}

// setPercent empties the history, while setPosition also shows a chunk and so leaves one. A
// changed margin is noticed when the next chunk is read: the earlier chunks were cut for another
// width and go, and the new one is the only entry.
TEST(History, JumpsAndLayoutChangesForgetTheChunksShown)
{
    ChunkRig rig;
    rig.setMode(0, 0, 1);
    rig.load(proseText());
    rig.next(true);
    rig.next(false);
    rig.next(false);
    EXPECT_EQ(rig.mModel.history().chunkCount(), 3u);
    rig.mModel.setPercent(10);
    EXPECT_EQ(rig.mModel.history().chunkCount(), 0u);
    rig.next(true);
    rig.next(false);
    rig.mOptions.mOptions.font.margin = 200;
    rig.next(false);
    EXPECT_EQ(rig.mModel.history().chunkCount(), 1u);
    rig.mModel.setPosition(100);
    EXPECT_EQ(rig.mModel.history().chunkCount(), 1u); // the chunk shown there
}

} // namespace
