// The Options menu's speech switch, driven through the controller's menu items.

#include "app/LumControl.h"
#include "app/MenuLayout.h"
#include "core/messages/NotificationNames.h"
#include "core/settings/CurrentPrefs.h"
#include "core/settings/PrefKeys.h"
#include "core/users/LumAdmin.h"
#include "platform/NotificationCenter.h"
#include "support/TempDir.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace {

TEST(SpeechMenu, TheSwitchSetsThePreferenceAndAnnouncesTheUnitOnce)
{
    lumtest::TempDataFolder data;
    data.seams().useSourceStringTables();
    LumControl control;
    ASSERT_TRUE(control.awakeFromNib());
    ASSERT_TRUE(LumAdmin::instance().setTheUser("Admin"));
    CurrentPrefs::instance().loadPrefsFileForUser("Admin");

    // units keeps the number each speed-unit notification carries, in order, and updates counts
    // the other notification, so a repeated announcement shows up as an extra entry or a higher
    // count.
    std::vector<std::int64_t> units;
    int updates = 0;
    auto& center = platform::NotificationCenter::instance();
    center.addObserver(&units, NotificationNames::kTargetSpeedUnitNotification,
        [&](const platform::Notification& n) { units.push_back(n.object.intValue()); });
    center.addObserver(
        &units, NotificationNames::kUpdateTargetSpeedNotification, [&](const platform::Notification&) { ++updates; });

    QAction* options = MenuLayout::findItem(control.menu(), 300);
    ASSERT_TRUE(options && options->menu());
    QAction* on = MenuLayout::findItem(options->menu(), 312);
    QAction* off = MenuLayout::findItem(options->menu(), 313);
    ASSERT_TRUE(on && off);

    on->trigger();
    // Choosing the item that is already on must change nothing and announce nothing.
    on->trigger();
    EXPECT_TRUE(CurrentPrefs::instance().boolValue(PrefKeys::kSpeakingOn));
    EXPECT_TRUE(on->isChecked());
    EXPECT_FALSE(off->isChecked());
    off->trigger();
    EXPECT_FALSE(CurrentPrefs::instance().boolValue(PrefKeys::kSpeakingOn));
    EXPECT_TRUE(off->isChecked());
    // Three triggers give two announcements: 3 from the first switch on, none from the second, 0
    // from the switch off. The update count of 2 follows the same two changes.
    EXPECT_EQ(units, (std::vector<std::int64_t> {3, 0}));
    EXPECT_EQ(updates, 2);
    // The address of units is the key both handlers were registered under. They hold references to
    // this test's locals, so they must not outlive it.
    center.removeObserver(&units);
}

} // namespace
