// The Options and Presets menus driven through the controller's menu items: the dialogs
// they run, the records the presets and custom options apply, the notifications in their
// order, and the check marks of the bar and speech items.

#include "app/LumControl.h"
#include "app/MenuLayout.h"
#include "app/OptionsMenuCommands.h"
#include "app/PresetMenuCommands.h"
#include "core/MacRomanFields.h"
#include "core/messages/NotificationNames.h"
#include "core/optionsets/PCRecConversion.h"
#include "core/settings/CurrentOptions.h"
#include "core/settings/CurrentPrefs.h"
#include "core/settings/PrefKeys.h"
#include "core/settings/StandardOptions.h"
#include "core/users/LumAdmin.h"
#include "platform/events/NotificationCenter.h"
#include "platform/files/FileSystem.h"
#include "reading/ui/frame/LumWindow.h"
#include "reading/ui/options/BurstOptionsPanel.h"
#include "reading/ui/options/FineTunePanel.h"
#include "reading/ui/options/SelectCustomOptionsPanel.h"
#include "reading/ui/options/SetDisplayModePanel.h"
#include "reading/ui/options/SetFontAndColorsPanel.h"
#include "reading/ui/options/SpeedOptionsPanel.h"
#include "support/GuiSteps.h"
#include "support/TempDir.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

using lumtest::whenShown;

// Fetches the record anew at each call, so a test sees what the last menu command stored. The
// result is a copy, and changing it leaves the current options alone.
OptRec currentOptions()
{
    OptRec rec {};
    CurrentOptions::instance().getOptions(rec);
    return rec;
}

// A record without its window frame, which the reading window fits to the screen when a
// preset replaces the record.
OptRec withoutFrame(OptRec rec)
{
    // Both sides of a comparison go through this, so the four frame fields are 0 in each and a
    // difference in any other compared field still fails.
    rec.windowX = rec.windowY = rec.windowWidth = rec.windowHeight = 0;
    return rec;
}

class OptionsMenuTest : public testing::Test {
protected:
    void SetUp() override
    {
        mData.seams().useSourceStringTables();
        ASSERT_TRUE(control.awakeFromNib());
        // The user comes first because loadOptionsFile takes no name and works for whoever is
        // current. The marks are set last, from the preferences and options just loaded; no logon
        // has run here to do it.
        ASSERT_TRUE(LumAdmin::instance().setTheUser("Admin"));
        CurrentPrefs::instance().loadPrefsFileForUser("Admin");
        ASSERT_TRUE(CurrentOptions::instance().loadOptionsFile());
        control.optionsMenu()->showSpeechSwitch();
        control.optionsMenu()->showBarMarks();
        // The notifications the two menus post; the reading window answers some of them
        // with notifications of its own, which are not these tests' concern.
        for (const char* name : {NotificationNames::kScreenSizeUpdateNotification,
                 NotificationNames::kTargetSpeedUnitNotification, NotificationNames::kTargetSpeedLimitsNotification,
                 NotificationNames::kUpdateTargetSpeedNotification, NotificationNames::kFineTuneOnNotification,
                 NotificationNames::kDisplayRecommendationNotification, NotificationNames::kOptionsUpdateNotification})
            mData.seams().observe(name, [this](const platform::Notification& n) {
                // Turns a notification into one comparable string: an integer 3 gives "Name=3", a
                // flag gives "Name=YES" or "Name=NO", and any other kind leaves the bare name.
                std::string post = n.name;
                if (n.object.kind() == platform::NotificationObject::Kind::Integer)
                    post += "=" + std::to_string(n.object.intValue());
                else if (n.object.kind() == platform::NotificationObject::Kind::Flag)
                    post += n.object.boolValue() ? "=YES" : "=NO";
                // All observed names append to the same list, so it also records the order between
                // different notifications.
                posts.push_back(post);
            });
    }
    QAction* item(const std::vector<int>& path, int tag) const
    {
        // The path is needed because tags repeat between submenus: 10 stands in both 410 and 430,
        // and {400, 410} with 10 picks the first of them.
        return MenuLayout::findItem(control.menu(), path, tag);
    }
    QAction* options(int tag) const { return item({300}, tag); }
    // The marks come as two pairs, shown then hidden: 306 and 307 for the slider bar, 308 and 309
    // for the control bar. {true, false, true, false} therefore means both bars are shown, and
    // exactly one mark in each pair should be set.
    std::vector<bool> barMarks() const
    {
        return {
            options(306)->isChecked(), options(307)->isChecked(), options(308)->isChecked(), options(309)->isChecked()};
    }

    lumtest::TempDataFolder mData;
    // Declared after mData, so the controller is built when the temporary folder exists and is
    // destroyed before the folder goes.
    LumControl control;
    std::vector<std::string> posts;
};

TEST_F(OptionsMenuTest, TheBarItemsKeepTheChoiceInTheOptionsAndTheMarkedItemDoesNothing)
{
    EXPECT_EQ(barMarks(), (std::vector<bool> {true, false, true, false}));
    options(306)->trigger(); // already marked
    EXPECT_EQ(barMarks(), (std::vector<bool> {true, false, true, false}));
    EXPECT_EQ(currentOptions().hideProgress, 0);
    options(307)->trigger();
    options(309)->trigger();
    EXPECT_EQ(barMarks(), (std::vector<bool> {false, true, false, true}));
    EXPECT_EQ(currentOptions().hideProgress, 1);
    EXPECT_EQ(currentOptions().hideControls, 1);
    // Brings back the control bar only; hideProgress stays 1, which the first pair of marks
    // confirms.
    options(308)->trigger();
    EXPECT_EQ(currentOptions().hideControls, 0);
    EXPECT_EQ(barMarks(), (std::vector<bool> {false, true, true, false}));
    EXPECT_TRUE(posts.empty()); // bar changes are stored without a notification
    // The window shows and hides the bars themselves.
    EXPECT_TRUE(control.window()->sliderBar()->isHidden());
    // isHidden reads the bar's own state, so the answer does not depend on whether the window
    // itself is on screen.
    EXPECT_FALSE(control.window()->controlBar()->isHidden());
}

TEST_F(OptionsMenuTest, TheBarMarksFollowTheWindowsOwnArrowsWhenTheMenuOpens)
{
    // Changes the option from the window's side, without a menu command, so the marks have to
    // catch up when the menu opens.
    control.window()->sliderControlToggle();
    EXPECT_EQ(currentOptions().hideProgress, 1);
    QAction* menu = item({}, 300);
    ASSERT_TRUE(menu && menu->menu());
    // Emitted by hand since no menu is really opened here; this signal is what makes the marks
    // read the options again.
    emit menu->menu()->aboutToShow();
    EXPECT_EQ(barMarks(), (std::vector<bool> {false, true, true, false}));
}

TEST_F(OptionsMenuTest, APresetReplacesTheWholeRecordAndTheBarMarksFollowIt)
{
    options(307)->trigger(); // the slider bar hidden
    options(312)->trigger(); // speech on
    // Drops whatever the two preparing commands posted, so the list compared below belongs to the
    // preset alone.
    posts.clear();
    item({400, 410}, 80)->trigger();
    OptRec expected {};
    StandardOptions::getStandardOption(expected, 4008);
    EXPECT_EQ(withoutFrame(currentOptions()), withoutFrame(expected));
    EXPECT_EQ(barMarks(), (std::vector<bool> {true, false, true, false}));
    // The preset leaves the speech switch on although it replaces the options record.
    EXPECT_TRUE(options(312)->isChecked());
    EXPECT_FALSE(options(313)->isChecked());
    EXPECT_EQ(posts,
        (std::vector<std::string> {"ScreenSizeUpdateNotification", "TargetSpeedUnitNotification=3",
            "TargetSpeedLimitsNotification", "UpdateTargetSpeedNotification", "FineTuneOnNotification=NO",
            "OptionsUpdateNotification"}));
}

TEST_F(OptionsMenuTest, EveryPresetItemAppliesItsPreset)
{
    struct Case {
        std::vector<int> path;
        int tag;
        int code;
    };
    // The codes cannot be worked out from the tags by one rule: 10 under 410 is 4001, but 10 under
    // 430 is 4019 and 35 under 420 is 4030. Each pair is therefore spelled out.
    const Case cases[] = {{{400}, 401, 4000}, {{400, 410}, 10, 4001}, {{400, 420}, 35, 4030}, {{400, 420}, 100, 4018},
        {{400, 430}, 10, 4019}, {{400, 430}, 120, 4031}};
    for (const Case& c : cases) {
        QAction* preset = item(c.path, c.tag);
        ASSERT_NE(preset, nullptr) << c.tag;
        // The presets follow one another on the same controller without a reset, so a field left
        // over from the previous one would show as a difference.
        preset->trigger();
        OptRec expected {};
        StandardOptions::getStandardOption(expected, c.code);
        EXPECT_EQ(withoutFrame(currentOptions()), withoutFrame(expected)) << c.code;
    }
}

TEST_F(OptionsMenuTest, ACancelledDisplayModeDialogStillPostsTheOptionsUpdate)
{
    SetDisplayModePanel* panel = control.optionsMenu()->setDisplayModePanel();
    // Arranged before the item is triggered, because the trigger returns only after the dialog has
    // been closed. The posts can then be checked straight away.
    whenShown(panel, [panel] { QTest::keyClick(panel, Qt::Key_Escape); });
    options(302)->trigger();
    EXPECT_EQ(posts, std::vector<std::string> {"OptionsUpdateNotification"});
    posts.clear();
    // The same panel is run a second time. OK adds the recommendation, and it must come before the
    // options update.
    whenShown(panel, [panel] { QTest::mouseClick(panel->okButton(), Qt::LeftButton); });
    options(302)->trigger();
    EXPECT_EQ(posts, (std::vector<std::string> {"DisplayRecommendationNotification", "OptionsUpdateNotification"}));
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(OptionsMenuTest, TheSpeedItemRunsTheSpeedDialog)
{
    SpeedOptionsPanel* panel = control.optionsMenu()->speedOptionsPanel();
    // OK is pressed with nothing edited, and the three speed notifications are still expected,
    // without an options update.
    whenShown(panel, [panel] { QTest::mouseClick(panel->okButton(), Qt::LeftButton); });
    options(301)->trigger();
    EXPECT_EQ(posts,
        (std::vector<std::string> {
            "TargetSpeedUnitNotification=0", "TargetSpeedLimitsNotification", "UpdateTargetSpeedNotification"}));
}

TEST_F(OptionsMenuTest, TheOtherItemsRunTheirDialogs)
{
    struct Case {
        int tag;
        QDialog* panel;
    };
    OptionsMenuCommands* menu = control.optionsMenu();
    const Case cases[]
        = {{303, menu->burstOptionsPanel()}, {304, menu->fineTunePanel()}, {305, menu->setFontAndColorsPanel()}};
    for (const Case& c : cases) {
        bool shown = false;
        QDialog* panel = c.panel;
        whenShown(panel, [panel, &shown] {
            // Set only when this particular panel appears, so an item that opened a different
            // dialog would leave it false.
            shown = true;
            panel->reject();
        });
        options(c.tag)->trigger();
        EXPECT_TRUE(shown) << c.tag;
        EXPECT_FALSE(panel->isVisible()) << c.tag;
    }
    EXPECT_TRUE(posts.empty()); // cancelled: nothing changed
}

TEST_F(OptionsMenuTest, ACustomOptionIsAppliedAndRememberedAndTheBarMarksFollowIt)
{
    OptRec saved {};
    StandardOptions::getStandardOption(saved, 4013);
    // Makes the saved record differ from the plain preset, so the checks can tell that the bar
    // setting came from the custom option.
    saved.hideControls = 1;
    OptionFileRec option;
    lumtest::putText(option.name, "Page highlight");
    option.options = saved;
    // The file name without its ending is the set's name, which the preference check below expects
    // as "Reading Lab". The file must exist before the menu item runs, since the panel lists what
    // it finds.
    mData.root().write("Lumivarro/CustomOptions3/Reading Lab.db",
        encodePCRec(PCRecConversion::convertToPCRec(option))); // a set of one option

    SelectCustomOptionsPanel* panel = control.presetMenu()->selectCustomOptionsPanel();
    whenShown(panel, [panel] {
        ASSERT_EQ(panel->optionsView()->count(), 1);
        // Nothing is selected first, so the panel itself has to start on the set's only option for
        // OK to apply it.
        QTest::mouseClick(panel->okButton(), Qt::LeftButton);
    });
    item({400}, 440)->trigger();
    const OptRec applied = currentOptions();
    EXPECT_EQ(applied.displayMode, saved.displayMode);
    EXPECT_EQ(applied.hideControls, 1);
    EXPECT_EQ(CurrentPrefs::instance().stringValue(PrefKeys::kLastCustOptSet), "Reading Lab");
    EXPECT_EQ(CurrentPrefs::instance().stringValue(PrefKeys::kLastCustOption), "Page highlight");
    // The slider bar stays shown while hideControls = 1 moves the second pair's mark from 308 to
    // 309.
    EXPECT_EQ(barMarks(), (std::vector<bool> {true, false, false, true}));
    // The size is asserted first because front and back need a list that is not empty. Only the
    // two ends are compared here.
    ASSERT_EQ(posts.size(), 6U);
    EXPECT_EQ(posts.front(), "ScreenSizeUpdateNotification");
    EXPECT_EQ(posts.back(), "OptionsUpdateNotification");
}

} // namespace
