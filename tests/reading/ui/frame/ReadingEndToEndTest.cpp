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
#include "reading/pacing/PacingEngine.h"
#include "reading/ui/bars/ControlView.h"
#include "reading/ui/bars/SliderControlView.h"
#include "reading/ui/frame/FileNameLabel.h"
#include "reading/ui/frame/LumWindow.h"
#include "support/TempDir.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

namespace N = NotificationNames;

TEST(ReadingEndToEnd, OpenPlayForThreeSecondsAndStop)
{
    lumtest::TempDataFolder data;
    data.seams().useSourceStringTables();
    // The pacing engine runs on the system's clock here, as in the program.
    platform::setClock(nullptr);
    for (const char* folder : {"Tests", "CustomOptions3", "Library", "eBooks", "Users/Admin"})
        data.root().mkdir(std::string("Lumivarro/") + folder);
    GlobalOptions::instance().loadOptionsPlist();

    LumControl control;
    ASSERT_TRUE(control.awakeFromNib());
    ASSERT_TRUE(LumAdmin::instance().setTheUser("Admin"));
    lumtest::passHomeScreens(control);
    control.initUserPrefs("Admin");
    OptRec rec;
    CurrentOptions::instance().getOptions(rec);
    rec.speed = 300;
    rec.unit = 0;
    rec.displayMode = DisplayModeRec {0, 0, 1, 0};
    rec.delay = DelayRec {};
    CurrentOptions::instance().setOptions(rec);
    auto& center = platform::NotificationCenter::instance();
    center.post(N::kOptionsUpdateNotification);
    center.post(N::kUserChangedNotification);

    LumWindow& window = *control.window();
    window.resize(800, 600);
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

} // namespace
