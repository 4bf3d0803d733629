// From the File menu to a measured reading, in the real window with its real timer: open a
// text, press play on the slider bar, let it run for three seconds, stop.
#include "app/LumControl.h"
#include "core/messages/NotificationNames.h"
#include "core/records/OptRec.h"
#include "core/settings/CurrentOptions.h"
#include "core/settings/GlobalOptions.h"
#include "core/users/LumAdmin.h"
#include "course/ui/home/HomeSteps.h"
#include "platform/events/Clock.h"
#include "platform/events/NotificationCenter.h"
#include "reading/bars/SliderControlPresenter.h"
#include "reading/engine/MainViewModel.h"
#include "reading/pacing/PacingEngine.h"
#include "reading/ui/bars/ControlView.h"
#include "reading/ui/bars/SliderControlView.h"
#include "reading/ui/engine/MainViewExpert.h"
#include "reading/ui/frame/FileNameLabel.h"
#include "reading/ui/frame/LumWindow.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace {

namespace N = NotificationNames;

/// The program started and logged on to Admin, reading one word a chunk at the given speed.
class ReadingWindowRun {
public:
    explicit ReadingWindowRun(std::int32_t wpm)
    {
        data.seams().useSourceStringTables();
        // The pacing engine runs on the system's clock here, as in the program.
        platform::setClock(nullptr);
        for (const char* folder : {"Tests", "CustomOptions3", "Library", "eBooks", "Users/Admin"})
            data.root().mkdir(std::string("Lumivarro/") + folder);
        GlobalOptions::instance().loadOptionsPlist();
        started = control.awakeFromNib() && LumAdmin::instance().setTheUser("Admin");
        if (!started)
            return;
        lumtest::passHomeScreens(control);
        control.initUserPrefs("Admin");
        OptRec rec;
        CurrentOptions::instance().getOptions(rec);
        rec.speed = wpm;
        rec.unit = 0;
        rec.displayMode = DisplayModeRec {0, 0, 1, 0};
        rec.delay = DelayRec {};
        CurrentOptions::instance().setOptions(rec);
        auto& center = platform::NotificationCenter::instance();
        center.post(N::kOptionsUpdateNotification);
        center.post(N::kUserChangedNotification);
        control.window()->resize(800, 600);
    }

    lumtest::TempDataFolder data;
    LumControl control;
    bool started = false;
};

TEST(ReadingEndToEnd, OpenPlayForThreeSecondsAndStop)
{
    ReadingWindowRun run(300);
    ASSERT_TRUE(run.started);
    LumControl& control = run.control;
    auto& center = platform::NotificationCenter::instance();
    LumWindow& window = *control.window();
    ASSERT_TRUE(control.applicationOpenFile(lumtest::fixture("reading/harbour-morning.txt")));
    SliderControlView& slider = *window.sliderControlView();
    ControlView& bar = *window.controlView();
    EXPECT_EQ(slider.percentRo()->text(), QStringLiteral("0"));
    EXPECT_EQ(bar.targetSpeedRo()->text(), QStringLiteral("300"));
    // The file label keeps the word count in view, however long the name.
    EXPECT_TRUE(window.fileLabel()->shownText().endsWith(QStringLiteral("(291 Words)")))
        << window.fileLabel()->shownText().toStdString();

    std::vector<std::int64_t> measured;
    center.addObserver(&measured, N::kSetWordsPerMinuteNotification,
        [&measured](const platform::Notification& n) { measured.push_back(n.object.intValue()); });

    QTest::mouseClick(slider.button(static_cast<int>(SliderControlPresenter::Button::Play)), Qt::LeftButton);
    ASSERT_TRUE(window.pacing().playing());
    QElapsedTimer clock;
    clock.start();
    // Read until the run's own timer has counted three seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar.readTimerRo()->text() == QStringLiteral("00:03"); }, 30000))
        << bar.readTimerRo()->text().toStdString();
    const qint64 ran = clock.elapsed();
    QTest::mouseClick(slider.button(static_cast<int>(SliderControlPresenter::Button::Stop)), Qt::LeftButton);

    // About 15 of the text's 291 words have been shown.
    EXPECT_GT(slider.percentRo()->text().toInt(), 0);
    EXPECT_LT(slider.percentRo()->text().toInt(), 50);
    const int seconds = bar.readTimerRo()->text().mid(3).toInt();
    EXPECT_EQ(bar.readTimerRo()->text().left(3), QStringLiteral("00:"));
    EXPECT_NEAR(seconds, static_cast<int>(ran / 1000), 1) << bar.readTimerRo()->text().toStdString();

    // The stop completes when the chunk on screen has had its time; then the speed is posted.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.pacing().timerOn(); }, 10000));
    ASSERT_FALSE(measured.empty());
    EXPECT_EQ(measured.front(), -1); // cleared at the start
    EXPECT_GT(measured.back(), 150);
    EXPECT_LT(measured.back(), 450);
    EXPECT_EQ(bar.lastActualWPMRo()->text(), QString::number(measured.back()));
    EXPECT_NE(bar.averageActualWPMRo()->text(), QStringLiteral("0"));
    center.removeObserver(&measured);
    window.grab().save(QStringLiteral("/tmp/bars-window.png"));
    window.hide();
}

TEST(ReadingEndToEnd, EveryPacedChunkIsOnTheScreenWhenTheWakeUpThatBuildsItEnds)
{
    ReadingWindowRun run(1500);
    ASSERT_TRUE(run.started);
    auto& center = platform::NotificationCenter::instance();
    LumWindow& window = *run.control.window();
    ASSERT_TRUE(run.control.applicationOpenFile(lumtest::fixture("reading/harbour-morning.txt")));
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    QWidget& view = *window.mainView();
    const QRect onWindow(view.mapTo(&window, QPoint(0, 0)), view.size());

    // The engine announces the time to the end once the chunk is built, within the same
    // wake-up: the screen must show that chunk already, before the event loop turns again.
    struct Seen {
        int chunks = 0;
        int behind = 0;
        std::vector<std::int64_t> starts;
    } seen;
    center.addObserver(&seen, N::kSetCompletionETANotification, [&](const platform::Notification&) {
        if (!window.pacing().playing() || seen.chunks >= 12)
            return;
        ++seen.chunks;
        seen.starts.push_back(window.mainView()->model().getStart());
        const QImage screen = window.screen()->grabWindow(window.winId()).toImage().copy(onWindow);
        const QImage drawing = view.grab().toImage();
        if (screen.convertToFormat(QImage::Format_RGB32) != drawing.convertToFormat(QImage::Format_RGB32))
            ++seen.behind;
    });
    center.post(N::kStartPlayingNotification);
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen.chunks >= 12; }, 10000));
    center.post(N::kStopPlayingNotification);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.pacing().timerOn(); }, 10000));
    center.removeObserver(&seen);
    EXPECT_EQ(seen.behind, 0) << "of " << seen.chunks << " chunks";
    // Each chunk began at a word of its own, so each one changed the screen.
    EXPECT_EQ(std::set<std::int64_t>(seen.starts.begin(), seen.starts.end()).size(), seen.starts.size());
    window.hide();
}

} // namespace
