/*
 * Drives the geometry steps of the display model with random input and checks after each step that
 * the cursor lies within the text. Each of 400 rounds loads a new text and sets a new view, line
 * height and margin; 30 steps then run on that one model, so state left by one step is met by the
 * next. The values the steps return are dropped, since only the cursor and the memory they touch
 * matter here.
 */
#include "reading/engine/MainViewModel.h"

#include "reading/FakeOptionsSource.h"
#include "reading/FixedWidthMeasurer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// Random modes, view sizes (a view of no height, a line height of 0 among them), line counts
// beyond the display lines and random texts through every geometry step: the cursor stays in
// the text and, built with the sanitizers, nothing reads outside a buffer and no conversion
// is undefined.
TEST(PageGeometryRandom, EveryStepStaysWithinItsBuffers)
{
    // The fixed seed makes a failing sequence come back when the test is run again with the same
    // library.
    std::mt19937 rng(424242);
    auto pick = [&rng](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
    // The 300 letters need 2,100 points, more than the widest view of 800. The accented letter is
    // two bytes, which even rounds read as two MacRoman characters.
    static const std::string kPieces[] = {"word", " ", "\r", "\t", "\xC3\xA9", ".", std::string(300, 'x')};
    FixedWidthMeasurer measurer {7.0f, 15.0f, ViewBounds {0, 0, 300, 200}};
    FakeOptionsSource options;
    MainViewModel model {measurer, &options};
    for (int round = 0; round < 400; ++round) {
        std::string text;
        const int pieces = pick(0, 30);
        for (int i = 0; i < pieces; ++i)
            text += kPieces[pick(0, 6)];
        model.initData(text, round % 2 ? TextEncoding::Utf8 : TextEncoding::MacRoman);
        const float heights[] = {0.0f, 1.0f, 15.0f, 40.0f};
        measurer.setLineHeight(heights[pick(0, 3)]);
        measurer.setBounds(ViewBounds {0, 0, static_cast<float>(pick(0, 800)), static_cast<float>(pick(0, 600))});
        // The range includes margins below zero and margins wider than the view.
        options.mOptions.font.margin = pick(-10, 900);
        for (int step = 0; step < 30; ++step) {
            options.mOptions.displayMode.mode = pick(0, 5);
            options.mOptions.displayMode.modeOpt = pick(0, 10);
            options.mOptions.displayMode.modeOptNum = pick(0, 20);
            // The layout fields are overwritten directly, so a step can meet counts that no
            // earlier layout produced, negative ones included.
            model.m_nLines = pick(-3, 120);
            model.m_nPreviousLines = pick(0, 120);
            model.m_lineCount = pick(0, 90);
            float x = static_cast<float>(pick(-100, 900));
            float y = static_cast<float>(pick(-100, 700));
            bool turned = false;
            switch (pick(0, 7)) {
            case 0:
                (void)model.calculateXY(pick(0, 1) == 1);
                break;
            case 1:
                (void)model.calculateNewXY(pick(0, 1) == 1, turned, x, y);
                break;
            case 2:
                (void)model.calculateWordsLeftOnLine();
                break;
            case 3:
                (void)model.longestLine();
                break;
            case 4:
                (void)model.checkForMargin(pick(-50, 900));
                break;
            case 5:
                (void)model.calculateLinesLeft(pick(-100, 700));
                (void)model.linesDown();
                (void)model.lineFeed(pick(-3, 3));
                break;
            case 6:
                model.setPosition(pick(-5, 2000));
                break;
            default:
                model.setPercent(pick(-10, 110));
                break;
            }
            // The cursor may equal the text size, which is the end of the text; for an empty text
            // both bounds are 0.
            ASSERT_GE(model.current(), 0);
            ASSERT_LE(model.current(), static_cast<TextOffset>(text.size()));
        }
    }
}

} // namespace
