/*
 * Draws the reading view into images and checks where the pixels land. A rig sets the options,
 * loads a text and steps through it chunk by chunk; after a step the view is grabbed, and the box
 * around the pixels of a colour is compared with the position the model reports. The colours are
 * chosen so that page text, highlight and highlighted words can be told apart. Positions are
 * compared with a small tolerance, because glyphs do not fill their cells and their edges are
 * smoothed.
 */
#include "reading/MainViewModel.h"
#include "reading/OptionsSource.h"
#include "reading/ui/MainViewExpert.h"
#include "reading/ui/QtTextMeasurer.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

// Hands the view a copy of options that a test can set freely. The view sees a change at its next
// optionsUpdate.
class DrawingOptions final : public OptionsSource {
public:
    void getOptions(OptRec& rec) override { rec = mOptions; }
    OptRec mOptions {};
};

// Channels run to 65535 here and to 255 in the grabbed image, so kYellow is looked for as 255,
// 255, 0.
constexpr ColorRec kWhite {65535, 65535, 65535, 65535};
constexpr ColorRec kBlack {0, 0, 0, 65535};
constexpr ColorRec kYellow {65535, 65535, 0, 65535};
constexpr ColorRec kBlue {0, 0, 65535, 65535};

/// A 500 x 300 reading view with a 400-point column in DejaVu Sans.
struct DrawingRig {
    // The options are filled in before optionsUpdate, which makes the view take them over; set
    // later, they would leave the view with its former font and mode.
    explicit DrawingRig(std::int32_t mode, std::int32_t modeOpt, std::int32_t count)
    {
        FontRec& font = mOptions.mOptions.font;
        font.fontColor = kBlack;
        font.backgroundColor = kWhite;
        font.highlightBackgroundColor = kYellow;
        font.highlightFontColor = kBlue;
        font.size = 14;
        font.margin = 400;
        std::strcpy(font.fontName, "DejaVuSans");
        mOptions.mOptions.displayMode = DisplayModeRec {mode, modeOpt, count, 0};
        mView.resize(500, 300);
        mView.optionsUpdate();
    }

    // The reset puts the reading position at the start of the page, so the first call of next
    // shows the text's first chunk.
    void load(const std::string& text, TextEncoding encoding = TextEncoding::MacRoman)
    {
        mView.initData(text, encoding);
        mView.model().resetToTopOfPage();
    }

    // Shows the next chunk and returns the model's count for it, 1 for a single word; the delay,
    // letter and page results are dropped. The tests pass true for the first chunk after a load.
    std::int32_t next(bool resetLine = false)
    {
        BurstCounts counts;
        std::int32_t delay = 0;
        std::int32_t letters = 0;
        bool newPage = false;
        return mView.model().displayTextBurst(counts, delay, letters, resetLine, newPage);
    }

    // The fixed pixel format lets two grabs be compared as whole images, whatever format the
    // platform's pixmaps have.
    QImage grab(const char* name)
    {
        QImage image = mView.grab().toImage().convertToFormat(QImage::Format_RGB32);
        image.save(QStringLiteral("/tmp/reading3-%1.png").arg(QLatin1String(name)));
        return image;
    }

    MainViewModel& model() { return mView.model(); }

    // Declared before mView, which gets its address: members are built in this order and destroyed
    // in reverse, so the options outlive the view.
    DrawingOptions mOptions;
    MainViewExpert mView {nullptr, &mOptions};
};

/// The bounding box of the pixels for which keep answers true; empty when there are none.
template<class Keep> QRect boxOf(const QImage& image, Keep keep)
{
    // A null rectangle adds nothing to a union, so the first matching pixel becomes the box and
    // the later ones widen it.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (keep(image.pixelColor(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

// Counts as ink whatever is not pure white, including the smoothed edges of the letters and a
// highlight's background.
QRect inkOf(const QImage& image)
{
    return boxOf(image, [](const QColor& c) { return c != QColor(Qt::white); });
}

// Uses the width because QRect::right() is the last pixel inside the box: left 100 and width 50
// give 125, while the mean of left and right would give 124.5.
double centreX(const QRect& box)
{
    return box.left() + box.width() / 2.0;
}

TEST(MainViewDrawing, CenterTextCentresTheChunksInkInTheColumn)
{
    DrawingRig rig(0, 0, 1);
    rig.load("minimum maximum");
    ASSERT_EQ(rig.next(true), 1);
    const QImage image = rig.grab("center");
    const QRect ink = inkOf(image);
    ASSERT_FALSE(ink.isEmpty());
    // The column's middle is taken from the model, so the check holds for whatever margin the
    // layout has worked out.
    const double column = rig.model().marginStart() + rig.model().getViewWidth() / 2.0;
    EXPECT_NEAR(centreX(ink), column, 2.0);
    // Vertically within the line the layout placed, itself centred in the usable height.
    EXPECT_GE(ink.top(), static_cast<int>(rig.model().m_sY));
    EXPECT_LE(ink.bottom(), static_cast<int>(rig.model().m_sY + rig.model().lineHeight()));
    EXPECT_NEAR(rig.model().m_sY + rig.model().lineHeight() / 2.0, rig.model().getViewHeight() / 2.0, 1.0);

    // The next chunk is centred as well, and the first one is gone.
    ASSERT_EQ(rig.next(), 1);
    const QRect second = inkOf(rig.grab("center2"));
    EXPECT_NEAR(centreX(second), column, 2.0);
    EXPECT_GT(second.width(), ink.width()); // "maximum" is the wider word
}

// The text is longer than two display lines, so the chunk is bounded by the line count and not by
// the end of the text.
TEST(MainViewDrawing, UpperLeftPlacesTheChunkAtTheColumnsTopLeft)
{
    DrawingRig rig(1, 2, 2);
    rig.load("Lines of words that fill the column from its left edge down, two display lines of them at a "
             "time, so that the chunk wraps onto its second line.");
    ASSERT_GT(rig.next(true), 0);
    ASSERT_EQ(rig.model().m_nLines, 2);
    const QRect ink = inkOf(rig.grab("upperleft"));
    const int margin = static_cast<int>(rig.model().marginStart());
    EXPECT_NEAR(ink.left(), margin, 2);
    EXPECT_LE(ink.right(), margin + static_cast<int>(rig.model().getViewWidth()));
    EXPECT_LT(ink.top(), 6);
    // Two lines of ink, the second below the first.
    const float line = rig.model().lineHeight();
    // Ink below the first line's height shows that the second line was drawn, and the next check
    // that no third one was.
    EXPECT_GT(ink.bottom(), static_cast<int>(line));
    EXPECT_LE(ink.bottom(), static_cast<int>(2 * line));
}

TEST(MainViewDrawing, EyeTrainerShowsOnlyTheChunkOnDisplayWhereTheLineWrapped)
{
    DrawingRig rig(2, 0, 3);
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "word ";
    rig.load(text);
    ASSERT_GT(rig.next(true), 0);
    // Goes on until the chunk on display has left the first line, whose top is 0. The assertion in
    // the body ends the test if the text runs out, so the loop cannot spin for good.
    while (rig.model().m_sY == 0.0f)
        ASSERT_GT(rig.next(), 0);
    // The first chunk of the second line: drawn there, from the column's left edge, alone.
    const QRect ink = inkOf(rig.grab("eyetrainer"));
    const float y = rig.model().m_sY;
    EXPECT_GE(ink.top(), static_cast<int>(y));
    EXPECT_LE(ink.bottom(), static_cast<int>(y + rig.model().lineHeight()));
    EXPECT_NEAR(ink.left(), static_cast<int>(rig.model().marginStart()), 2);
    // With the rest of the line drawn as well, the ink would reach across most of the column.
    EXPECT_LT(ink.width(), static_cast<int>(rig.model().getViewWidth() / 2));

    // A chunk further along the line stands after it.
    ASSERT_GT(rig.next(), 0);
    const QRect after = inkOf(rig.grab("eyetrainer2"));
    EXPECT_GT(after.left(), ink.right());
    // The words are alike, so an equal top means the same line.
    EXPECT_NEAR(after.top(), ink.top(), 1);
}

// Works out the chunk's rectangle from the model's text and font widths and compares it with the
// yellow pixels. Both modes have to give the same result.
TEST(MainViewDrawing, TheHighlightCoversOnlyTheChunksWordsOverTheWholePage)
{
    for (const std::int32_t mode : {3, 4}) {
        SCOPED_TRACE(mode);
        DrawingRig rig(mode, 7, 2);
        std::string text;
        for (int i = 0; i < 60; ++i)
            text += i % 2 ? "reading " : "speed ";
        rig.load(text);
        ASSERT_GT(rig.next(true), 0);
        // Moves on from the first chunk, so that the highlight is not tested at the start of the
        // page alone.
        for (int i = 0; i < 4; ++i)
            ASSERT_GT(rig.next(), 0);
        const QImage image = rig.grab(mode == 3 ? "highlight3" : "highlight4");

        // Where the chunk's words stand: after the blanks before them, on the chunk's line.
        MainViewModel& m = rig.model();
        std::string words = m.m_line[0].data();
        // The chunk's text can begin with the blanks that part it from the one before, and m_sX is
        // where those blanks start. With one blank, the words begin one blank's width to the right
        // of m_sX.
        const std::size_t blanks = words.find_first_not_of(' ');
        words = words.substr(blanks);
        if (!words.empty() && words.back() == ' ')
            words.pop_back();
        const float x = m.m_sX + static_cast<float>(blanks) * m.stringWidth(" ");
        const QRectF expected(x, m.m_sY, m.stringWidth(words.c_str()), m.lineHeight());

        const QRect lit = boxOf(image, [](const QColor& c) { return c == QColor(255, 255, 0); });
        ASSERT_FALSE(lit.isEmpty());
        EXPECT_NEAR(lit.left(), expected.left(), 1.0);
        // QRect::right() is the last lit pixel, while QRectF::right() is the edge just past it,
        // hence the added 1; the bottom is treated the same way.
        EXPECT_NEAR(lit.right() + 1, expected.right(), 1.0);
        EXPECT_NEAR(lit.top(), expected.top(), 1.0);
        EXPECT_NEAR(lit.bottom() + 1, expected.bottom(), 1.0);
        // The words themselves are in the highlight's text colour.
        const QRect blue
            = boxOf(image, [](const QColor& c) { return c.blue() > 200 && c.red() < 60 && c.green() < 60; });
        EXPECT_TRUE(lit.contains(blue));
        EXPECT_FALSE(blue.isEmpty());

        // The page text under the highlight fills the lines of the page in the text colour.
        const QRect page
            = boxOf(image, [](const QColor& c) { return c.red() < 60 && c.green() < 60 && c.blue() < 60; });
        // The page runs on for more than two lines below the highlight, so the whole page is drawn
        // and not the chunk's line alone.
        EXPECT_GT(page.bottom(), lit.bottom() + 2 * static_cast<int>(m.lineHeight()));
        EXPECT_GT(page.width(), 300);
    }
}

TEST(MainViewDrawing, ACharacterIsDrawnAloneCentredOrAtTheTopLeft)
{
    for (const std::int32_t mode : {0, 1}) {
        DrawingRig rig(mode, 0, 1);
        rig.load("some words to read");
        ASSERT_GT(rig.next(true), 0);
        // Takes the place of the chunk on display: ink no wider than one character shows that the
        // words are gone.
        rig.model().displayChar('8');
        const QRect ink = inkOf(rig.grab(mode == 0 ? "char-center" : "char-topleft"));
        ASSERT_FALSE(ink.isEmpty());
        const TextSize size = rig.model().characterSize('8');
        EXPECT_LT(ink.width(), static_cast<int>(size.width) + 1);
        if (mode == 0) {
            // Half of the view's width of 500. The vertical check below allows more, since a
            // digit's ink does not sit in the middle of its line's height.
            EXPECT_NEAR(centreX(ink), 250.0, 2.0);
            EXPECT_NEAR(ink.top() + ink.height() / 2.0, rig.model().getViewHeight() / 2.0, 4.0);
        } else {
            EXPECT_NEAR(ink.left(), rig.model().marginStart(), 2.0);
            EXPECT_LT(ink.top(), 6);
        }
        // A blank clears it: only the background is left.
        rig.model().displayChar(' ');
        EXPECT_TRUE(inkOf(rig.grab("char-cleared")).isEmpty());
    }
}

TEST(MainViewDrawing, TheChunkIsDecodedInItsTextsEncoding)
{
    DrawingRig macRoman(0, 0, 2);
    // In Mac Roman 8E is e acute and 8F is e grave, which UTF-8 writes as C3 A9 and C3 A8. Both
    // texts spell the same words, so the two images must agree in every pixel.
    macRoman.load("Caf\x8E cr\x8Fme");
    ASSERT_EQ(macRoman.next(true), 2);
    DrawingRig utf8(0, 0, 2);
    utf8.load("Caf\xC3\xA9 cr\xC3\xA8me", TextEncoding::Utf8);
    ASSERT_EQ(utf8.next(true), 2);
    const QImage a = macRoman.grab("macroman");
    EXPECT_EQ(a, utf8.grab("utf8"));
    // Two blank images would be equal too, so the ink is checked as well.
    EXPECT_FALSE(inkOf(a).isEmpty());
}

TEST(MainViewDrawing, AResizeLaysTheChunkOutAgain)
{
    DrawingRig rig(0, 0, 1);
    rig.load("minimum maximum");
    ASSERT_EQ(rig.next(true), 1);
    rig.mView.show(); // a hidden widget hears of its size only when it is shown
    const QRect before = inkOf(rig.grab("before-resize"));
    // No further chunk is asked for after this, so the new position can come from the resize
    // alone.
    rig.mView.resize(700, 300);
    const QRect ink = inkOf(rig.grab("resized"));
    EXPECT_NEAR(centreX(ink), rig.model().marginStart() + rig.model().getViewWidth() / 2.0, 2.0);
    // The view grows by 200 and the column stays centred, so the ink moves right by half of that.
    EXPECT_NEAR(ink.left(), before.left() + 100, 1);
}

} // namespace
