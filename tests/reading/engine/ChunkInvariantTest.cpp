/*
 * Reads a generated book from start to end under every mode and option pair on offer, at several
 * counts and with the remainder on and off. The words gathered from the chunks must equal the
 * words of the text in the same order, so a lost, doubled or swapped word shows. The text is built
 * once and shared by all the runs.
 */
#include "reading/ChunkTestSupport.h"

#include "core/files/LumFile.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Prose as a loaded book holds it: words of every length with commas and sentence ends,
// line ends every few dozen bytes, empty lines between paragraphs, the odd TAB and double
// blank, cleaned as the loader cleans.
const std::string& bookText()
{
    static const std::string text = [] {
        static const char* const words[] = {"a", "I", "the", "reader", "moves", "along", "each", "line", "while",
            "eyes", "fixate", "on", "groups", "of", "words", "rather", "than", "single", "letters", "comprehension",
            "improves", "with", "practice", "extraordinarily", "x"};
        // The fixed seed gives the same text on every run, so a failure can be repeated.
        std::mt19937 random(1234);
        std::string t;
        std::size_t lineStart = 0;
        while (t.size() < 60000) {
            t += words[random() % std::size(words)];
            const unsigned roll = random() % 40;
            if (roll == 0)
                t += '.';
            else if (roll == 1)
                t += ',';
            else if (roll == 2)
                t += "?";
            else if (roll == 3)
                t += ';';
            // The limit is drawn anew after each word, so a line ends at the latest with the first
            // word that takes it past 79 bytes.
            if (t.size() - lineStart > 50 + random() % 30) {
                t += random() % 6 == 0 ? "\r\n\r\n" : "\r\n";
                lineStart = t.size();
                if (random() % 9 == 0)
                    t += '\t';
            } else {
                t += random() % 25 == 0 ? "  " : " ";
            }
        }
        LumFile::cleanData(t, true);
        return t;
    }();
    return text;
}

struct Pair {
    std::int32_t mode;
    std::int32_t modeOpt;
};

std::vector<Pair> everyOfferedPair()
{
    std::vector<Pair> pairs;
    for (std::int32_t mode = 0; mode <= optlimits::kMaxMode; ++mode)
        for (std::int32_t opt = 0; opt <= optlimits::kMaxModeOption; ++opt)
            if (displayModeOffersOption(mode, opt))
                pairs.push_back({mode, opt});
    return pairs;
}

TEST(ChunkInvariants, EveryOptionShowsEveryWordOnceAndAnswersZeroOnlyAtTheEnd)
{
    const std::vector<std::string> expected = wordsOf(bookText());
    ASSERT_GT(expected.size(), 8000u);
    const std::vector<Pair> pairs = everyOfferedPair();
    // Pins the number of pairs, so that an option dropped from the offer cannot quietly shrink the
    // test.
    ASSERT_EQ(pairs.size(), 21u);
    for (const Pair& p : pairs) {
        std::int32_t low = 0;
        std::int32_t high = 0;
        modeOptionCountLimits(p.modeOpt, low, high);
        // The smallest, a middle and the largest count. A lower limit of 0 is raised to 1, so
        // limits of 0 and 20 would give 1, 3 and 20.
        for (const std::int32_t count : {std::max(low, 1), std::clamp(3, low, high), high}) {
            for (const bool remainder : {false, true}) {
                SCOPED_TRACE(testing::Message() << "mode " << p.mode << " option " << p.modeOpt << " count " << count
                                                << " remainder " << remainder);
                ChunkRig rig(ViewBounds {0, 0, 500, 400});
                rig.mOptions.mOptions.font.margin = 420;
                rig.setMode(p.mode, p.modeOpt, count, remainder);
                rig.load(bookText());
                std::vector<std::string> seen;
                bool first = true;
                for (;;) {
                    const ChunkResult r = rig.next(first);
                    first = false;
                    if (r.words == 0)
                        break;
                    // Each chunk has to move the reading on; without this stop a stuck position
                    // would loop for ever.
                    ASSERT_GT(r.after, r.before);
                    std::size_t inLines = 0;
                    for (const std::string& line : r.lines)
                        for (const std::string& w : wordsOf(line)) {
                            seen.push_back(w);
                            ++inLines;
                        }
                    ASSERT_EQ(static_cast<std::size_t>(r.words), inLines);
                    ASSERT_EQ(r.counts.words, r.words);
                }
                // Zero words ended the loop, which is right only at the end of the text.
                EXPECT_TRUE(rig.mModel.endOfText());
                EXPECT_EQ(seen, expected);
            }
        }
    }
}

} // namespace
