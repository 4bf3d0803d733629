// The reading window's bars as widgets: clicks and drags reach their rules, readouts show
// what is announced, tool tips come from the "Tooltips" table; with a picture of each.

#include "core/messages/NotificationNames.h"
#include "core/messages/TooltipKeys.h"
#include "platform/events/NotificationCenter.h"
#include "platform/text/StringTables.h"
#include "reading/FakeSpeech.h"
#include "reading/bars/BarImages.h"
#include "reading/bars/BorderViewPresenter.h"
#include "reading/bars/ControlViewPresenter.h"
#include "reading/bars/FakeBarStores.h"
#include "reading/bars/SliderControlPresenter.h"
#include "reading/ui/bars/BarPictures.h"
#include "reading/ui/bars/BorderView.h"
#include "reading/ui/bars/ControlView.h"
#include "reading/ui/bars/SliderControlView.h"
#include "reading/ui/bars/SpeedControlView.h"
#include "support/TestSeams.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace N = NotificationNames;
using platform::NotificationObject;

class Posted final {
public:
    Posted(platform::NotificationCenter& center, std::initializer_list<const char*> names)
        : mCenter(center)
    {
        for (const char* name : names)
            mCenter.addObserver(this, name, [this](const platform::Notification& n) { list.push_back(n); });
    }
    ~Posted() { mCenter.removeObserver(this); }
    std::vector<std::string> names() const
    {
        std::vector<std::string> out;
        for (const auto& n : list)
            out.push_back(n.name);
        return out;
    }
    std::vector<platform::Notification> list;

private:
    platform::NotificationCenter& mCenter;
};

QString tooltip(const char* key)
{
    return QString::fromStdString(platform::StringTables::instance().text(TooltipKeys::kTable, key));
}

QColor pixel(QWidget& w, QPoint at)
{
    return w.grab().toImage().pixelColor(at * w.devicePixelRatioF());
}

class ControlViewWidget : public ::testing::Test {
protected:
    ControlViewWidget()
    {
        mSeams.useSourceStringTables();
        mOptions.rec.lowSpeed = 100;
        mOptions.rec.highSpeed = 1050;
        mOptions.rec.speed = 300;
        mOptions.rec.speechSpeed = 11;
        mBar.resize(700, ControlView::kHeight);
        mBar.show();
        mCenter.post(N::kUserChangedNotification);
    }

    lumtest::TestSeams mSeams;
    platform::NotificationCenter mCenter;
    FakeOptionsStore mOptions;
    FakeSpeechPreferences mSpeech;
    FakeTotals mTotals;
    ControlView mBar {mOptions, mSpeech, mTotals, mCenter};
};

TEST_F(ControlViewWidget, AUserChangeFillsTheTargetAndLimits)
{
    EXPECT_EQ(mBar.height(), 222);
    EXPECT_EQ(mBar.targetSpeedRo()->text(), QStringLiteral("300"));
    EXPECT_EQ(mBar.speedLowLimitText()->text(), QStringLiteral("100"));
    EXPECT_EQ(mBar.speedHighLimitText()->text(), QStringLiteral("1050"));
    mCenter.post(N::kSetReadTimerNotification, NotificationObject::integer(5999));
    mCenter.post(N::kSetCompletionETANotification, NotificationObject::integer(6000));
    mCenter.post(N::kSetWordsPerMinuteNotification, NotificationObject::integer(-1));
    mCenter.post(N::kSetLastTraditionalNotification, NotificationObject::integer(249));
    EXPECT_EQ(mBar.readTimerRo()->text(), QStringLiteral("99:59"));
    EXPECT_EQ(mBar.completionETARo()->text(), QStringLiteral("99:+"));
    EXPECT_EQ(mBar.lastActualWPMRo()->text(), QStringLiteral("?"));
    EXPECT_EQ(mBar.lastTraditionalRo()->text(), QStringLiteral("1.0 x"));
}

TEST_F(ControlViewWidget, ClickingTheStaircaseChoosesTheSpeedAndLightsTheBars)
{
    const QPoint top = mBar.widgetPoint(16 + 8 * 19 + 4, 110);
    const QPoint middle = mBar.widgetPoint(16 + 8 * 10 + 4, 108);
    const QColor unlit = pixel(mBar, top);
    QTest::mouseClick(&mBar, Qt::LeftButton, {}, top);
    EXPECT_EQ(mOptions.rec.speed, 1050);
    EXPECT_EQ(mBar.targetSpeedRo()->text(), QStringLiteral("1050"));
    EXPECT_NE(pixel(mBar, top), unlit); // the top bar is lit now
    QTest::mouseClick(&mBar, Qt::LeftButton, {}, middle);
    EXPECT_EQ(mOptions.rec.speed, 600);
    EXPECT_EQ(pixel(mBar, top), unlit);
    // Above a bar nothing happens.
    QTest::mouseClick(&mBar, Qt::LeftButton, {}, mBar.widgetPoint(17, 125));
    EXPECT_EQ(mOptions.rec.speed, 600);
    EXPECT_EQ(mOptions.saves, 2);
}

TEST_F(ControlViewWidget, TheButtonsPostAndShowTheirToolTipsWhileTheyAreOn)
{
    Posted posted(mCenter,
        {N::kManualStartTimerNotification, N::kBurstForwardNotification, N::kLaunchWizardPanelNotification,
            N::kSetAverageActualNotification});
    using B = ControlViewPresenter::Button;
    for (B b : {B::StartTimer, B::BurstForward, B::Wizard, B::ResetActualWPM})
        QTest::mouseClick(mBar.button(static_cast<int>(b)), Qt::LeftButton);
    EXPECT_EQ(posted.names(),
        (std::vector<std::string> {N::kManualStartTimerNotification, N::kBurstForwardNotification,
            N::kLaunchWizardPanelNotification, N::kSetAverageActualNotification}));
    EXPECT_EQ(mBar.averageActualWPMRo()->text(), QStringLiteral("0"));

    mCenter.post(N::kTurnOnToolTipsNotification, NotificationObject::flag(true));
    for (int i = 0; i < ControlViewPresenter::kButtonCount; ++i) {
        const char* key = ControlViewPresenter::toolTipKey(static_cast<B>(i));
        EXPECT_EQ(mBar.button(i)->toolTip(), tooltip(key)) << key;
        EXPECT_FALSE(mBar.button(i)->toolTip().isEmpty()) << key;
    }
    mCenter.post(N::kTurnOnToolTipsNotification, NotificationObject::flag(false));
    for (int i = 0; i < ControlViewPresenter::kButtonCount; ++i)
        EXPECT_TRUE(mBar.button(i)->toolTip().isEmpty());
}

TEST_F(ControlViewWidget, TheSpeedBarInsideSetsTheSpeedAndTheStaircaseFollows)
{
    SpeedControlView* speed = mBar.speedControlView();
    ASSERT_NE(speed, nullptr);
    QTest::mouseClick(speed, Qt::LeftButton, {}, QPoint(137, SpeedControlView::kHeight / 2));
    EXPECT_GT(mOptions.rec.speed, 1000);
    EXPECT_EQ(mBar.targetSpeedRo()->text(), QString::number(mOptions.rec.speed));
    const int before = mOptions.rec.speed;
    QTest::mouseClick(speed->speedDownButton(), Qt::LeftButton);
    EXPECT_LT(mOptions.rec.speed, before);
    EXPECT_EQ(mBar.presenter().speedBarIndex(), ControlViewPresenter::staircaseIndex(mOptions.rec));
}

TEST_F(ControlViewWidget, Picture)
{
    mCenter.post(N::kSetReadTimerNotification, NotificationObject::integer(754));
    mCenter.post(N::kSetCompletionETANotification, NotificationObject::integer(312));
    mCenter.post(N::kSetWordsPerMinuteNotification, NotificationObject::integer(412));
    mCenter.post(N::kSetLastTraditionalNotification, NotificationObject::integer(412));
    mTotals.words = 5000;
    mTotals.ms = 900000;
    mCenter.post(N::kSetAverageActualNotification);
    mCenter.post(N::kTurnOnLightingBoltNotification, NotificationObject::flag(true));
    mCenter.post(N::kFineTuneOnNotification, NotificationObject::flag(true));
    const QImage image = mBar.grab().toImage();
    image.save(QStringLiteral("/tmp/bars-control.png"));
    // The bar's own colour fills the places between the controls.
    EXPECT_EQ(image.pixelColor(QPoint(184, 60) * mBar.devicePixelRatioF()).rgb(), BarPictures::barColor().rgb());
}

TEST(SliderControlViewWidget, ButtonsDragsAndThePercentReadout)
{
    lumtest::TestSeams seams;
    seams.useSourceStringTables();
    platform::NotificationCenter center;
    SliderControlView bar(center);
    bar.resize(640, SliderControlView::kHeight);
    bar.show();
    EXPECT_EQ(bar.height(), 35);
    EXPECT_EQ(bar.percentRo()->text(), QStringLiteral("0"));
    Posted posted(center,
        {N::kStartPlayingNotification, N::kStopPlayingNotification, N::kPercentUpdateViaSliderNotification,
            N::kFinishedSlidingNotification, N::kGotoBookMarkNotification});
    using B = SliderControlPresenter::Button;
    QTest::mouseClick(bar.button(static_cast<int>(B::Play)), Qt::LeftButton);
    EXPECT_TRUE(bar.presenter().playing());
    QTest::mouseClick(bar.button(static_cast<int>(B::Stop)), Qt::LeftButton);
    QTest::mouseClick(bar.button(static_cast<int>(B::GotoBookmark)), Qt::LeftButton);

    const int mid = SliderControlView::kHeight / 2;
    QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(222, mid));
    EXPECT_EQ(bar.percentRo()->text(), QStringLiteral("49"));
    QMouseEvent drag(QEvent::MouseMove, QPointF(380, mid), bar.mapToGlobal(QPointF(380, mid)), Qt::NoButton,
        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&bar, &drag);
    EXPECT_EQ(bar.percentRo()->text(), QStringLiteral("100"));
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(380, mid));
    QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(66, mid));
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(66, mid));
    EXPECT_EQ(posted.names(),
        (std::vector<std::string> {N::kStartPlayingNotification, N::kStopPlayingNotification,
            N::kGotoBookMarkNotification, N::kPercentUpdateViaSliderNotification,
            N::kPercentUpdateViaSliderNotification, N::kPercentUpdateViaSliderNotification,
            N::kFinishedSlidingNotification}));

    // The engine's position moves the knob; its left edge is half the knob left of the percent's x.
    center.post(N::kPercentUpdateViaPlayNotification, NotificationObject::integer(33));
    EXPECT_EQ(bar.percentRo()->text(), QStringLiteral("33"));
    EXPECT_NEAR(bar.sliderKnob()->x() + bar.sliderKnob()->width() / 2.0, 168.95, 1.0);

    center.post(N::kTurnOnToolTipsNotification, NotificationObject::flag(true));
    for (int i = 0; i < SliderControlPresenter::kButtonCount; ++i)
        EXPECT_EQ(bar.button(i)->toolTip(), tooltip(SliderControlPresenter::toolTipKey(static_cast<B>(i))));
    bar.grab().save(QStringLiteral("/tmp/bars-slider.png"));
}

TEST(BorderViewWidget, DraggingAHandleSetsTheColumnAndSavesOnceAtTheEnd)
{
    platform::NotificationCenter center;
    FakeMarginStore store;
    BorderView frame(store, center);
    auto* content = new QWidget;
    content->setAutoFillBackground(true);
    QPalette palette = content->palette();
    palette.setColor(QPalette::Window, Qt::white);
    content->setPalette(palette);
    frame.setContentView(content);
    frame.resize(600, 300);
    frame.show();
    EXPECT_EQ(content->geometry(), QRect(8, 22, 584, 270));
    // Each handle is centred 3 points outside its edge of the 300-point column.
    EXPECT_EQ(frame.marginLeft()->x() + frame.marginLeft()->width() / 2, 150 - 3);
    EXPECT_EQ(frame.marginRight()->x() + frame.marginRight()->width() / 2, 450 + 3);

    Posted posted(center, {N::kUpdateMarginsNotificationFromUser});
    QTest::mousePress(&frame, Qt::LeftButton, {}, QPoint(100, 10));
    QMouseEvent drag(
        QEvent::MouseMove, QPointF(50, 10), frame.mapToGlobal(QPointF(50, 10)), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(&frame, &drag);
    EXPECT_EQ(store.held, 500);
    EXPECT_EQ(store.saves, 0);
    QTest::mouseRelease(&frame, Qt::LeftButton, {}, QPoint(50, 10));
    EXPECT_EQ(store.saves, 1);
    EXPECT_EQ(store.saved, 500);
    EXPECT_EQ(posted.list.size(), 2u);
    EXPECT_EQ(frame.marginLeft()->x() + frame.marginLeft()->width() / 2, 50 - 3);

    // A narrower frame draws a narrower column; the stored margin stays.
    frame.resize(400, 300);
    EXPECT_EQ(frame.marginLeft()->x() + frame.marginLeft()->width() / 2, 20 - 3);
    EXPECT_EQ(store.held, 500);
    frame.resize(600, 300);
    frame.grab().save(QStringLiteral("/tmp/bars-margin.png"));
}

TEST(BarPictures, EveryPictureTheBarsNameIsDrawn)
{
    for (const std::string& name : BarImages::allNames()) {
        const QPixmap picture = BarPictures::picture(name);
        EXPECT_FALSE(picture.isNull()) << name;
        EXPECT_EQ(picture.deviceIndependentSize().toSize(), BarPictures::size(name)) << name;
    }
    EXPECT_TRUE(BarPictures::picture("nothing.png").isNull());
    // Staircase bar n rises 3 (n - 1) + 14 points; lit and unlit differ.
    EXPECT_EQ(BarPictures::size("bar20c.png"), QSize(8, 71));
    EXPECT_NE(BarPictures::picture("bar05c.png").toImage().pixelColor(6, 20),
        BarPictures::picture("bar05b.png").toImage().pixelColor(6, 20));
}

} // namespace
