// The control bar's target speed typed in place in the real reading window: a click on the
// readout gives the keyboard to a field over it, Return stores the speed the pacing reads,
// a speed outside the limits is refused with a message naming them, Escape keeps the old
// speed, and either way the keyboard goes back to the display view.
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/messages/NotificationNames.h"
#include "core/settings/CurrentOptions.h"
#include "core/settings/CurrentPrefs.h"
#include "core/users/LumAdmin.h"
#include "platform/events/NotificationCenter.h"
#include "reading/stores/KeyMapping.h"
#include "reading/ui/bars/ControlView.h"
#include "reading/ui/bars/SpeedEntryField.h"
#include "reading/ui/engine/MainViewExpert.h"
#include "reading/ui/frame/LumWindow.h"
#include "support/GuiSteps.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

namespace N = NotificationNames;

class ControlBarSpeedEntry : public ::testing::Test {
protected:
    ControlBarSpeedEntry()
    {
        mData.seams().useSourceStringTables();
        mData.root().mkdir("Lumivarro/Users");
        EXPECT_TRUE(LumAdmin::instance().setTheUser("Ann"));
        CurrentOptions::instance().loadOptionsFile();
        CurrentPrefs::instance().loadPrefsFileForUser("Ann");
        KeyMapping::instance().loadPrefsFileForUser("Ann");
        OptRec rec;
        CurrentOptions::instance().getOptions(rec);
        rec.unit = 0;
        rec.lowSpeed = 100;
        rec.highSpeed = 2000;
        rec.speed = 240;
        CurrentOptions::instance().setOptions(rec);

        std::string text;
        for (int i = 0; i < 40; ++i)
            text += "The river ran past the mill. The miller slept late. A heron waited by the weir for fish. ";
        mWindow.setVisibleRectSource([] { return QRect(0, 30, 1280, 770); });
        mWindow.show();
        auto& center = platform::NotificationCenter::instance();
        center.post(N::kOptionsUpdateNotification);
        center.post(N::kUserChangedNotification);
        mWindow.loadTextBuffer(text, TextEncoding::MacRoman, mData.root().write("texts/river.txt", text), 0);
    }
    ControlView& bar() { return *mWindow.controlView(); }
    std::int32_t storedSpeed()
    {
        OptRec rec;
        CurrentOptions::instance().getOptions(rec);
        return rec.speed;
    }
    // The time to the end that the pacing engine works out from the speed, in seconds.
    int secondsToTheEnd()
    {
        const QString shown = bar().completionETARo()->text();
        return shown.section(u':', 0, 0).toInt() * 60 + shown.section(u':', 1, 1).toInt();
    }
    // A click on the readout, then keys where the keyboard is.
    void clickTheSpeedAndType(const QString& keys)
    {
        QTest::mouseClick(&bar(), Qt::LeftButton, {}, bar().targetSpeedRo()->geometry().center());
        QWidget* focused = QApplication::focusWidget();
        ASSERT_EQ(focused, bar().speedEntryField());
        QTest::keyClicks(focused, keys);
    }

    lumtest::TempDataFolder mData;
    LumWindow mWindow;
};

TEST_F(ControlBarSpeedEntry, DigitsTypedAfterAClickOnTheSpeedSetItOnReturn)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mWindow));
    // The keyboard was in the search field before the click.
    mWindow.searchWordField()->setFocus();
    ASSERT_EQ(bar().targetSpeedRo()->text(), QStringLiteral("240"));
    const int before = secondsToTheEnd();
    ASSERT_GT(before, 100);

    clickTheSpeedAndType(QStringLiteral("48x0"));
    EXPECT_EQ(bar().speedEntryField()->text(), QStringLiteral("480"));
    EXPECT_TRUE(lumtest::savePicture(&bar(), "control-bar-speed-entry"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    EXPECT_EQ(storedSpeed(), 480);
    EXPECT_EQ(bar().targetSpeedRo()->text(), QStringLiteral("480"));
    EXPECT_TRUE(mWindow.searchWordField()->text().isEmpty());
    EXPECT_FALSE(bar().speedEntryField()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), mWindow.mainView());
    // Twice the speed: half the time to the end, within the rounding to whole seconds.
    EXPECT_NEAR(secondsToTheEnd(), before / 2, 1);
    EXPECT_TRUE(mData.seams().alerts().shown().empty());
}

TEST_F(ControlBarSpeedEntry, ASpeedOutsideTheLimitsIsRefusedAndEscapeKeepsTheSpeed)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mWindow));
    mWindow.mainView()->setFocus();

    // Above the upper limit: told, nothing stored, the number left for correcting.
    clickTheSpeedAndType(QStringLiteral("2500"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(mData.seams().alerts().shown().size(), 1u);
    EXPECT_EQ(mData.seams().alerts().shown()[0].text,
        formatWithStrings(LumAlert::errorText(ErrorKeys::kTypedSpeedOutsideLimitsErr), {"100", "2000"}));
    EXPECT_EQ(storedSpeed(), 240);
    EXPECT_EQ(bar().targetSpeedRo()->text(), QStringLiteral("240"));
    EXPECT_TRUE(bar().speedEntryField()->isVisible());
    EXPECT_EQ(bar().speedEntryField()->text(), QStringLiteral("2500"));
    EXPECT_EQ(QApplication::focusWidget(), bar().speedEntryField());

    // Escape gives up what was typed and hands the keyboard back.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(bar().speedEntryField()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), mWindow.mainView());
    EXPECT_EQ(storedSpeed(), 240);

    // A number too large for any speed is the largest, still beyond these limits; one below
    // the lower limit is refused the same way.
    for (const char* typed : {"99999999", "99"}) {
        SCOPED_TRACE(typed);
        mData.seams().alerts().clear();
        clickTheSpeedAndType(QString::fromLatin1(typed));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(mData.seams().alerts().shown().size(), 1u);
        EXPECT_EQ(storedSpeed(), 240);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }

    // Escape straight after typing a good speed keeps the old one too.
    clickTheSpeedAndType(QStringLiteral("300"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(storedSpeed(), 240);
    EXPECT_EQ(bar().targetSpeedRo()->text(), QStringLiteral("240"));
    EXPECT_EQ(QApplication::focusWidget(), mWindow.mainView());
}

TEST_F(ControlBarSpeedEntry, LeavingTheFieldForAnotherTypesNothing)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mWindow));
    clickTheSpeedAndType(QStringLiteral("600"));
    QTest::mouseClick(mWindow.searchWordField(), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), mWindow.searchWordField());
    EXPECT_FALSE(bar().speedEntryField()->isVisible());
    EXPECT_EQ(storedSpeed(), 240);
    // The next click opens it on the speed shown, not on what was left typed.
    clickTheSpeedAndType(QString());
    EXPECT_EQ(bar().speedEntryField()->text(), QStringLiteral("240"));
    EXPECT_EQ(bar().speedEntryField()->selectedText(), QStringLiteral("240"));
}

} // namespace
