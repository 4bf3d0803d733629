#include "reading/ChunkTestSupport.h"

#include <gtest/gtest.h>

namespace {

/// The text's bytes without its separators: what every chunk together must show, once.
std::string visibleBytes(const std::string& text)
{
    std::string out;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\r')
            out += c;
    return out;
}

struct Option {
    std::int32_t mode;
    std::int32_t modeOpt;
    std::int32_t count;
};

const Option kOptions[] = {{0, 3, 5}, {1, 4, 5}, {1, 2, 20}, {2, 2, 20}, {3, 6, 1}, {4, 6, 1}, {3, 7, 20}, {4, 7, 20},
    {3, 8, 4}, {4, 8, 4}, {3, 9, 20}, {4, 9, 20}};

/// Cuts the text in a tall, wide view with a tiny font, where a page holds far more than the
/// display lines do, and checks that nothing is lost, shown twice or written past them.
void cutsCleanly(const std::string& text)
{
    for (const Option& o : kOptions) {
        SCOPED_TRACE(testing::Message() << "mode " << o.mode << " option " << o.modeOpt);
        // A 2000-point view with a 6-point font: about 3 points a character, 7 a line.
        ChunkRig rig(ViewBounds {0, 0, 2000, 2000}, 3.0f, 7.0f);
        rig.mOptions.mOptions.font.margin = 1990;
        rig.setMode(o.mode, o.modeOpt, o.count);
        rig.load(text);
        std::string seen;
        bool first = true;
        for (;;) {
            const ChunkResult r = rig.next(first);
            first = false;
            ASSERT_LE(rig.mModel.m_nLines, kMaxDisplayLines);
            ASSERT_LE(rig.mModel.m_nBackgroundLines, kMaxDisplayLines);
            if (r.words == 0)
                break;
            ASSERT_GT(r.after, r.before);
            for (const std::string& line : r.lines) {
                ASSERT_LT(line.size(), kLineBufferSize);
                seen += visibleBytes(line);
            }
        }
        EXPECT_TRUE(rig.mModel.endOfText());
        EXPECT_EQ(seen, visibleBytes(text));
    }
}

TEST(ChunkCapacity, ATallViewWithATinyFontStopsAtTheDisplayLines)
{
    std::string text;
    for (int i = 0; i < 3000; ++i)
        text += (i % 7 == 6) ? "word.\r" : "word ";
    text += "last";
    cutsCleanly(text);
}

TEST(ChunkCapacity, AVeryLongLineEndsAtTheLineBuffer)
{
    std::string text;
    for (int i = 0; i < 2000; ++i)
        text += "ab ";
    text += "end";
    cutsCleanly(text);
}

TEST(ChunkCapacity, ARunOfBlanksBeforeAWordEndsTheLineAtCapacity)
{
    cutsCleanly("ab\r" + std::string(600, ' ') + "cd ef\r\t" + std::string(700, ' ') + "gh");
}

TEST(ChunkCapacity, AWordLongerThanTheBufferComesInPieces)
{
    std::string word;
    for (int i = 0; i < 1500; ++i)
        word += static_cast<char>('a' + i % 26);
    cutsCleanly("ab " + word + " cd");
}

TEST(ChunkCapacity, AUtf8WordLongerThanTheBufferIsNeverCutInsideACharacter)
{
    std::string word;
    for (int i = 0; i < 800; ++i)
        word += "\xC3\xA9"; // é
    const std::string text = "ab " + word + " cd";
    for (const Option& o : {Option {1, 2, 1}, Option {3, 7, 20}, Option {4, 9, 20}}) {
        SCOPED_TRACE(o.modeOpt);
        ChunkRig rig(ViewBounds {0, 0, 2000, 2000}, 3.0f, 7.0f);
        rig.mOptions.mOptions.font.margin = 1990;
        rig.setMode(o.mode, o.modeOpt, o.count);
        rig.load(text, TextEncoding::Utf8);
        std::string seen;
        for (const ChunkResult& r : rig.all())
            for (const std::string& line : r.lines) {
                const std::string bytes = visibleBytes(line);
                ASSERT_FALSE(bytes.empty());
                EXPECT_NE(static_cast<unsigned char>(bytes.front()) & 0xC0, 0x80);
                EXPECT_NE(static_cast<unsigned char>(bytes.back()), 0xC3);
                seen += bytes;
            }
        EXPECT_EQ(seen, visibleBytes(text));
    }
}

TEST(ChunkCapacity, EmptyLinesFillingAPageDoNotEndTheReading)
{
    // More line ends in a row than a page has lines: the chunks made only of them are passed.
    ChunkRig rig;
    rig.setMode(4, 6, 1);
    rig.load("ab\r" + std::string(40, '\r') + "cd");
    const std::vector<ChunkResult> chunks = rig.all();
    ASSERT_FALSE(chunks.empty());
    EXPECT_EQ(wordsOf(chunks.back().lines.back()), std::vector<std::string> {"cd"});
    EXPECT_TRUE(rig.mModel.endOfText());
}

} // namespace
