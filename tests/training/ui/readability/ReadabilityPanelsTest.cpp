// The readability statistics dialog and the Fry graph, driven with QTest: the labels of an
// analysis, the Fry button's modal graph, the dot and the out-of-range text, the missing word
// file, and pictures of each.

#include "training/ui/readability/FryGraphView.h"
#include "training/ui/readability/FryReadabilityGraphPanel.h"
#include "training/ui/readability/ReadabilityStatisticsPanel.h"

#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "support/TempDir.h"
#include "training/readability/FryPoint.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// The figures the tests expect come from this text: sentences of 6, 10 and 12 words make 28 words
// in 3 sentences, and 28 / 3 = 9.33 is shown as 9.3. A change to the wording means counting again.
const std::string kText = "The cat sat on the mat. It was a warm day, and the cat was happy. "
                          "Later that morning a dog came by and barked at the cat.";

// GoogleTest builds a new fixture for each test, so the data folder and the recorded alerts start
// afresh. A test may therefore delete the word file without upsetting the others.
class ReadabilityPanelsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mData.seams().useSourceStringTables();
        // An analysis needs this file in the resources folder; without it the panel raises an
        // alert and shows zeros, which the last test brings about on purpose.
        mData.root().write(
            "Lumivarro/Lumivarro.app/Contents/Resources/wrds", lumtest::readAll(LUM_PACKAGE_DIR "/wrds"));
    }

    static std::string text(QLabel* label) { return label->text().toStdString(); }

    lumtest::TempDataFolder mData;
};

// Red pixels of the view's picture within a rectangle.
int redPixels(const QImage& image, const QRect& area)
{
    int count = 0;
    // The area is clipped to the picture, so a rectangle reaching past an edge counts only what
    // exists. QRect's bottom and right are the last row and column inside it, hence the inclusive
    // comparisons.
    for (int y = std::max(area.top(), 0); y <= std::min(area.bottom(), image.height() - 1); ++y)
        for (int x = std::max(area.left(), 0); x <= std::min(area.right(), image.width() - 1); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The limits leave room for the softened edges of the dot and of the letters, which
            // are not pure red.
            count += c.red() > 200 && c.green() < 80 && c.blue() < 80;
        }
    return count;
}

QImage pictureOf(QWidget& widget, const char* savedAs)
{
    // grab paints the widget even if it was never shown, which lets the graph test work on a bare
    // view. The saved file is only for looking at; no check depends on it.
    const QImage image = widget.grab().toImage();
    image.save(QString::fromLatin1(savedAs));
    return image.convertToFormat(QImage::Format_RGB32);
}

TEST_F(ReadabilityPanelsTest, ShowsTheCountsAndScoresOfTheText)
{
    ReadabilityStatisticsPanel panel;
    panel.initialize(kText.data(), static_cast<std::int32_t>(kText.size()));
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    // Counts that can be worked out by hand are compared with literals. The other labels are
    // compared with the presenter's figures, so those lines check that each value reaches its own
    // label, not the formulas.
    const ReadabilityFigures& figures = panel.presenter().figures();
    EXPECT_EQ(text(panel.wordCountText()), "28");
    EXPECT_EQ(text(panel.sentenceCountText()), "3");
    EXPECT_EQ(text(panel.characterCountText()), figures.characterCount);
    EXPECT_EQ(text(panel.aveCharactersPerWordText()), figures.aveCharactersPerWord);
    EXPECT_EQ(text(panel.aveWordsPerSentenceText()), "9.3");
    EXPECT_EQ(text(panel.spacheGradeLevelText()), figures.spacheGradeLevel);
    EXPECT_EQ(text(panel.daleChallGradeLevelText()), figures.daleChallGradeLevel);
    EXPECT_EQ(text(panel.fleschReadingEasyText()), figures.fleschReadingEase);
    EXPECT_EQ(text(panel.fleschDifficultyText()), figures.fleschDifficulty);
    EXPECT_EQ(text(panel.fleschKincaidGradeLevelText()), figures.fleschKincaidGradeLevel);
    EXPECT_NE(figures.fleschDifficulty, "N/A");
    EXPECT_TRUE(mData.seams().alerts().shown().empty());
    pictureOf(panel, "/tmp/readability-statistics.png");

    QTest::mouseClick(panel.okButton(), Qt::LeftButton);
    EXPECT_EQ(panel.result(), QDialog::Accepted);
}

TEST_F(ReadabilityPanelsTest, TheFryButtonRunsTheGraphOfTheLastAnalysis)
{
    ReadabilityStatisticsPanel panel;
    panel.initialize("Zebra.", 6); // a first analysis, replaced by the next
    panel.initialize(kText.data(), static_cast<std::int32_t>(kText.size()));
    panel.show();
    // Taken after the second initialize, so these are the values of the longer text; a graph still
    // holding "Zebra." would fail the comparisons below.
    const FryPoint& fry = panel.presenter().fryPoint();

    bool ran = false;
    // The click on the Fry button does not return until the graph is closed, so the checks are
    // queued first and run inside the graph's own event loop. They must end by pressing OK, or the
    // test would hang.
    QTimer::singleShot(0, [&] {
        FryReadabilityGraphPanel* graph = panel.fryPanel();
        ran = graph->isVisible();
        EXPECT_EQ(graph->syllablesText()->text().toStdString(), oneDecimal(fry.syllablesPer100Words));
        EXPECT_EQ(graph->sentencesText()->text().toStdString(), oneDecimal(fry.sentencesPer100Words));
        EXPECT_TRUE(graph->graphView()->showsDot());
        // The point's y counts upwards from the bottom edge while the widget's counts downwards
        // from the top, hence height minus y.
        EXPECT_EQ(graph->graphView()->dotCorner(), QPointF(fry.x, graph->graphView()->height() - fry.y));
        pictureOf(*graph, "/tmp/readability-fry-panel.png");
        QTest::mouseClick(graph->okButton(), Qt::LeftButton);
    });
    QTest::mouseClick(panel.fryGraphButton(), Qt::LeftButton);
    // Guards against a graph that never opened, in which case the checks in the timer would prove
    // nothing.
    EXPECT_TRUE(ran);
    EXPECT_FALSE(panel.fryPanel()->isVisible());
    EXPECT_TRUE(panel.isVisible()); // the statistics stay open behind the graph
}

TEST_F(ReadabilityPanelsTest, TheGraphDrawsTheDotOrSaysThePointIsOutOfRange)
{
    FryGraphView view;
    ASSERT_EQ(view.size(), QSize(440, 350));
    // Turns rates per 100 words into counts for a text of 1000 words, so each is multiplied by
    // ten: 108 syllables and 6.3 sentences become 1080 and 63. The function takes sentences before
    // syllables.
    const auto at = [](double syllables, double sentences) {
        const FryPoint p = readability::fryGraphPoint(
            1000, static_cast<std::int32_t>(sentences * 10), static_cast<std::int32_t>(syllables * 10));
        return QPointF(p.x, p.y);
    };
    const QRect middleBand(40, 160, 360, 30); // where the out-of-range text goes

    // 108 syllables exactly: the dot, its lower-left corner at x = 48.
    view.updateDisplaySyllables(108, 6.3, at(108, 6.3));
    ASSERT_TRUE(view.showsDot());
    QImage image = pictureOf(view, "/tmp/readability-fry-dot.png");
    // The dot's square covers columns 48 to 55 and rows 140 to 147. Of its 64 pixels more than 20
    // must be red, which leaves room for a round shape with soft edges.
    EXPECT_GT(redPixels(image, QRect(48, 148 - 8, 8, 8)), 20);
    EXPECT_EQ(redPixels(image, middleBand), 0);

    // 107.9 syllables: the text in place of the dot.
    view.updateDisplaySyllables(107.9, 6.3, at(107.9, 6.3));
    EXPECT_FALSE(view.showsDot());
    image = pictureOf(view, "/tmp/readability-fry-out-of-range.png");
    EXPECT_GT(redPixels(image, middleBand), 200);
    // This square surrounds the dot's former place, so the earlier dot must be gone and not merely
    // joined by the text.
    EXPECT_EQ(redPixels(image, QRect(40, 130, 20, 20)), 0);

    // Too many sentences per 100 words is out of range too, though the table gives it y 40.
    view.updateDisplaySyllables(140, 30, at(140, 30));
    EXPECT_FALSE(view.showsDot());
    EXPECT_GT(redPixels(pictureOf(view, "/tmp/readability-fry-many-sentences.png"), middleBand), 200);
}

TEST_F(ReadabilityPanelsTest, AMissingWordFileIsReportedAndShowsZeros)
{
    // remove returns true only if the file was there, which proves that the fixture had put it in
    // place and that its absence is what the test sees.
    ASSERT_TRUE(std::filesystem::remove(mData.resources() + "wrds"));
    ReadabilityStatisticsPanel panel;
    panel.initialize(kText.data(), static_cast<std::int32_t>(kText.size()));
    // The alert is recorded during initialize, before the panel is ever shown, and a single
    // analysis must report the missing file just once.
    ASSERT_EQ(mData.seams().alerts().shown().size(), 1u);
    EXPECT_EQ(mData.seams().alerts().shown()[0].text, LumAlert::errorText(ErrorKeys::kMissingSupport));
    EXPECT_EQ(text(panel.wordCountText()), "0");
    EXPECT_EQ(text(panel.fleschReadingEasyText()), "0.0");
    EXPECT_EQ(text(panel.fleschDifficultyText()), "N/A");
    EXPECT_EQ(text(panel.daleChallGradeLevelText()), "0");
}

} // namespace
