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

#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QPaintEvent>
#include <QPushButton>
#include <QRegion>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

namespace N = NotificationNames;
using platform::NotificationObject;

// Keeps a copy of each notification with one of the given names, in order of arrival, while the
// object lives. All names feed one list, so a test can check the order across different names. It
// registers itself under its own address, so it must be destroyed before the centre; the tests
// declare it after the centre for that reason.
class Posted final {
public:
    Posted(platform::NotificationCenter& center, std::initializer_list<const char*> names)
        : mCenter(center)
    {
        for (const char* name : names)
            mCenter.addObserver(this, name, [this](const platform::Notification& n) { list.push_back(n); });
    }
    // The callbacks append to this object's list, so they have to be unregistered before the list
    // goes.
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

// Reads the process-wide string tables; the tests that compare tool tips have their seams install
// the source tables first.
QString tooltip(const char* key)
{
    return QString::fromStdString(platform::StringTables::instance().text(TooltipKeys::kTable, key));
}

// Takes a point in the widget's own coordinates. The grabbed image is in device pixels, so the
// point is scaled: at a ratio of 2, (10, 20) reads image pixel (20, 40).
QColor pixel(QWidget& w, QPoint at)
{
    return w.grab().toImage().pixelColor(at * w.devicePixelRatioF());
}

/// The widgets of a bar that got a paint event, by name, since the last take.
class PaintLog final : public QObject {
public:
    explicit PaintLog(QWidget& bar)
    {
        // The filter goes on the bar and on the descendants it has at this moment, nested ones
        // included. A child made later would go unnoticed, so the log is built once the bar is
        // complete.
        bar.installEventFilter(this);
        for (QWidget* child : bar.findChildren<QWidget*>())
            child->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            // Widgets without an object name are logged under their class name and so share one
            // entry: all unnamed buttons count together as "QPushButton", and the bar itself
            // appears as "ControlView".
            const std::string name = watched->objectName().isEmpty() ? std::string(watched->metaObject()->className())
                                                                     : watched->objectName().toStdString();
            ++mPainted[name];
            // Regions are in the coordinates of the painted widget, and several paints before a
            // take are united into one region.
            mAreas[name] += static_cast<QPaintEvent*>(event)->region();
        }
        // False lets the event go on to the widget, which still paints itself; the log only
        // listens.
        return false;
    }
    /// Runs the paints asked for so far and answers who was painted.
    std::map<std::string, int> take()
    {
        // Several rounds, because handling one event can post another, and a late repaint must
        // count for this take and not for the next.
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        std::map<std::string, int> painted;
        painted.swap(mPainted);
        // The swap leaves the areas of the take before in mAreas, which is why they are cleared
        // next. area() thus answers for the latest take until take() is called again.
        mTaken.swap(mAreas);
        mAreas.clear();
        return painted;
    }
    /// What the widget painted of itself in the last take.
    QRegion area(const std::string& name) const
    {
        const auto found = mTaken.find(name);
        // A widget that did not paint gives an empty region, not an error.
        return found == mTaken.end() ? QRegion() : found->second;
    }

private:
    std::map<std::string, int> mPainted;
    std::map<std::string, QRegion> mAreas;
    std::map<std::string, QRegion> mTaken;
};

/// What the screen shows of a shown window once the paints asked for have run.
QImage screenOf(QWidget& window)
{
    // The pending paints must run first, or the capture would show the state before the change.
    // This picture holds what was really painted on the screen, so a place whose repaint was
    // forgotten still shows its old content here.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// Makes the window and its children draw themselves afresh into a picture, whatever is on the
// screen. Comparing it with screenOf() finds places left stale; both use the same image format so
// that the comparison is one of pixels. The drawing sends paint events that a PaintLog also
// records.
QImage drawingOf(QWidget& window)
{
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

/// Runs the event loop until done answers true, for at most the given time.
bool waitUntil(const std::function<bool()>& done, int milliseconds)
{
    // This is real time, not the fake clock's, since timers need the running event loop. The
    // condition is tested before the time, so one that already holds returns at once.
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > milliseconds)
            return false;
        QTest::qWait(5);
    }
    return true;
}

// The map yields its names in sorted order, with capitals before small letters, so expected lists
// must be written that way: "ControlView" comes before "mLightingBoltImage".
std::vector<std::string> namesOf(const std::map<std::string, int>& painted)
{
    std::vector<std::string> names;
    for (const auto& [name, count] : painted)
        names.push_back(name);
    return names;
}

// Puts a real control bar on fake stores and a notification centre of its own, so tests do not
// hear each other's announcements. The bar is constructed before the constructor's body fills in
// the options, so it takes them up through the user change posted at the end.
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
    // Declared last because it is built from the members above; being destroyed first, it does not
    // outlive them.
    ControlView mBar {mOptions, mSpeech, mTotals, mCenter};
};

TEST_F(ControlViewWidget, AUserChangeFillsTheTargetAndLimits)
{
    EXPECT_EQ(mBar.height(), 222);
    EXPECT_EQ(mBar.targetSpeedRo()->text(), QStringLiteral("300"));
    EXPECT_EQ(mBar.speedLowLimitText()->text(), QStringLiteral("100"));
    EXPECT_EQ(mBar.speedHighLimitText()->text(), QStringLiteral("1050"));
    // 5999 seconds is 99 minutes 59, the last time that fits four digits; 6000 would be 100:00 and
    // shows as "99:+" instead.
    mCenter.post(N::kSetReadTimerNotification, NotificationObject::integer(5999));
    mCenter.post(N::kSetCompletionETANotification, NotificationObject::integer(6000));
    // A negative speed stands for no figure and shows as a question mark.
    mCenter.post(N::kSetWordsPerMinuteNotification, NotificationObject::integer(-1));
    // The readout is a multiple of 250 words a minute with one decimal: 249 / 250 = 0.996, shown
    // as 1.0.
    mCenter.post(N::kSetLastTraditionalNotification, NotificationObject::integer(249));
    EXPECT_EQ(mBar.readTimerRo()->text(), QStringLiteral("99:59"));
    EXPECT_EQ(mBar.completionETARo()->text(), QStringLiteral("99:+"));
    EXPECT_EQ(mBar.lastActualWPMRo()->text(), QStringLiteral("?"));
    EXPECT_EQ(mBar.lastTraditionalRo()->text(), QStringLiteral("1.0 x"));
}

TEST_F(ControlViewWidget, ClickingTheStaircaseChoosesTheSpeedAndLightsTheBars)
{
    // The staircase starts at x 16 with bars 8 points wide, so bar index 19, the twentieth, has
    // its middle at 16 + 152 + 4 = 172.
    const QPoint top = mBar.widgetPoint(16 + 8 * 19 + 4, 110);
    const QPoint middle = mBar.widgetPoint(16 + 8 * 10 + 4, 108);
    const QColor unlit = pixel(mBar, top);
    QTest::mouseClick(&mBar, Qt::LeftButton, {}, top);
    // The limits 100 and 1050 span 950 over 19 steps, which is 50 a bar: index 19 gives 100 + 950
    // = 1050, and index 10 below gives 100 + 500 = 600.
    EXPECT_EQ(mOptions.rec.speed, 1050);
    EXPECT_EQ(mBar.targetSpeedRo()->text(), QStringLiteral("1050"));
    EXPECT_NE(pixel(mBar, top), unlit); // the top bar is lit now
    QTest::mouseClick(&mBar, Qt::LeftButton, {}, middle);
    EXPECT_EQ(mOptions.rec.speed, 600);
    // Choosing a lower bar must also put out the bars above it, so the top one has its first
    // colour again.
    EXPECT_EQ(pixel(mBar, top), unlit);
    // Above a bar nothing happens.
    QTest::mouseClick(&mBar, Qt::LeftButton, {}, mBar.widgetPoint(17, 125));
    EXPECT_EQ(mOptions.rec.speed, 600);
    // The two hits saved the options once each and the click above the bar saved nothing.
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
    // The notifications must come in the order of the clicks, one for each button.
    EXPECT_EQ(posted.names(),
        (std::vector<std::string> {N::kManualStartTimerNotification, N::kBurstForwardNotification,
            N::kLaunchWizardPanelNotification, N::kSetAverageActualNotification}));
    // The last click's notification is one the bar itself acts on, so the average readout changes
    // without further help from the test.
    EXPECT_EQ(mBar.averageActualWPMRo()->text(), QStringLiteral("0"));

    mCenter.post(N::kTurnOnToolTipsNotification, NotificationObject::flag(true));
    for (int i = 0; i < ControlViewPresenter::kButtonCount; ++i) {
        const char* key = ControlViewPresenter::toolTipKey(static_cast<B>(i));
        EXPECT_EQ(mBar.button(i)->toolTip(), tooltip(key)) << key;
        // Needed beside the comparison above: with a key missing from the table both sides could
        // be empty and still be equal.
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
    // The point lies near the right end of the nested speed bar, so the test asks for a speed near
    // the upper limit of 1050 and not for an exact figure.
    QTest::mouseClick(speed, Qt::LeftButton, {}, QPoint(137, SpeedControlView::kHeight / 2));
    EXPECT_GT(mOptions.rec.speed, 1000);
    EXPECT_EQ(mBar.targetSpeedRo()->text(), QString::number(mOptions.rec.speed));
    const int before = mOptions.rec.speed;
    QTest::mouseClick(speed->speedDownButton(), Qt::LeftButton);
    EXPECT_LT(mOptions.rec.speed, before);
    // The speed was changed through the inner bar, not the staircase. The presenter's lit index
    // must still be the one computed from the stored options, or the two controls would show
    // different speeds.
    EXPECT_EQ(mBar.presenter().speedBarIndex(), ControlViewPresenter::staircaseIndex(mOptions.rec));
}

TEST_F(ControlViewWidget, Picture)
{
    mCenter.post(N::kSetReadTimerNotification, NotificationObject::integer(754));
    mCenter.post(N::kSetCompletionETANotification, NotificationObject::integer(312));
    mCenter.post(N::kSetWordsPerMinuteNotification, NotificationObject::integer(412));
    mCenter.post(N::kSetLastTraditionalNotification, NotificationObject::integer(412));
    // The average's notification carries no figure; the bar works it out from the totals, so they
    // are set before the post. 5000 words in 900000 ms, or 15 minutes, make about 333 a minute.
    mTotals.words = 5000;
    mTotals.ms = 900000;
    mCenter.post(N::kSetAverageActualNotification);
    mCenter.post(N::kTurnOnLightingBoltNotification, NotificationObject::flag(true));
    mCenter.post(N::kFineTuneOnNotification, NotificationObject::flag(true));
    const QImage image = mBar.grab().toImage();
    // The file is for looking at; the test does not depend on whether it could be written.
    image.save(QStringLiteral("/tmp/bars-control.png"));
    // The bar's own colour fills the places between the controls.
    EXPECT_EQ(image.pixelColor(QPoint(184, 60) * mBar.devicePixelRatioF()).rgb(), BarPictures::barColor().rgb());
}

TEST_F(ControlViewWidget, AReadoutsAnnouncementPaintsThatReadoutAloneAndTheScreenShowsTheWholeBar)
{
    PaintLog log(mBar);
    // Drops the paints caused by showing the bar, so that the first step starts from an empty log.
    log.take();
    // Each step lists the widgets that are to paint after its announcement. An empty list means
    // the display does not change, as when the same figure is announced twice, and then nothing
    // may be painted at all.
    const struct {
        const char* what;
        std::function<void()> announce;
        std::vector<std::string> painted;
    } steps[] = {
        {"the time to the end",
            [&] { mCenter.post(N::kSetCompletionETANotification, NotificationObject::integer(75)); },
            {"mCompletionETARo"}},
        {"the same time again",
            [&] { mCenter.post(N::kSetCompletionETANotification, NotificationObject::integer(75)); }, {}},
        {"the reading time", [&] { mCenter.post(N::kSetReadTimerNotification, NotificationObject::integer(61)); },
            {"mReadTimerRo"}},
        {"the same reading time", [&] { mCenter.post(N::kSetReadTimerNotification, NotificationObject::integer(61)); },
            {}},
        {"the last speed", [&] { mCenter.post(N::kSetWordsPerMinuteNotification, NotificationObject::integer(512)); },
            {"mLastActualWPMRo"}},
        {"the tool tips", [&] { mCenter.post(N::kTurnOnToolTipsNotification, NotificationObject::flag(true)); }, {}},
        {"the average", [&] { mCenter.post(N::kSetAverageActualNotification); }, {"mAverageActualWPMRo"}},
        {"the average with unchanged sums", [&] { mCenter.post(N::kSetAverageActualNotification); }, {}},
    };
    for (const auto& step : steps) {
        step.announce();
        // The log is taken before the two pictures are made, because drawing the whole bar would
        // add every widget to it.
        EXPECT_EQ(namesOf(log.take()), step.painted) << step.what;
        // Painting little is right only if it is enough: after the partial repaint the screen must
        // equal a complete fresh drawing.
        ASSERT_EQ(screenOf(mBar), drawingOf(mBar)) << step.what;
        log.take(); // the whole drawing paints every widget into its picture
    }
    // A picture is drawn over the bar: the bar paints what lies beneath it, and no more.
    const QLabel* bolt = mBar.findChild<QLabel*>(QStringLiteral("mLightingBoltImage"));
    ASSERT_NE(bolt, nullptr);
    mCenter.post(N::kTurnOnLightingBoltNotification, NotificationObject::flag(true));
    auto painted = log.take();
    EXPECT_EQ(namesOf(painted), (std::vector<std::string> {"ControlView", "mLightingBoltImage"}));
    // What is left of the bar's painted region after taking away the picture's place must be
    // nothing, which shows that the bar did not repaint itself elsewhere.
    EXPECT_TRUE(log.area("ControlView").subtracted(bolt->geometry()).isEmpty());
    EXPECT_EQ(screenOf(mBar), drawingOf(mBar));
    log.take();
    // A new speed lights other bars of the staircase, whose place the bar paints, and moves the
    // speed bar's knob.
    mOptions.rec.speed = 1000;
    mCenter.post(N::kUpdateTargetSpeedNotification);
    painted = log.take();
    EXPECT_EQ(namesOf(painted),
        (std::vector<std::string> {"ControlView", "SpeedControlView", "mSliderKnob", "mTargetSpeedRo"}));
    // The staircase is 20 bars of 8 points, 160 wide, while the whole bar is 700; a width under
    // 200 means the repaint stayed near the staircase.
    EXPECT_LT(log.area("ControlView").boundingRect().width(), 200);
    EXPECT_EQ(screenOf(mBar), drawingOf(mBar));
}

TEST_F(ControlViewWidget, WhilePlayingTheTimeToTheEndChangesOnceASecondAndShowsTheLastFigureWhenPlayStops)
{
    // Time on this clock moves when the test moves it, so the limit of one change a second can be
    // checked to the millisecond.
    platform::FakeClock& clock = mSeams.clock();
    const auto eta = [this] { return mBar.completionETARo()->text(); };
    // This flag is what tells the bar that play is under way; without it figures show at once, as
    // the end of the test checks.
    mCenter.post(N::kTurnOnLightingBoltNotification, NotificationObject::flag(true));
    mCenter.post(N::kSetCompletionETANotification, NotificationObject::integer(300));
    EXPECT_EQ(eta(), QStringLiteral("05:00"));
    // Chunks every 40 ms: the figure on display stays up for its second.
    for (int left = 299; left > 290; --left) {
        clock.advanceMicroseconds(40000);
        mCenter.post(N::kSetCompletionETANotification, NotificationObject::integer(left));
        EXPECT_EQ(eta(), QStringLiteral("05:00")) << left;
    }
    // Once the second is over the newest figure comes up, with no announcement after it.
    clock.setMicroseconds(clock.microseconds() + 1000000);
    // The waiting figure is brought up from the event loop, so the loop has to run in real time;
    // three seconds is the longest wait before the test fails.
    EXPECT_TRUE(waitUntil([&] { return eta() == QStringLiteral("04:51"); }, 3000)) << eta().toStdString();
    // An announcement a second after the last figure shows at once.
    clock.advanceMicroseconds(400000);
    mCenter.post(N::kSetCompletionETANotification, NotificationObject::integer(250));
    // 400 ms after 04:51 came up, the 250 announced is held back. 600 ms later the second is full,
    // so 249 shows directly as 04:09 and the held figure is never seen.
    EXPECT_EQ(eta(), QStringLiteral("04:51"));
    clock.advanceMicroseconds(600000);
    mCenter.post(N::kSetCompletionETANotification, NotificationObject::integer(249));
    EXPECT_EQ(eta(), QStringLiteral("04:09"));
    clock.advanceMicroseconds(40000);
    mCenter.post(N::kSetCompletionETANotification, NotificationObject::integer(200));
    EXPECT_EQ(eta(), QStringLiteral("04:09"));
    // Play stops: the figure waiting shows at once, and from then on every figure does.
    mCenter.post(N::kTurnOnLightingBoltNotification, NotificationObject::flag(false));
    // The 200 announced 40 ms after 04:09 was still waiting. Stopping must bring it up as 03:20,
    // or the readout would stay on an old time.
    EXPECT_EQ(eta(), QStringLiteral("03:20"));
    for (const auto& [left, shown] : {std::pair {100, "01:40"}, std::pair {90, "01:30"}}) {
        clock.advanceMicroseconds(40000);
        mCenter.post(N::kSetCompletionETANotification, NotificationObject::integer(left));
        EXPECT_EQ(eta(), QLatin1String(shown));
    }
}

TEST(SliderControlViewWidget, APercentMovesTheKnobAndPaintsOnlyTheKnobTheTrackBetweenAndThePercent)
{
    platform::NotificationCenter center;
    SliderControlView bar(center);
    bar.resize(640, SliderControlView::kHeight);
    bar.show();
    PaintLog log(bar);
    log.take();
    // Steps shorter and longer than the knob, forward and back, to the ends.
    for (const int percent : {1, 2, 40, 39, 100, 0, 73}) {
        center.post(N::kPercentUpdateViaPlayNotification, NotificationObject::integer(percent));
        // Taken before the pictures below, whose full drawing would otherwise be counted as
        // repaints.
        const auto painted = log.take();
        ASSERT_EQ(screenOf(bar), drawingOf(bar)) << percent;
        log.take();
        // The buttons have no object name and are logged by class, so a count of zero covers all
        // of them.
        EXPECT_EQ(painted.count("QPushButton"), 0u) << percent;
        // Exactly one paint: the knob's old and new place are dealt with in a single pass, not one
        // after the other.
        EXPECT_EQ(painted.count("mSliderKnob"), 1u) << percent;
        EXPECT_EQ(painted.count("mPercentRo"), 1u) << percent;
    }
    // The same percent again changes nothing on display.
    center.post(N::kPercentUpdateViaPlayNotification, NotificationObject::integer(73));
    EXPECT_TRUE(log.take().empty());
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
    // Built by hand to carry the state of a drag: a move has no button of its own, and the left
    // button held down is given in the set of pressed buttons.
    QMouseEvent drag(QEvent::MouseMove, QPointF(380, mid), bar.mapToGlobal(QPointF(380, mid)), Qt::NoButton,
        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&bar, &drag);
    EXPECT_EQ(bar.percentRo()->text(), QStringLiteral("100"));
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(380, mid));
    QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(66, mid));
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(66, mid));
    // Two rounds of press and release are expected to give three percent notifications, with a
    // single finished notification as the very last. Fewer percents would mean a position was not
    // announced; a further finished one would announce an end twice.
    EXPECT_EQ(posted.names(),
        (std::vector<std::string> {N::kStartPlayingNotification, N::kStopPlayingNotification,
            N::kGotoBookMarkNotification, N::kPercentUpdateViaSliderNotification,
            N::kPercentUpdateViaSliderNotification, N::kPercentUpdateViaSliderNotification,
            N::kFinishedSlidingNotification}));

    // The engine's position moves the knob; its left edge is half the knob left of the percent's x.
    center.post(N::kPercentUpdateViaPlayNotification, NotificationObject::integer(33));
    EXPECT_EQ(bar.percentRo()->text(), QStringLiteral("33"));
    // The knob's middle is compared, and within one point, since a widget can only stand at whole
    // coordinates while the percent's x is 168.95.
    EXPECT_NEAR(bar.sliderKnob()->x() + bar.sliderKnob()->width() / 2.0, 168.95, 1.0);

    center.post(N::kTurnOnToolTipsNotification, NotificationObject::flag(true));
    for (int i = 0; i < SliderControlPresenter::kButtonCount; ++i)
        EXPECT_EQ(bar.button(i)->toolTip(), tooltip(SliderControlPresenter::toolTipKey(static_cast<B>(i))));
    bar.grab().save(QStringLiteral("/tmp/bars-slider.png"));
}

/// The widget drawn over a picture of another colour, only within the area.
QImage drawingOf(QWidget& widget, const QRegion& area)
{
    QImage image(widget.size(), QImage::Format_RGB32);
    // Pixels the widget does not paint stay magenta, so a gap in a partial drawing shows up as a
    // difference from the whole one.
    image.fill(Qt::magenta);
    // The area is drawn with its top-left corner at the offset given.
    widget.render(&image, area.boundingRect().topLeft(), area);
    return image;
}

/// The pixels of area in which two pictures differ.
int differingPixels(const QImage& a, const QImage& b, const QRect& area)
{
    int count = 0;
    // The bottom and right of a QRect are its last row and column, so the loops include them. The
    // area must lie within both pictures.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return count;
}

/// Counts the layout requests a widget receives.
class LayoutRequests final : public QObject {
public:
    explicit LayoutRequests(QWidget& widget) { widget.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        // A visible widget without a layout gets this event when a child reports a changed size
        // hint, as an ordinary label does on a new text.
        if (event->type() == QEvent::LayoutRequest)
            ++count;
        return false;
    }
    int count = 0;
};

TEST_F(ControlViewWidget, ANewFigureInAReadoutAsksTheBarsForNoNewLayout)
{
    SliderControlView slider(mCenter);
    slider.resize(640, SliderControlView::kHeight);
    // Hidden widgets would get no such request, so the counts below would prove nothing without
    // this.
    slider.show();
    // Lets the layout requests that come with showing the bars pass before the counters are
    // attached.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    LayoutRequests control(mBar);
    LayoutRequests sliderBar(slider);
    const struct {
        const char* what;
        std::function<void()> announce;
        QLabel* readout;
    } steps[] = {
        {"the time to the end",
            [&] { mCenter.post(N::kSetCompletionETANotification, NotificationObject::integer(75)); },
            mBar.completionETARo()},
        {"the reading time", [&] { mCenter.post(N::kSetReadTimerNotification, NotificationObject::integer(61)); },
            mBar.readTimerRo()},
        {"the last speed", [&] { mCenter.post(N::kSetWordsPerMinuteNotification, NotificationObject::integer(512)); },
            mBar.lastActualWPMRo()},
        {"the percent", [&] { mCenter.post(N::kPercentUpdateViaPlayNotification, NotificationObject::integer(37)); },
            slider.percentRo()},
    };
    for (const auto& step : steps) {
        const QString before = step.readout->text();
        const QRect place = step.readout->geometry();
        step.announce();
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        // Makes sure the announcement had an effect; without a new text the zero counts below
        // would mean nothing.
        EXPECT_NE(step.readout->text(), before) << step.what;
        EXPECT_EQ(step.readout->geometry(), place) << step.what;
        // The counters are not reset between steps, so one request in an early step also fails the
        // later ones.
        EXPECT_EQ(control.count, 0) << step.what;
        EXPECT_EQ(sliderBar.count, 0) << step.what;
    }
}

TEST(BarsInParts, AnyPartOfABarPaintedAloneIsThatPartOfTheWholeDrawing)
{
    platform::NotificationCenter center;
    FakeOptionsStore options;
    options.rec.lowSpeed = 100;
    options.rec.highSpeed = 1050;
    options.rec.speed = 600;
    SliderControlView slider(center);
    slider.resize(640, SliderControlView::kHeight);
    SpeedControlView speed(options, center);
    speed.resize(170, SpeedControlView::kHeight);
    // Moves the knob away from its starting place, so that the parts around x 150 to 210 are
    // tested with a percent other than zero.
    center.post(N::kPercentUpdateViaPlayNotification, NotificationObject::integer(40));
    center.post(N::kUpdateTargetSpeedNotification);
    const QRect percent = slider.percentRo()->geometry();
    const struct {
        const char* what;
        QWidget* bar;
        QRect area;
    } parts[] = {
        {"slider: the top edge", &slider, QRect(300, 0, 40, 3)},
        {"slider: the left edge", &slider, QRect(0, 10, 2, 10)},
        {"slider: a corner", &slider, QRect(630, 25, 10, 10)},
        {"slider: across the lower edge", &slider, QRect(150, 20, 30, 15)},
        {"slider: the track and knob only", &slider, QRect(150, 12, 60, 10)},
        {"slider: the readout's frame", &slider, percent.adjusted(-3, -3, 3, 3)},
        {"slider: the readout's frame's top line", &slider,
            QRect(percent.left(), percent.top() - 1, percent.width(), 1)},
        {"slider: inside the readout", &slider, percent.adjusted(2, 2, -2, -2)},
        {"speed: the top edge", &speed, QRect(40, 0, 30, 2)},
        {"speed: the right edge", &speed, QRect(167, 5, 3, 20)},
        {"speed: the track and knob only", &speed, QRect(30, 10, 60, 12)},
        {"speed: the bar's inner frame line", &speed, QRect(60, 1, 10, 1)},
    };
    for (const auto& part : parts) {
        // The whole bar is drawn by the same helper, so any difference comes from what was left
        // out of the partial drawing.
        const QImage whole = drawingOf(*part.bar, QRegion(part.bar->rect()));
        EXPECT_EQ(differingPixels(drawingOf(*part.bar, QRegion(part.area)), whole, part.area), 0) << part.what;
    }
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
    // The frame keeps 8 points free at the sides and bottom and 22 at the top: 600 - 16 = 584 wide
    // and 300 - 22 - 8 = 270 high.
    EXPECT_EQ(content->geometry(), QRect(8, 22, 584, 270));
    // Each handle is centred 3 points outside its edge of the 300-point column.
    EXPECT_EQ(frame.marginLeft()->x() + frame.marginLeft()->width() / 2, 150 - 3);
    EXPECT_EQ(frame.marginRight()->x() + frame.marginRight()->width() / 2, 450 + 3);

    Posted posted(center, {N::kUpdateMarginsNotificationFromUser});
    QTest::mousePress(&frame, Qt::LeftButton, {}, QPoint(100, 10));
    QMouseEvent drag(
        QEvent::MouseMove, QPointF(50, 10), frame.mapToGlobal(QPointF(50, 10)), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(&frame, &drag);
    // The column stays centred, so the left edge at 50 leaves 50 free on the right too: 600 - 100
    // = 500.
    EXPECT_EQ(store.held, 500);
    // During the drag the new margin is only held; it is saved when the button is released.
    EXPECT_EQ(store.saves, 0);
    QTest::mouseRelease(&frame, Qt::LeftButton, {}, QPoint(50, 10));
    EXPECT_EQ(store.saves, 1);
    EXPECT_EQ(store.saved, 500);
    EXPECT_EQ(posted.list.size(), 2u);
    EXPECT_EQ(frame.marginLeft()->x() + frame.marginLeft()->width() / 2, 50 - 3);

    // A narrower frame draws a narrower column; the stored margin stays.
    frame.resize(400, 300);
    // The held 500 does not fit in 400, so the column is drawn from 20 to 380. Storing that
    // narrower width would lose the user's choice on the next widening.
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
        // The pixmap may have more pixels than points on a dense screen, so its size is compared
        // in device-independent units.
        EXPECT_EQ(picture.deviceIndependentSize().toSize(), BarPictures::size(name)) << name;
    }
    // An unknown name gives a null picture, which is what makes the checks in the loop above
    // meaningful.
    EXPECT_TRUE(BarPictures::picture("nothing.png").isNull());
    // Staircase bar n rises 3 (n - 1) + 14 points; lit and unlit differ.
    EXPECT_EQ(BarPictures::size("bar20c.png"), QSize(8, 71));
    EXPECT_NE(BarPictures::picture("bar05c.png").toImage().pixelColor(6, 20),
        BarPictures::picture("bar05b.png").toImage().pixelColor(6, 20));
}

} // namespace
