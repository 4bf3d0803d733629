/*
 * Tests the views that display the text, from option records and announcements through the model
 * to the painted pixels, and the measurer that supplies text widths and line heights. The reading
 * view fetches its options from a source when an announcement goes through the process-wide
 * notification centre, so a view must exist before the post. The test screen's view is instead
 * handed its record directly and reports the margin to a frame. Measures are compared with those
 * Qt's font metrics give for the same font, which needs the DejaVu faces installed. The last test
 * loads texts through the complete reading window.
 */
#include "core/MacRomanFields.h"
#include "core/messages/NotificationNames.h"
#include "core/ui/files/ObjUtilsQt.h"
#include "platform/events/NotificationCenter.h"
#include "reading/bars/MarginFrame.h"
#include "reading/engine/MainViewModel.h"
#include "reading/settings/OptionsSource.h"
#include "reading/ui/engine/MainViewExpert.h"
#include "reading/ui/engine/MainViewTest.h"
#include "reading/ui/engine/QtTextMeasurer.h"
#include "reading/ui/frame/LumWindow.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Hands out whatever mOptions holds at the moment of asking. A test can change the record at any
// time, but the view sees it when it asks again.
class SetOptions final : public OptionsSource {
public:
    void getOptions(OptRec& rec) override { rec = mOptions; }
    OptRec mOptions {};
};

// Keeps the margins in the order they were set, so a test can tell the one sent before the text
// was loaded from the one sent after.
class RecordingFrame final : public MarginFrame {
public:
    void setManualMargin(std::int32_t margin) override { mMargins.push_back(margin); }
    std::vector<std::int32_t> mMargins;
};

// Colour channels run to 65535, so 65535 in a record is 255 in a grabbed pixel. The margin is not
// set here; tests that depend on it set it themselves.
FontRec displayFont(ColorRec background)
{
    FontRec font;
    font.backgroundColor = background;
    font.fontColor = ColorRec {0, 0, 0, 65535};
    font.size = 14;
    lumtest::putText(font.fontName, "DejaVuSans");
    return font;
}

QColor pixelAt(QWidget& view, int x, int y)
{
    return view.grab().toImage().pixelColor(x, y);
}

TEST(DisplayView, ReadingViewTakesUpAnnouncedOptionChanges)
{
    SetOptions options;
    options.mOptions.font = displayFont(ColorRec {65535, 0, 0, 65535});
    options.mOptions.font.margin = 300;
    auto& centre = platform::NotificationCenter::instance();
    // The centre is shared by the whole process and may have other observers, so counts are
    // compared with this one and not with zero.
    const std::size_t before = centre.observerCount(NotificationNames::kOptionsUpdateNotification);
    {
        MainViewExpert view(nullptr, &options);
        view.resize(400, 300);
        view.initData("one two three", TextEncoding::MacRoman);
        // A value other than 1, so that finding 1 after the post shows that the announcement was
        // acted on.
        view.model().m_fixation = 3;
        EXPECT_EQ(centre.observerCount(NotificationNames::kOptionsUpdateNotification), before + 1);
        centre.post(NotificationNames::kOptionsUpdateNotification);
        EXPECT_EQ(view.model().m_fixation, 1);
        EXPECT_EQ(view.model().font().fontName.text().bytes(), "DejaVuSans");
        EXPECT_EQ(view.model().font().backgroundColor, (ColorRec {65535, 0, 0, 65535}));
        EXPECT_EQ(pixelAt(view, 10, 10), QColor(255, 0, 0));

        // A later change counts at the next announcement.
        options.mOptions.font.backgroundColor = ColorRec {0, 0, 65535, 65535};
        centre.post(NotificationNames::kOptionsUpdateNotification);
        EXPECT_EQ(pixelAt(view, 200, 150), QColor(0, 0, 255));
    }
    // The view is destroyed at the end of the block and must have unregistered itself, or the
    // centre would later call into a dead object.
    EXPECT_EQ(centre.observerCount(NotificationNames::kOptionsUpdateNotification), before);
}

TEST(DisplayView, GeometryFollowsTheWidgetsSize)
{
    SetOptions options;
    options.mOptions.font = displayFont(ColorRec {});
    options.mOptions.font.margin = 300;
    MainViewExpert view(nullptr, &options);
    view.resize(500, 313);
    // The column is centred: (500 - 300) / 2 = 100, and after the resize (600 - 300) / 2 = 150.
    // The view height comes out 13 below the widget's: 313 gives 300 and 413 gives 400.
    EXPECT_FLOAT_EQ(view.model().getRealWidth(), 500.0f);
    EXPECT_FLOAT_EQ(view.model().getViewHeight(), 300.0f);
    EXPECT_FLOAT_EQ(view.model().marginStart(), 100.0f);
    view.resize(600, 413);
    EXPECT_FLOAT_EQ(view.model().marginStart(), 150.0f);
    EXPECT_FLOAT_EQ(view.model().getViewHeight(), 400.0f);
}

TEST(DisplayView, AccentedTextMeasuresAsItsCharactersInEitherEncoding)
{
    QWidget host;
    QtTextMeasurer measurer(host);
    const FontRec font = displayFont(ColorRec {});
    const QFontMetricsF metrics(QtTextMeasurer::displayFont(font));
    const float expected = static_cast<float>(metrics.horizontalAdvance(QStringLiteral("Caf\u00E9 cr\u00E8me")));
    // The accented letters take two bytes each in UTF-8 (C3 A9, C3 A8) and one in Mac Roman (8E,
    // 8F); both spellings must measure as the same ten characters.
    EXPECT_FLOAT_EQ(measurer.stringWidth(font, "Caf\xC3\xA9 cr\xC3\xA8me", TextEncoding::Utf8), expected);
    EXPECT_FLOAT_EQ(measurer.stringWidth(font, "Caf\x8E cr\x8Fme", TextEncoding::MacRoman), expected);
    // Read as the wrong encoding, the same bytes measure differently: the encoding matters.
    EXPECT_NE(measurer.stringWidth(font, "Caf\xC3\xA9 cr\xC3\xA8me", TextEncoding::MacRoman), expected);
    EXPECT_GT(measurer.lineHeight(font), 10.0f);
    EXPECT_FLOAT_EQ(measurer.lineHeight(font),
        static_cast<float>(metrics.size(Qt::TextSingleLine, QStringLiteral("Test")).height()));
    const TextSize digit = measurer.characterSize(font, '7');
    EXPECT_FLOAT_EQ(digit.width, static_cast<float>(metrics.horizontalAdvance(QLatin1Char('7'))));
    // A larger size measures wider.
    FontRec larger = font;
    larger.size = 28;
    EXPECT_GT(
        measurer.stringWidth(larger, "abc", TextEncoding::Utf8), measurer.stringWidth(font, "abc", TextEncoding::Utf8));
    // Another face measures as that face, and the first one as before.
    FontRec mono = font;
    lumtest::putText(mono.fontName, "DejaVuSansMono");
    const QFontMetricsF monoMetrics(ObjUtilsQt::fontWithName("DejaVuSansMono", 14));
    EXPECT_FLOAT_EQ(measurer.stringWidth(mono, "iiii", TextEncoding::Utf8),
        static_cast<float>(monoMetrics.horizontalAdvance(QStringLiteral("iiii"))));
    EXPECT_NE(
        measurer.stringWidth(mono, "iiii", TextEncoding::Utf8), measurer.stringWidth(font, "iiii", TextEncoding::Utf8));
    // Asked again after other fonts were measured, so a width kept for one font and returned for
    // another would show here.
    EXPECT_FLOAT_EQ(measurer.stringWidth(font, "Caf\xC3\xA9 cr\xC3\xA8me", TextEncoding::Utf8), expected);
}

TEST(DisplayView, KeptMeasuresAreThoseOfTheFontInUseThroughChangesAndManyTexts)
{
    QWidget host;
    QtTextMeasurer measurer(host);
    FontRec sans = displayFont(ColorRec {});
    FontRec mono = sans;
    lumtest::putText(mono.fontName, "DejaVuSansMono");
    FontRec larger = sans;
    larger.size = sans.size * 3;
    // More distinct texts than the measurer keeps, measured in turn with three fonts, twice over:
    // every answer is the one the font's metrics give afresh.
    std::vector<std::string> texts;
    // Makes 2858 texts, ending in none to four narrow letters so that widths vary: 7 gives "w7ii"
    // and 14 gives "w14iiii".
    for (int i = 0; i < 20000; i += 7)
        texts.push_back("w" + std::to_string(i) + std::string(static_cast<std::size_t>(i % 5), 'i'));
    texts.push_back("Caf\xC3\xA9");
    for (int pass = 0; pass < 2; ++pass) {
        for (const FontRec* font : {&sans, &mono, &larger}) {
            const QFontMetricsF metrics(QtTextMeasurer::displayFont(*font));
            // Samples one text in 97; the second pass starts one further on and so checks other
            // texts than the first.
            for (std::size_t i = pass; i < texts.size(); i += 97) {
                SCOPED_TRACE(texts[i]);
                EXPECT_FLOAT_EQ(measurer.stringWidth(*font, texts[i], TextEncoding::Utf8),
                    static_cast<float>(metrics.horizontalAdvance(QString::fromUtf8(texts[i]))));
            }
            EXPECT_FLOAT_EQ(measurer.characterSize(*font, 'W').width,
                static_cast<float>(metrics.size(Qt::TextSingleLine, QStringLiteral("W")).width()));
            EXPECT_FLOAT_EQ(measurer.lineHeight(*font),
                static_cast<float>(metrics.size(Qt::TextSingleLine, QStringLiteral("Test")).height()));
        }
        // The widths are not compared here. Measuring the full list crowds the measurer's store,
        // so the next pass has to be right after many other texts have gone through.
        for (const std::string& text : texts)
            measurer.stringWidth(sans, text, TextEncoding::MacRoman);
    }
}

TEST(DisplayView, LineHeightIsTheHeightOfALineOfTestInEveryInstalledFaceAndSize)
{
    QWidget host;
    QtTextMeasurer measurer(host);
    int faces = 0;
    for (const QString& family : QFontDatabase::families()) {
        const std::string name = family.toStdString();
        // Records hold Mac Roman names: the plain ones stand for themselves.
        const bool plain = std::all_of(name.begin(), name.end(), [](char c) { return c > 0x1F && c < 0x7F; });
        // A name as long as the record's field or longer would not fit and could stand for another
        // face, so it is passed over.
        if (name.empty() || name.size() >= sizeof FontRec::fontName || !plain)
            continue;
        ++faces;
        for (const std::int32_t size : {4, 9, 13, 18, 24, 37, 48, 72, 100}) {
            FontRec font = displayFont(ColorRec {});
            lumtest::putText(font.fontName, name.c_str());
            font.size = size;
            SCOPED_TRACE(name + " " + std::to_string(size));
            const QFontMetricsF metrics(QtTextMeasurer::displayFont(font));
            // An exact comparison, not one within float tolerance: the measurer must arrive at the
            // same value, also for very small and very large sizes.
            EXPECT_EQ(measurer.lineHeight(font),
                static_cast<float>(metrics.size(Qt::TextSingleLine, QStringLiteral("Test")).height()));
        }
    }
    // Guards against an empty run: with no faces, or all of them filtered out, the loop would
    // check nothing and pass.
    EXPECT_GT(faces, 1);
}

TEST(DisplayView, TestScreenViewKeepsItsOwnRecordAndTellsTheFrame)
{
    MainViewTest view;
    view.resize(600, 400);
    RecordingFrame frame;
    view.setBorderView(&frame);
    OptRec rec;
    rec.font = displayFont(ColorRec {0, 65535, 0, 65535});
    rec.font.margin = 222;
    rec.displayMode.mode = 4;
    rec.displayMode.modeOpt = 6;
    rec.windowWidth = 2000;
    view.setOptions(rec); // no text yet: the record's margin
    view.initData("short\rline", TextEncoding::Utf8);
    view.setOptions(rec);
    // One margin for each setOptions call; loading the text between them does not send one.
    ASSERT_EQ(frame.mMargins.size(), 2u);
    EXPECT_EQ(frame.mMargins[0], 222);
    EXPECT_EQ(frame.mMargins[1], view.model().getOptions().font.margin);
    // With text loaded the margin follows the longest line and no longer the record's 222: a
    // longest line of 105 would give 105 - 15 + 10 = 100.
    EXPECT_EQ(view.model().getOptions().font.margin, view.model().longestLine() - 15 + 10);
    EXPECT_EQ(pixelAt(view, 5, 5), QColor(0, 255, 0));

    // Announcements are for the reading window's view only.
    platform::NotificationCenter::instance().post(NotificationNames::kOptionsUpdateNotification);
    // Had the view taken up the announcement it would have replaced its record; the mode set above
    // must still be there.
    EXPECT_EQ(view.model().getOptions().displayMode.mode, 4);
}

TEST(DisplayView, ReadingWindowShowsTheLoadedTextInItsView)
{
    LumWindow window;
    MainViewExpert* view = window.mainView();
    // Stops the test here if there is no view, since the lines below use the pointer.
    ASSERT_NE(view, nullptr);
    // The view sits in the margin frame, between the tool strip and the bars.
    EXPECT_EQ(view->parentWidget(), window.marginFrame());
    EXPECT_TRUE(window.centralWidget()->isAncestorOf(view));
    window.loadText("caf\xC3\xA9 noir", TextEncoding::Utf8, false);
    EXPECT_EQ(window.textEncoding(), TextEncoding::Utf8);
    EXPECT_EQ(view->model().textEncoding(), TextEncoding::Utf8);
    TextOffset size = 0;
    const char* bytes = view->model().bufferAndSize(size);
    ASSERT_NE(bytes, nullptr);
    // The buffer holds the bytes as loaded, without conversion: ten bytes for nine characters, the
    // accented letter taking two.
    EXPECT_EQ(std::string(bytes, static_cast<std::size_t>(size)), "caf\xC3\xA9 noir");
    window.loadText("This is a test and only a test", TextEncoding::MacRoman, true);
    // A second load replaces the encoding as well as the text; keeping UTF-8 from the first would
    // misread accented letters.
    EXPECT_EQ(view->model().textEncoding(), TextEncoding::MacRoman);
    // The sentence has 30 characters, one byte each.
    EXPECT_EQ(view->model().startLen(), 30);
}

} // namespace
