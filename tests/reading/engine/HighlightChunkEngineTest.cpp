/*
 * Lays out short texts in modes 3 and 4 and checks which words land in each highlighted chunk, on
 * how many lines, and when the page behind them is built. A rig loads the text and hands out chunk
 * after chunk, each going on where the one before stopped. The expected numbers follow from 10
 * points a character, 20 points a line and a text column 5 points narrower than the margin option.
 * The last test drives the model directly, because it needs a measurer that gives one character no
 * width.
 */
#include "TableMeasurer.h"
#include "reading/ChunkTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using Lines = std::vector<std::string>;

std::string repeated(const std::string& word, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += (i ? " " : "") + word;
    return text;
}

TEST(HighlightChunks, WordsTakeTheRestOfTheLineWhenLessThanTwoChunksRemain)
{
    // 245 points: five "abcd" with their blanks fit a line.
    for (const bool remainder : {true, false}) {
        ChunkRig rig;
        rig.mOptions.mOptions.font.margin = 250;
        rig.setMode(3, 7, 3, remainder);
        rig.load(repeated("abcd", 30));
        const ChunkResult first = rig.next(true);
        // The line holds five words, less than two chunks of three. With the remainder option the
        // first chunk also takes the two words that would be left over, 5 in all; without it the
        // chunk stops at the 3 asked for.
        EXPECT_EQ(first.words, remainder ? 5 : 3);
        EXPECT_EQ(first.counts.displayLines, 1);
        EXPECT_TRUE(first.newPage);
        EXPECT_EQ(first.counts.flashes, 1);
    }
}

TEST(HighlightChunks, AWordWiderThanTheColumnIsHighlightedAloneAndReadingGoesOn)
{
    ChunkRig rig;
    // A margin of 105 leaves 100 points, room for ten characters. The 26-letter word needs 260 and
    // fits no line, so a layout that waited for a line with enough room would never get past it.
    rig.mOptions.mOptions.font.margin = 105;
    rig.setMode(3, 7, 2);
    rig.load("ab abcdefghijklmnopqrstuvwxyz cd ef");
    const std::vector<ChunkResult> chunks = rig.all();
    ASSERT_EQ(chunks.size(), 3u);
    // Two words are asked for, but the wide word does not fit behind "ab", so this chunk ends with
    // one.
    EXPECT_EQ(chunks[0].lines, Lines {"ab"});
    // Each on a line of its own, which begins with the word itself.
    EXPECT_EQ(chunks[1].lines, Lines {"abcdefghijklmnopqrstuvwxyz"});
    EXPECT_EQ(chunks[2].lines, Lines {"cd ef"});
}

TEST(HighlightChunks, FormattedWordsStopAtALineEndAndAnEmptyLineMovesOneMoreDown)
{
    ChunkRig rig;
    rig.setMode(4, 7, 3);
    rig.load("ab cd\r\ref gh");
    // Three words are asked for, but only two stand before the line end, and the chunk does not
    // reach across it.
    const ChunkResult first = rig.next(true);
    EXPECT_EQ(first.lines, Lines {"ab cd"});
    EXPECT_EQ(first.counts.newlines, 0);
    const ChunkResult second = rig.next();
    EXPECT_EQ(second.lines, Lines {"ef gh"});
    // The first line lies at 0, the empty line takes up 20, and "ef gh" begins at 40.
    EXPECT_FLOAT_EQ(rig.mModel.m_sY, 40.0f);
}

TEST(HighlightChunks, ATabBeforeALineEndDoesNotStopTheReading)
{
    ChunkRig rig;
    rig.setMode(4, 8, 2);
    rig.load("ab cd\t\ref gh");
    const std::vector<ChunkResult> chunks = rig.all();
    // Words are gathered over all chunks, so the check does not depend on how they are grouped; a
    // reading that stuck at the tab would lose "ef" and "gh".
    std::vector<std::string> words;
    for (const ChunkResult& c : chunks)
        for (const std::string& line : c.lines)
            for (const std::string& w : wordsOf(line))
                words.push_back(w);
    EXPECT_EQ(words, (std::vector<std::string> {"ab", "cd", "ef", "gh"}));
    EXPECT_TRUE(rig.mModel.endOfText());
}

TEST(HighlightChunks, WholeLinesTakeOneMoreLineForAnEmptyLineInTheGroup)
{
    ChunkRig rig;
    rig.setMode(4, 9, 2);
    rig.load("aa\r\rbb\rcc\rdd");
    const ChunkResult first = rig.next(true);
    // Two lines are asked for. The empty line does not use up one of them, so the chunk spans
    // three display lines and still holds two lines with words.
    EXPECT_EQ(first.lines, (Lines {"aa", "", "bb"}));
    EXPECT_EQ(first.words, 2);
    const ChunkResult second = rig.next();
    EXPECT_EQ(second.lines, (Lines {"cc", "dd"}));
}

TEST(HighlightChunks, FixationsWaitForTheNextZoneUnlessFirstOfTheChunk)
{
    ChunkRig rig;
    rig.setMode(3, 8, 2);
    rig.load(repeated("abcd", 20));
    // Zone 1 ends 147 points after the margin: "abcd abcd" ends at 90, a third at 140, a
    // fourth would end at 190, wholly past it.
    const ChunkResult first = rig.next(true);
    EXPECT_EQ(first.lines, Lines {"abcd abcd abcd"});
    EXPECT_EQ(rig.mModel.m_fixation, 2);
    const ChunkResult second = rig.next();
    // The chunk goes on from 140 with a blank before each word: 15 characters, 150 points, which
    // gives the 290.
    EXPECT_EQ(second.words, 3); // to 290 of the 295 of the last zone
    // After the last zone the number goes back to 1, and with it the next chunk moves to a new
    // line.
    EXPECT_EQ(rig.mModel.m_fixation, 1);
    const ChunkResult third = rig.next();
    EXPECT_EQ(third.counts.displayLines, 1); // a new line, from zone 1
    EXPECT_EQ(third.lines, Lines {"abcd abcd abcd"});
}

TEST(HighlightChunks, ThePageBackgroundIsBuiltAtThePagesFirstChunkOnly)
{
    ChunkRig rig;
    rig.mOptions.mOptions.font.margin = 105;
    rig.setMode(3, 7, 1);
    rig.load("abcd efgh ijkl mnop");
    rig.next(true);
    // In 100 points a line takes two words and the blank between them, 90 points, so the four
    // words make two lines.
    EXPECT_EQ(rig.mModel.m_nBackgroundLines, 2);
    EXPECT_STREQ(rig.mModel.m_backgroundLine[0].data(), "abcd efgh");
    EXPECT_STREQ(rig.mModel.m_backgroundLine[1].data(), "ijkl mnop");
    // Only one word has been highlighted so far, but the page behind it already reaches the end of
    // the text.
    EXPECT_TRUE(rig.mModel.endOfDocument());
    EXPECT_EQ(rig.mModel.m_TopPagePosition, 0);
    // The changed letter serves as a marker: building the background again would put the 'a' back.
    rig.mModel.m_backgroundLine[0][0] = 'X';
    const ChunkResult second = rig.next();
    EXPECT_EQ(second.lines, Lines {" efgh"});
    EXPECT_EQ(rig.mModel.m_backgroundLine[0][0], 'X');
}

TEST(HighlightChunks, UnformattedLineEndsBreakNeitherHighlightNorBackground)
{
    ChunkRig rig;
    rig.setMode(3, 9, 1);
    rig.load("ab\rcd\ref");
    const ChunkResult first = rig.next(true);
    // One display line is asked for, and the line ends count as blanks, so all three words share
    // it.
    EXPECT_EQ(first.lines, Lines {"ab cd ef"});
    EXPECT_STREQ(rig.mModel.m_backgroundLine[0].data(), "ab cd ef");
}

TEST(HighlightChunks, AtTheEndTheAnswerIsZeroAndTheLinesStay)
{
    ChunkRig rig;
    rig.setMode(3, 7, 2);
    rig.load("ab cd");
    EXPECT_EQ(rig.next(true).words, 2);
    const ChunkResult end = rig.next();
    EXPECT_EQ(end.words, 0);
    // The counts must be empty too, or a caller adding them up would count the last chunk twice.
    EXPECT_EQ(end.counts, BurstCounts {});
    EXPECT_EQ(end.lines, Lines {"ab cd"});
}

TEST(HighlightChunks, AReadOfZeroWidthIsNeitherPlacedNorCountedAsAWord)
{
    // A zero-width space (in UTF-8) measures nothing: where no blank comes with it, at the
    // start of the text or of a formatted line, the read has no width at all.
    const std::string zws = "\xE2\x80\x8B";
    struct Case {
        std::int32_t mode, modeOpt, count;
        std::string text;
        Lines first; // the lines of the chunk that meets the zero-width read
        std::int32_t words; // its words
        std::int32_t letters;
    };
    const Case cases[] = {
        {3, 7, 2, zws + " ab cd ef", {" ab cd"}, 2, 4},
        {3, 9, 1, zws + " ab cd", {" ab cd"}, 2, 4},
        {4, 7, 2, "ab\r" + zws + " cd ef gh", {" cd ef"}, 2, 4},
        {4, 8, 2, "ab\r" + zws + " cd ef gh", {" cd ef gh"}, 3, 6}, // all in the first zone
        {4, 9, 1, "ab\r" + zws + " cd ef", {" cd ef"}, 2, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + "/" + std::to_string(c.modeOpt) + " " + c.text);
        // Only the zero-width space is in the table; the other characters get 10 points.
        TableMeasurer measurer {{{U'\u200B', 0.0f}}, 10.0f, 20.0f, ViewBounds {0, 0, 400, 300}};
        FakeOptionsSource options;
        options.mOptions.font.margin = 300;
        options.mOptions.displayMode = DisplayModeRec {c.mode, c.modeOpt, c.count, 0};
        MainViewModel model {measurer, &options};
        model.initData(c.text, TextEncoding::Utf8);
        model.resetToTopOfPage();

        std::int32_t total = 0;
        bool met = false;
        // An answer of 0 words ends the loop, so a zero-width read must not produce one in
        // mid-text, or the total checked below falls short.
        for (bool reset = true;; reset = false) {
            BurstCounts counts;
            std::int32_t delay = 0;
            std::int32_t letters = 0;
            bool newPage = false;
            const std::int32_t words = model.displayTextBurst(counts, delay, letters, reset, newPage);
            if (words == 0)
                break;
            total += words;
            Lines lines;
            for (std::int32_t i = 0; i < model.m_nLines; ++i)
                lines.emplace_back(model.m_line[static_cast<std::size_t>(i)].data());
            for (const std::string& line : lines)
                EXPECT_EQ(line.find(zws), std::string::npos) << line;
            // In the formatted cases "ab" is a chunk of its own before the line with the
            // zero-width space, so it is passed over and the chunk after it is compared.
            if (!met && lines != Lines {"ab"}) {
                met = true;
                EXPECT_EQ(lines, c.first);
                EXPECT_EQ(words, c.words);
                EXPECT_EQ(counts.words, c.words);
                EXPECT_EQ(letters, c.letters);
            }
        }
        // In the first case the text splits into four words, the zero-width space among them, and
        // three are expected.
        EXPECT_EQ(total, static_cast<std::int32_t>(wordsOf(c.text).size()) - 1); // every word but the empty one
        for (std::int32_t k = 0; k < model.m_nBackgroundLines; ++k)
            EXPECT_EQ(std::strstr(model.m_backgroundLine[static_cast<std::size_t>(k)].data(), zws.c_str()), nullptr);
    }
}

} // namespace
