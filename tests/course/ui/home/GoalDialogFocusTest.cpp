// The goal dialog hands the keyboard back to the goal field when the reading-rate chart closes,
// so that typing a goal after looking at the chart goes into the field.

#include "core/settings/CurrentPrefs.h"
#include "core/settings/GlobalOptions.h"
#include "core/settings/PrefKeys.h"
#include "core/users/LumAdmin.h"
#include "course/ui/home/SetGoalPanel.h"
#include "course/ui/home/SpeedGraphPanel.h"
#include "platform/files/FileSystem.h"
#include "support/GuiSteps.h"
#include "support/TempDir.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class GoalDialogFocus : public ::testing::Test {
protected:
    void SetUp() override
    {
        mData.seams().useSourceStringTables();
        platform::fs::createFolders(mData.dataFolder() + "Users/Ann/");
        LumAdmin::instance().setCurrentUserName("Ann");
        ASSERT_TRUE(CurrentPrefs::instance().loadPrefsFileForUser("Ann"));
        GlobalOptions::instance().loadOptionsPlist();
    }
    void TearDown() override { LumAdmin::instance().logoff(); }

    lumtest::TempDataFolder mData;
};

TEST_F(GoalDialogFocus, TypingAfterTheChartGoesIntoTheGoalField)
{
    SetGoalPanel panel;
    CurrentPrefs::instance().setIntValue(450, PrefKeys::kGoalSpeed);
    panel.initialize();
    panel.show();
    // A click on the chart button takes the keyboard focus, as a click on any button does.
    panel.chartButton()->setFocus(Qt::MouseFocusReason);
    lumtest::whenShown(
        panel.speedGraphPanel(), [&panel] { QTest::mouseClick(panel.speedGraphPanel()->okButton(), Qt::LeftButton); });
    panel.ReadingRateChartButton();

    EXPECT_EQ(panel.focusWidget(), panel.goalSpeedText());
    EXPECT_EQ(panel.goalSpeedText()->selectedText(), QStringLiteral("450")) << "typing replaces the goal";
}

} // namespace
