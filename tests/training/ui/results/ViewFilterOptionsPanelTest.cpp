// The result filter dialog as the user meets it: the arrangement it opens in for a new
// filter, the rows and the always-match switch shown and hidden, a field clamped when it is
// left, the refused partial name, what OK stores and that Cancel leaves the filter file as it
// was; and a picture of each arrangement.

#include "training/ui/results/ViewFilterOptionsPanel.h"

#include "core/MacRomanFields.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/settings/FilterOptions.h"
#include "support/GuiSteps.h"
#include "support/ResultsTestSupport.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

using lumtest::whenShown;

namespace {

// Drives the real dialog through its modal run and then checks what reached the user's filter
// file. The fixture logs Ann on in a temporary data folder; run() loads the dialog, queues a
// lambda of user steps and blocks until one of those steps closes it. Checks on the widgets
// therefore sit inside the lambda, and checks on canceled(), the stored records and the alerts
// follow it. Each lambda has to end with Cancel, OK or Escape, otherwise exec() would not return.
void picture(QWidget* widget, const char* name)
{
    // The path is fixed, so a later run overwrites the picture; a failed save is reported without
    // stopping the test.
    EXPECT_TRUE(widget->grab().toImage().save(QStringLiteral("/tmp/results-filter-%1.png").arg(QLatin1String(name))));
}

class ViewFilterOptionsPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mData.seams().useSourceStringTables();
        lumtest::logOnWithUsers(mData, {"Ann"});
    }
    std::string filterFile() const { return lumtest::filterFileOf(mData, "Ann"); }
    // Runs the dialog with the steps inside its modal run.
    void run(const std::function<void()>& steps)
    {
        // Called before each showing, so a second run in the same test starts from the stored
        // filter and not from leftover widget state.
        mDialog.initialize();
        // Has to be queued before exec(), which does not return until the dialog closes.
        whenShown(&mDialog, steps);
        mDialog.exec();
        mDialog.hide();
    }
    // Types into the field as the keyboard does, characters beyond ASCII too.
    static void type(QLineEdit* field, const QString& text)
    {
        // Moving the focus here also leaves the previous field, which is what triggers that
        // field's clamping.
        field->setFocus();
        // With everything selected, the first character replaces the old text instead of adding to
        // it.
        field->selectAll();
        for (const QChar c : text) {
            // The line edit inserts the event's text, so the key code does not matter and
            // characters without a key of their own work too.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(field, &press);
        }
    }

    // Declared before the dialog, so the data folder is constructed first and outlives it.
    lumtest::TempDataFolder mData;
    ViewFilterOptionsPanel mDialog;
};

} // namespace

TEST_F(ViewFilterOptionsPanelTest, ANewFilterOpensOnTheSiteRuleAndCancelStoresNothing)
{
    const std::string before = filterFile();
    // Guards the final comparison, which two empty reads would also pass.
    ASSERT_EQ(before.size(), FilterOptions::kFileSize);
    run([&] {
        EXPECT_TRUE(mDialog.rowButton(1)->isChecked());
        for (int row = 0; row < 3; ++row)
            EXPECT_FALSE(mDialog.rowButton(row)->isEnabled()) << row;
        EXPECT_TRUE(mDialog.alwaysMatchBRSButton()->isChecked());
        EXPECT_TRUE(mDialog.selfPacedGroup()->isVisible());
        EXPECT_FALSE(mDialog.selfPacedGroup()->isEnabled());
        EXPECT_FALSE(mDialog.forcedSpeedGroup()->isVisible());
        EXPECT_EQ(mDialog.lowWordsPerMinuteField()->text(), QStringLiteral("20"));
        EXPECT_EQ(mDialog.highWordsPerMinuteField()->text(), QStringLiteral("1500"));
        EXPECT_EQ(mDialog.requiredPercentField()->text(), QStringLiteral("75"));
        EXPECT_FALSE(mDialog.partialNameSPButton()->isChecked());
        picture(&mDialog, "always-match");

        // Off: the site's values become the user's to edit, on the self-paced row.
        QTest::mouseClick(mDialog.alwaysMatchBRSButton(), Qt::LeftButton);
        EXPECT_TRUE(mDialog.selfPacedGroup()->isEnabled());
        EXPECT_TRUE(mDialog.rowButton(0)->isEnabled());
        EXPECT_TRUE(mDialog.lowWordsPerMinuteField()->isEnabled());
        // Its group is enabled now, but the field also waits for its own check box, which is still
        // off.
        EXPECT_FALSE(mDialog.partialNameSPField()->isEnabled());
        picture(&mDialog, "self-paced");
        mDialog.rowButton(2)->click();
        EXPECT_FALSE(mDialog.selfPacedGroup()->isVisible());
        EXPECT_TRUE(mDialog.forcedSpeedGroup()->isVisible());
        EXPECT_EQ(mDialog.partialNameFSField()->text(), QStringLiteral("Level 03"));
        picture(&mDialog, "forced-speed");
        mDialog.rowButton(0)->click();
        EXPECT_FALSE(mDialog.selfPacedGroup()->isVisible() || mDialog.forcedSpeedGroup()->isVisible());
        picture(&mDialog, "all");
        // Back to the self-paced row, because a hidden field could not take the focus for typing.
        mDialog.rowButton(1)->click();
        type(mDialog.requiredPercentField(), QStringLiteral("150"));
        QTest::mouseClick(mDialog.cancelButton(), Qt::LeftButton);
    });
    EXPECT_TRUE(mDialog.canceled());
    EXPECT_EQ(mDialog.requiredPercentField()->text(), QStringLiteral("100")); // still clamped
    // The clamped 100 stays in the widget only; the file must match byte for byte.
    EXPECT_EQ(filterFile(), before);
}

TEST_F(ViewFilterOptionsPanelTest, FieldsAreClampedWhenLeftAndOKStoresTheDialog)
{
    run([&] {
        QTest::mouseClick(mDialog.alwaysMatchBRSButton(), Qt::LeftButton);
        type(mDialog.lowWordsPerMinuteField(), QStringLiteral("0"));
        QTest::keyClick(mDialog.lowWordsPerMinuteField(), Qt::Key_Tab);
        EXPECT_EQ(mDialog.lowWordsPerMinuteField()->text(), QStringLiteral("1"));
        type(mDialog.highWordsPerMinuteField(), QStringLiteral("25000"));
        mDialog.requiredPercentField()->setFocus(); // leaving the field by a click elsewhere
        EXPECT_EQ(mDialog.highWordsPerMinuteField()->text(), QStringLiteral("20000"));
        // Below the minimum: the click on the next line leaves the field, and 10 is what gets
        // stored.
        type(mDialog.requiredPercentField(), QStringLiteral("5"));
        QTest::mouseClick(mDialog.partialNameSPButton(), Qt::LeftButton);
        EXPECT_TRUE(mDialog.partialNameSPField()->isEnabled());
        type(mDialog.partialNameSPField(), QStringLiteral("Level 1"));
        // One click leaves the speed field disabled and the flag stored as 0, yet the 20000 typed
        // before is still stored.
        QTest::mouseClick(mDialog.excludeHighSpeedsButton(), Qt::LeftButton);
        EXPECT_FALSE(mDialog.highWordsPerMinuteField()->isEnabled());
        QTest::mouseClick(mDialog.okButton(), Qt::LeftButton);
    });
    EXPECT_FALSE(mDialog.canceled());
    const FilterRec filter = lumtest::storedViewFilter();
    // The stored option counts from 1 while rowButton() counts from 0, so row 1 is stored as 2.
    EXPECT_EQ(filter.viewOption, 2);
    EXPECT_EQ(filter.alwaysMatchBRS, 0);
    EXPECT_EQ(filter.bUsePartialNameSP, 1);
    EXPECT_EQ(lumtest::textOf(filter.partialNameSP), "Level 1");
    const BrsRec rule = lumtest::storedViewRule();
    EXPECT_EQ(rule.lowSpeed, 1u);
    EXPECT_EQ(rule.highSpeed, 20000u);
    EXPECT_EQ(rule.requiredPercent, 10u);
    EXPECT_EQ(rule.bExcludeHighSpeed, 0u);

    // The next run opens on what was stored.
    run([&] {
        EXPECT_TRUE(mDialog.rowButton(1)->isChecked());
        EXPECT_TRUE(mDialog.rowButton(1)->isEnabled());
        EXPECT_TRUE(mDialog.partialNameSPButton()->isChecked());
        EXPECT_EQ(mDialog.partialNameSPField()->text(), QStringLiteral("Level 1"));
        // Escape counts as Cancel: canceled() was false after the first run and must now be true.
        QTest::keyClick(&mDialog, Qt::Key_Escape);
    });
    EXPECT_TRUE(mDialog.canceled());
}

TEST_F(ViewFilterOptionsPanelTest, APartialNameThatCannotBeStoredIsRefusedAndTheDialogStays)
{
    const std::string before = filterFile();
    bool stillOpen = false;
    run([&] {
        QTest::mouseClick(mDialog.alwaysMatchBRSButton(), Qt::LeftButton);
        mDialog.rowButton(2)->click();
        EXPECT_FALSE(mDialog.partialNameFSField()->isEnabled());
        QTest::mouseClick(mDialog.partialNameFSButton(), Qt::LeftButton);
        // The last character is one character in three UTF-8 bytes, and Mac Roman has no code for
        // it.
        type(mDialog.partialNameFSField(), QString::fromUtf8("Story \xE2\x98\x85"));
        QTest::mouseClick(mDialog.okButton(), Qt::LeftButton);
        // Noted here because the dialog is hidden again by the time run() returns.
        stillOpen = mDialog.isVisible();
        EXPECT_TRUE(mDialog.partialNameFSField()->hasFocus());
        // The whole name is selected, so the user can type a new one straight over it.
        EXPECT_EQ(mDialog.partialNameFSField()->selectedText(), QString::fromUtf8("Story \xE2\x98\x85"));
        type(mDialog.partialNameFSField(), QStringLiteral("Story"));
        QTest::mouseClick(mDialog.okButton(), Qt::LeftButton);
    });
    EXPECT_TRUE(stillOpen);
    const auto& alerts = mData.seams().alerts().shown();
    // Exactly one alert: the second OK, with the plain name, must pass silently.
    ASSERT_EQ(alerts.size(), 1u);
    // The message names only the character that was refused, not the whole partial name.
    EXPECT_EQ(alerts[0].text,
        formatWithStrings(LumAlert::errorText(ErrorKeys::kPartialNameFSCharacterErr), {"\xE2\x98\x85"}));
    EXPECT_NE(filterFile(), before);
    EXPECT_EQ(lumtest::storedViewFilter().partialNameFS.text().bytes(), "Story");
    EXPECT_EQ(lumtest::storedViewFilter().viewOption, 3);
}
