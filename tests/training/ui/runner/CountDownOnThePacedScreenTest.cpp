// The paced test screen's count-down as a learner sees it in every display mode: the real
// screen with its test view, stepped through its run on the test clock, and the pixels it
// draws. The digit stands in the middle of the view, as large as in Center Text with the
// defaults and in the plain text colour; the first chunk afterwards goes where its mode puts
// it, in its own font.

#include "training/ui/runner/TimedScreenTestPanel.h"

#include "core/records/OptRec.h"
#include "core/users/LumAdmin.h"
#include "platform/files/FileSystem.h"
#include "reading/engine/MainViewModel.h"
#include "reading/ui/engine/MainViewTest.h"
#include "support/GuiSteps.h"
#include "support/TempDir.h"
#include "training/runner/TimedScreenTest.h"

#include <QApplication>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

using lumtest::boxOf;
using lumtest::inkOf;

namespace {

constexpr ColorRec kWhite {65535, 65535, 65535, 65535};
constexpr ColorRec kBlack {0, 0, 0, 65535};
constexpr ColorRec kYellow {65535, 65535, 0, 65535};
constexpr ColorRec kBlue {0, 0, 65535, 65535};

struct Mode {
    std::int32_t mode;
    std::int32_t modeOpt;
    std::int32_t fontSize;
    const char* name;
};

// Center Text first, in the defaults' 48 points: the others are measured against it. Pages are
// read in smaller fonts (the program recommends 18 points for them), lines in between.
constexpr Mode kModes[] = {
    {0, 0, 48, "center-text"},
    {1, 0, 24, "upper-left"},
    {2, 1, 24, "eye-trainer"},
    {3, 6, 18, "unformatted-page"},
    {3, 9, 18, "unformatted-page-lit-lines"},
    {4, 6, 18, "formatted-page"},
    {4, 7, 18, "formatted-page-lit-words"},
    {4, 8, 14, "formatted-page-lit-fixations"},
};

OptRec optionsIn(const Mode& m)
{
    OptRec rec {};
    FontRec& font = rec.font;
    font.fontColor = kBlack;
    font.backgroundColor = kWhite;
    font.highlightBackgroundColor = kYellow;
    font.highlightFontColor = kBlue;
    font.size = m.fontSize;
    font.margin = 420;
    font.fontName.setText(platform::MacRomanText("DejaVuSans"));
    rec.displayMode = DisplayModeRec {m.mode, m.modeOpt, 2, 0};
    rec.speed = 300;
    rec.unit = 0;
    rec.windowWidth = 700;
    rec.windowHeight = 480;
    return rec;
}

std::string pageOfText()
{
    std::string text;
    for (int i = 0; i < 12; ++i)
        text += "Every reader starts somewhere and the words keep coming line after line.\r";
    return text;
}

bool anyYellow(const QImage& image)
{
    return !boxOf(image, [](const QColor& c) { return c == QColor(Qt::yellow); }).isEmpty();
}

QPointF centreOf(const QRect& box)
{
    return {box.left() + box.width() / 2.0, box.top() + box.height() / 2.0};
}

class CountDownOnThePacedScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::fs::createFolders(mData.dataFolder() + "Users/Ann");
        LumAdmin::instance().setCurrentUserName("Ann");
    }

    void startRun(const Mode& m)
    {
        mScreen.initialize();
        mScreen.setText(pageOfText(), TextEncoding::MacRoman);
        mScreen.setStory("Somewhere", false);
        mScreen.setTestOptions(optionsIn(m));
        mScreen.setBanner(false);
        mScreen.run();
        mScreen.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mScreen));
    }

    /// Steps the screen as its timer would, each time at the moment it asks to be woken,
    /// until done answers true; false when the run ended first.
    bool stepUntil(const std::function<bool()>& done)
    {
        for (int step = 0; step < 10000 && mScreen.runner().running(); ++step) {
            if (done())
                return true;
            if (const auto wake = mScreen.runner().nextWakeMicros())
                mData.seams().clock().setMicroseconds(*wake);
            mScreen.myTimer();
        }
        return done();
    }

    QImage viewPicture(const std::string& name)
    {
        lumtest::deliverPendingEvents();
        MainViewTest& view = *mScreen.mainView();
        EXPECT_TRUE(lumtest::savePicture(&view, "countdown-" + name));
        return view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    MainViewModel& model() { return mScreen.mainView()->model(); }

    lumtest::TempDataFolder mData;
    TimedScreenTestPanel mScreen;
};

TEST_F(CountDownOnThePacedScreenTest, TheDigitsStandInTheMiddleAsLargeAsInCenterTextInEveryMode)
{
    QRect centred; // the digit's ink in Center Text
    for (const Mode& m : kModes) {
        SCOPED_TRACE(m.name);
        startRun(m);
        ASSERT_TRUE(stepUntil([&] { return model().m_cChar == '3'; }));
        const QImage digit = viewPicture(std::string(m.name) + "-digit");
        const QRect ink = inkOf(digit);
        ASSERT_FALSE(ink.isEmpty());
        const QPointF at = centreOf(ink);
        EXPECT_NEAR(at.x(), mScreen.mainView()->width() / 2.0, 1.5) << "across the view";
        EXPECT_NEAR(at.y(), model().getViewHeight() / 2.0, 2.5) << "in the view's usable height";
        EXPECT_FALSE(anyYellow(digit)) << "no highlight box behind the digit";
        if (m.mode == 0) {
            centred = ink;
        } else {
            EXPECT_NEAR(ink.width(), centred.width(), 2) << "as large as in Center Text";
            EXPECT_NEAR(ink.height(), centred.height(), 2) << "as large as in Center Text";
            EXPECT_NEAR(at.x(), centreOf(centred).x(), 1.5);
            EXPECT_NEAR(at.y(), centreOf(centred).y(), 1.5);
        }

        // After the count-down the mode shows its text as it always does: a page from the
        // column's top-left corner, Center Text in the middle.
        ASSERT_TRUE(stepUntil([&] { return model().m_cChar == ' ' && model().m_nLines > 0; }));
        const QImage first = viewPicture(std::string(m.name) + "-first-chunk");
        const QRect text = inkOf(first);
        ASSERT_FALSE(text.isEmpty());
        if (m.mode == 0) {
            EXPECT_NEAR(centreOf(text).x(), centreOf(centred).x(), 2.0);
            EXPECT_GT(text.top(), centred.top() - m.fontSize);
        } else {
            EXPECT_LT(text.top(), m.fontSize / 2) << "from the top of the page";
            EXPECT_NEAR(text.left(), model().marginStart(), 3.0) << "from the column's left edge";
        }
        EXPECT_EQ(anyYellow(first), m.modeOpt >= 7) << "the highlight comes back with the chunk";
        mScreen.CancelButton();
        mScreen.hide();
    }
}

} // namespace
