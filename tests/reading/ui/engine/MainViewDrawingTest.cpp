#include "core/MacRomanFields.h"
#include "reading/engine/MainViewModel.h"
#include "reading/settings/OptionsSource.h"
#include "reading/ui/engine/MainViewExpert.h"
#include "reading/ui/engine/QtTextMeasurer.h"
#include "support/GuiSteps.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QImage>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

using lumtest::boxOf;
using lumtest::inkOf;

namespace {

class DrawingOptions final : public OptionsSource {
public:
    void getOptions(OptRec& rec) override { rec = mOptions; }
    OptRec mOptions {};
};

constexpr ColorRec kWhite {65535, 65535, 65535, 65535};
constexpr ColorRec kBlack {0, 0, 0, 65535};
constexpr ColorRec kYellow {65535, 65535, 0, 65535};
constexpr ColorRec kBlue {0, 0, 65535, 65535};

/// A 500 x 300 reading view with a 400-point column in DejaVu Sans.
struct DrawingRig {
    explicit DrawingRig(std::int32_t mode, std::int32_t modeOpt, std::int32_t count)
    {
        FontRec& font = mOptions.mOptions.font;
        font.fontColor = kBlack;
        font.backgroundColor = kWhite;
        font.highlightBackgroundColor = kYellow;
        font.highlightFontColor = kBlue;
        font.size = 14;
        font.margin = 400;
        lumtest::putText(font.fontName, "DejaVuSans");
        mOptions.mOptions.displayMode = DisplayModeRec {mode, modeOpt, count, 0};
        mView.resize(500, 300);
        mView.optionsUpdate();
    }

    void load(const std::string& text, TextEncoding encoding = TextEncoding::MacRoman)
    {
        mView.initData(text, encoding);
        mView.model().resetToTopOfPage();
    }

    std::int32_t next(bool resetLine = false)
    {
        BurstCounts counts;
        std::int32_t delay = 0;
        std::int32_t letters = 0;
        bool newPage = false;
        return mView.model().displayTextBurst(counts, delay, letters, resetLine, newPage);
    }

    QImage grab(const char* name)
    {
        QImage image = mView.grab().toImage().convertToFormat(QImage::Format_RGB32);
        image.save(QStringLiteral("/tmp/reading3-%1.png").arg(QLatin1String(name)));
        return image;
    }

    MainViewModel& model() { return mView.model(); }
    /// What the screen shows of the view once the event loop has run the paints the changes
    /// asked for (a paint may ask for one more).
    QImage screen()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        return mView.screen()->grabWindow(mView.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }

    DrawingOptions mOptions;
    MainViewExpert mView {nullptr, &mOptions};
};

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

TEST(MainViewDrawing, AWordThatLooksLikeMarkupIsDrawnAsItsCharacters)
{
    DrawingRig rig(1, 0, 1);
    const QFont font = QtTextMeasurer::displayFont(rig.mOptions.mOptions.font);
    for (const char* word : {"<i>x</i>", "&amp;&lt;", "<b>bold</b>"}) {
        rig.load(std::string(word) + " end");
        ASSERT_EQ(rig.next(true), 1) << word;
        const QRect ink = inkOf(rig.grab("markup"));
        const QRectF literal = QFontMetricsF(font).boundingRect(QString::fromLatin1(word));
        EXPECT_NEAR(ink.width(), literal.width(), 3.0) << word;
        EXPECT_NEAR(ink.left(), rig.model().marginStart() + literal.left(), 2.0) << word;
    }
}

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
    while (rig.model().m_sY == 0.0f)
        ASSERT_GT(rig.next(), 0);
    // The first chunk of the second line: drawn there, from the column's left edge, alone.
    const QRect ink = inkOf(rig.grab("eyetrainer"));
    const float y = rig.model().m_sY;
    EXPECT_GE(ink.top(), static_cast<int>(y));
    EXPECT_LE(ink.bottom(), static_cast<int>(y + rig.model().lineHeight()));
    EXPECT_NEAR(ink.left(), static_cast<int>(rig.model().marginStart()), 2);
    EXPECT_LT(ink.width(), static_cast<int>(rig.model().getViewWidth() / 2));

    // A chunk further along the line stands after it.
    ASSERT_GT(rig.next(), 0);
    const QRect after = inkOf(rig.grab("eyetrainer2"));
    EXPECT_GT(after.left(), ink.right());
    EXPECT_NEAR(after.top(), ink.top(), 1);
}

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
        for (int i = 0; i < 4; ++i)
            ASSERT_GT(rig.next(), 0);
        const QImage image = rig.grab(mode == 3 ? "highlight3" : "highlight4");

        // Where the chunk's words stand: after the blanks before them, on the chunk's line.
        MainViewModel& m = rig.model();
        std::string words = m.m_line[0].data();
        const std::size_t blanks = words.find_first_not_of(' ');
        words = words.substr(blanks);
        if (!words.empty() && words.back() == ' ')
            words.pop_back();
        const float x = m.m_sX + static_cast<float>(blanks) * m.stringWidth(" ");
        const QRectF expected(x, m.m_sY, m.stringWidth(words.c_str()), m.lineHeight());

        const QRect lit = boxOf(image, [](const QColor& c) { return c == QColor(255, 255, 0); });
        ASSERT_FALSE(lit.isEmpty());
        EXPECT_NEAR(lit.left(), expected.left(), 1.0);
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
        EXPECT_GT(page.bottom(), lit.bottom() + 2 * static_cast<int>(m.lineHeight()));
        EXPECT_GT(page.width(), 300);
    }
}

TEST(MainViewDrawing, ACharacterIsDrawnAloneInTheMiddleInEveryModeAsLargeAsTheDefaultsShowIt)
{
    // The rig's 14-point font is below the defaults' 48: the digit is drawn as it would be at 48.
    DrawingRig large(0, 0, 1);
    large.mOptions.mOptions.font.size = 48;
    large.mView.optionsUpdate();
    large.load("some words to read");
    large.model().displayChar('8');
    const QRect at48 = inkOf(large.grab("char-48"));
    ASSERT_FALSE(at48.isEmpty());

    struct Row {
        std::int32_t mode;
        std::int32_t modeOpt;
        const char* picture;
    };
    for (const Row& r : {Row {0, 0, "char-center"}, Row {1, 0, "char-upperleft"}, Row {4, 9, "char-page-lit"}}) {
        SCOPED_TRACE(r.picture);
        DrawingRig rig(r.mode, r.modeOpt, 1);
        rig.load("some words to read");
        ASSERT_GT(rig.next(true), 0);
        rig.model().displayChar('8');
        const QImage image = rig.grab(r.picture);
        const QRect ink = inkOf(image);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_NEAR(ink.width(), at48.width(), 2);
        EXPECT_NEAR(ink.height(), at48.height(), 2);
        EXPECT_NEAR(centreX(ink), 250.0, 2.0);
        EXPECT_NEAR(ink.top() + ink.height() / 2.0, rig.model().getViewHeight() / 2.0, 4.0);
        // In the text colour alone, with no highlight box behind it.
        EXPECT_TRUE(boxOf(image, [](const QColor& c) { return c == QColor(Qt::yellow); }).isEmpty());
        // A blank clears it: only the background is left.
        rig.model().displayChar(' ');
        EXPECT_TRUE(inkOf(rig.grab("char-cleared")).isEmpty());
    }
}

TEST(MainViewDrawing, TheChunkIsDecodedInItsTextsEncoding)
{
    DrawingRig macRoman(0, 0, 2);
    macRoman.load("Caf\x8E cr\x8Fme");
    ASSERT_EQ(macRoman.next(true), 2);
    DrawingRig utf8(0, 0, 2);
    utf8.load("Caf\xC3\xA9 cr\xC3\xA8me", TextEncoding::Utf8);
    ASSERT_EQ(utf8.next(true), 2);
    const QImage a = macRoman.grab("macroman");
    EXPECT_EQ(a, utf8.grab("utf8"));
    EXPECT_FALSE(inkOf(a).isEmpty());
}

TEST(MainViewDrawing, AResizeLaysTheChunkOutAgain)
{
    DrawingRig rig(0, 0, 1);
    rig.load("minimum maximum");
    ASSERT_EQ(rig.next(true), 1);
    rig.mView.show(); // a hidden widget hears of its size only when it is shown
    const QRect before = inkOf(rig.grab("before-resize"));
    rig.mView.resize(700, 300);
    const QRect ink = inkOf(rig.grab("resized"));
    EXPECT_NEAR(centreX(ink), rig.model().marginStart() + rig.model().getViewWidth() / 2.0, 2.0);
    EXPECT_NEAR(ink.left(), before.left() + 100, 1);
}

// Counts the view's paints and the share of the view each one covered.
class PaintWatch final : public QObject {
public:
    explicit PaintWatch(QWidget& view)
        : mView(view)
    {
        view.installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &mView && event->type() == QEvent::Paint) {
            ++paints;
            const QRect area = static_cast<QPaintEvent*>(event)->region().boundingRect();
            largest = std::max(largest, area.width() * area.height());
        }
        return false;
    }
    QWidget& mView;
    int paints = 0;
    int largest = 0;
};

struct RepaintCase {
    const char* name;
    std::int32_t mode;
    std::int32_t modeOpt;
    std::int32_t count;
};

class IncrementalDrawing : public testing::TestWithParam<RepaintCase> { };

TEST_P(IncrementalDrawing, TheScreenShowsWhatAWholeDrawingShowsAfterEveryChange)
{
    const RepaintCase& c = GetParam();
    DrawingRig rig(c.mode, c.modeOpt, c.count);
    std::string text;
    for (int i = 0; i < 1500; ++i)
        text += i % 7 == 6 ? "quick. " : i % 3 ? "jumping " : "fox ";
    rig.load(text);
    rig.mView.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&rig.mView));
    ASSERT_GT(rig.next(true), 0);
    EXPECT_EQ(rig.screen(), rig.grab("incremental-first"));
    PaintWatch watch(rig.mView);
    for (int step = 0; step < 8; ++step) {
        ASSERT_GT(rig.next(), 0);
        SCOPED_TRACE(step);
        ASSERT_EQ(rig.screen(), rig.grab("incremental"));
    }
    EXPECT_GT(watch.paints, 0);
    rig.screen().save(QStringLiteral("/tmp/reading3-screen-%1.png").arg(QLatin1String(c.name)));
    // A character over the text and back, a larger font, a new background: each shows whole.
    rig.model().displayChar('7');
    EXPECT_EQ(rig.screen(), rig.grab("incremental-char"));
    rig.model().displayChar(' ');
    EXPECT_EQ(rig.screen(), rig.grab("incremental-cleared"));
    ASSERT_GT(rig.next(), 0);
    EXPECT_EQ(rig.screen(), rig.grab("incremental-after-char"));
    rig.mOptions.mOptions.font.size = 22;
    rig.mView.optionsUpdate();
    EXPECT_EQ(rig.screen(), rig.grab("incremental-font"));
    rig.mOptions.mOptions.font.backgroundColor = kYellow;
    rig.mView.optionsUpdate();
    const QImage yellow = rig.screen();
    EXPECT_EQ(yellow, rig.grab("incremental-background"));
    EXPECT_EQ(yellow.pixelColor(2, 2), QColor(255, 255, 0));
    // An expose of a part of the view paints that part over what is shown, unchanged.
    rig.mView.repaint(QRect(0, 0, 120, 80));
    EXPECT_EQ(rig.screen(), rig.grab("incremental-exposed"));
    // A layout moved without asking to be drawn, first seen in such a part: the rest follows.
    rig.model().m_sX += 7.0f;
    rig.mView.repaint(QRect(0, 0, 120, 80));
    EXPECT_EQ(rig.screen(), rig.grab("incremental-unasked"));
    // A grab draws into a picture, not on the screen, which it leaves as it was.
    rig.model().m_sX -= 7.0f;
    const QImage grabbed = rig.grab("incremental-grabbed");
    rig.mView.repaint(QRect(0, 0, 120, 80));
    EXPECT_EQ(rig.screen(), grabbed);
}

INSTANTIATE_TEST_SUITE_P(Modes, IncrementalDrawing,
    testing::Values(RepaintCase {"CenterWords", 0, 0, 1}, RepaintCase {"UpperLeftLines", 1, 2, 2},
        RepaintCase {"EyeTrainer", 2, 0, 2}, RepaintCase {"PageHighlightWords", 3, 7, 2},
        RepaintCase {"FormattedHighlightLines", 4, 9, 1}, RepaintCase {"PageWhole", 3, 6, 1}),
    [](const testing::TestParamInfo<RepaintCase>& info) { return std::string(info.param.name); });

TEST(IncrementalDrawing, ANewWordRepaintsTheOldAndTheNewWordOnly)
{
    DrawingRig rig(0, 0, 1);
    rig.load("fox jumping fox jumping fox");
    rig.mView.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&rig.mView));
    ASSERT_EQ(rig.next(true), 1);
    rig.screen();
    PaintWatch watch(rig.mView);
    ASSERT_EQ(rig.next(), 1);
    rig.screen();
    EXPECT_EQ(watch.paints, 1);
    // Two words of 14 points fill far less than the 500 x 300 view.
    EXPECT_GT(watch.largest, 0);
    EXPECT_LT(watch.largest, 500 * 300 / 8);
}

} // namespace
