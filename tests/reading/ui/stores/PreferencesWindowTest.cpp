// The preferences window and its key sheet, driven through their widgets offscreen.
#include "core/messages/NotificationNames.h"
#include "core/settings/CurrentPrefs.h"
#include "core/settings/PrefKeys.h"
#include "core/settings/StoreReporter.h"
#include "platform/events/NotificationCenter.h"
#include "reading/stores/KeyMapping.h"
#include "reading/ui/stores/ChangeKeyMapPanel.h"
#include "reading/ui/stores/PreferenceWinController.h"
#include "support/TempDir.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Drives the preferences window and its key sheet by clicking their widgets, then compares the
// table with the key map or the shared preferences behind it. The fixture owns a temporary data
// folder, a counting reporter and a map loaded for the user Ada; each test builds its own window
// on that map. The sheet holds up the click that opens it, so the steps on it are queued before
// the click and run from a timer while it is open. CurrentPrefs and the notification center are
// shared instances, so an observer added by a test has to be removed again.
struct CountingReporter final : StoreReporter {
    void report(const std::string&, const std::vector<std::string>&) override { ++reports; }
    int reports = 0;
};

class PreferencesWindowTest : public ::testing::Test {
protected:
    // The folder callback reads mData when the map asks for a user's path, so mData is declared
    // ahead of the map and outlives it. For "Ada" it gives the data folder plus "Users/Ada/", the
    // folder made below.
    PreferencesWindowTest()
        : mMap([this](const std::string& user) { return mData.dataFolder() + "Users/" + user + "/"; }, mReporter)
    {
        mData.seams().useSourceStringTables();
        // Ada's folder is made before either load looks for it. The map and the shared preferences
        // are loaded for the same user, because the window shows both.
        mData.root().mkdir("Lumivarro/Users/Ada");
        EXPECT_TRUE(mMap.loadPrefsFileForUser("Ada"));
        CurrentPrefs::instance().loadPrefsFileForUser("Ada");
    }
    // Column 1 holds the stroke as text, column 0 the function's name. The row has to be filled,
    // as item() gives null for an empty cell.
    std::string keyShown(const PreferenceWinController& w, int row) const
    {
        return w.functionKeyTable()->item(row, 1)->text().toStdString();
    }
    // Runs the sheet on a row; steps act on it while it runs.
    void editRow(PreferenceWinController& window, int row, const std::function<void(ChangeKeyMapPanel&)>& steps)
    {
        // Edit is disabled without a selection, so the row is chosen before the click.
        window.functionKeyTable()->selectRow(row);
        // The click returns once the sheet has closed, which keeps this local alive while the
        // timer writes to it. It also proves that the steps ran: had no sheet opened, the click
        // would come back with ran still false.
        bool ran = false;
        QTimer::singleShot(0, window.changeKeyMapPanel(), [&] {
            ran = true;
            steps(*window.changeKeyMapPanel());
            // Closes a sheet that the steps left open; otherwise its event loop would go on and
            // the click would not return.
            if (window.changeKeyMapPanel()->isVisible())
                window.changeKeyMapPanel()->reject();
        });
        QTest::mouseClick(window.editButton(), Qt::LeftButton);
        EXPECT_TRUE(ran);
    }

    lumtest::TempDataFolder mData;
    CountingReporter mReporter;
    KeyMapping mMap;
};

TEST_F(PreferencesWindowTest, ListsEveryFunctionWithItsKeyStroke)
{
    PreferenceWinController window(mMap);
    window.show();
    ASSERT_EQ(window.functionKeyTable()->rowCount(), 18);
    EXPECT_EQ(window.functionKeyTable()->item(1, 0)->text().toStdString(), "Hide/Show Button Controls Toggle");
    EXPECT_EQ(keyShown(window, 1), "Shift Control D");
    EXPECT_EQ(keyShown(window, 6), "SpaceBar");
    EXPECT_EQ(window.tabView()->currentIndex(), 0);
    EXPECT_FALSE(window.editButton()->isEnabled()) << "no function selected";
    window.grab().save(QStringLiteral("/tmp/keymap-preferences.png"));
}

TEST_F(PreferencesWindowTest, TheSheetGivesAFunctionANewKey)
{
    PreferenceWinController window(mMap);
    window.show();
    editRow(window, 14, [](ChangeKeyMapPanel& sheet) {
        EXPECT_EQ(sheet.functionName()->text().toStdString(), "Burst Repeat");
        EXPECT_EQ(sheet.keysView()->currentRow(), 27); // "Comma"
        EXPECT_FALSE(sheet.errorMessage()->isVisible());
        // "Burst Repeat" is on Comma without Shift, so this click turns Shift on.
        QTest::mouseClick(sheet.shiftButton(), Qt::LeftButton);
        sheet.keysView()->setCurrentRow(33); // "F5"
        sheet.grab().save(QStringLiteral("/tmp/keymap-change-key.png"));
        QTest::mouseClick(sheet.okButton(), Qt::LeftButton);
        EXPECT_FALSE(sheet.isVisible());
    });
    EXPECT_EQ(keyShown(window, 14), "Shift F5");
    // 96 is the code of F5 and the first flag is Shift, as the text "Shift F5" shows. Reading the
    // map proves that OK changed more than the table.
    EXPECT_EQ(mMap.strokeAtIndex(14), (KeyStroke {96, true, false}));
}

TEST_F(PreferencesWindowTest, ATakenStrokeShowsTheErrorAndTheSheetStays)
{
    PreferenceWinController window(mMap);
    window.show();
    editRow(window, 7, [](ChangeKeyMapPanel& sheet) {
        // Row 7 starts on Shift Comma, so this click takes Shift off and leaves the stroke that
        // row 14 holds.
        QTest::mouseClick(sheet.shiftButton(), Qt::LeftButton); // Comma alone is "Burst Repeat"'s
        QTest::mouseClick(sheet.okButton(), Qt::LeftButton);
        EXPECT_TRUE(sheet.isVisible());
        EXPECT_TRUE(sheet.errorMessage()->isVisible());
        EXPECT_FALSE(sheet.errorMessage()->text().isEmpty());
        sheet.grab().save(QStringLiteral("/tmp/keymap-change-key-duplicate.png"));
        QTest::mouseClick(sheet.controlButton(), Qt::LeftButton);
        EXPECT_FALSE(sheet.errorMessage()->isVisible()) << "a change hides the error";
        // clearSelection() leaves the current row where it is, so OK has to follow the selection
        // and not currentRow().
        sheet.keysView()->clearSelection();
        EXPECT_FALSE(sheet.okButton()->isEnabled()) << "no key selected";
        // Row 2 is the C key. Control is still on from the click above, so the stroke becomes
        // "Control C", which is free.
        sheet.keysView()->setCurrentRow(2);
        EXPECT_TRUE(sheet.okButton()->isEnabled());
        QTest::mouseClick(sheet.okButton(), Qt::LeftButton);
    });
    EXPECT_EQ(keyShown(window, 7), "Control C");
}

TEST_F(PreferencesWindowTest, ResetAllShowsAndStoresTheDefaultsAtOnce)
{
    // Set before the window is built, so that the table first reads F5 in place of the default
    // Control D.
    ASSERT_TRUE(mMap.setKey(96, false, false, 0));
    PreferenceWinController window(mMap);
    EXPECT_EQ(keyShown(window, 0), "F5");
    QTest::mouseClick(window.resetButton(), Qt::LeftButton);
    EXPECT_EQ(keyShown(window, 0), "Control D");
    EXPECT_EQ(mMap.strokeAtIndex(0), KeyMapping::defaultStrokeByIndex(0));
    EXPECT_EQ(mReporter.reports, 0);
}

TEST_F(PreferencesWindowTest, TheSwitchesSetThePreferencesAndTellTheToolTips)
{
    PreferenceWinController window(mMap);
    std::vector<bool> told;
    auto& center = platform::NotificationCenter::instance();
    // The observer is registered under the address of told, which the removal below uses again.
    // The callback holds told by reference in a shared center, so it has to go before told does.
    center.addObserver(&told, NotificationNames::kTurnOnToolTipsNotification,
        [&](const platform::Notification& n) { told.push_back(n.object.boolValue()); });
    // The starting state is read and not assumed, since the checks below expect its opposite.
    const bool tips = window.showTooltipsButton()->isChecked();
    EXPECT_EQ(tips, CurrentPrefs::instance().boolValue(PrefKeys::kTooltips));
    window.showTooltipsButton()->click();
    EXPECT_EQ(CurrentPrefs::instance().boolValue(PrefKeys::kTooltips), !tips);
    // Exactly one notice came, and it carries the new value.
    EXPECT_EQ(told, std::vector<bool> {!tips});
    const bool sound = window.wizardSoundButton()->isChecked();
    window.wizardSoundButton()->click();
    EXPECT_EQ(CurrentPrefs::instance().boolValue(PrefKeys::kMenuSound), !sound);
    center.removeObserver(&told);
    window.tabView()->setCurrentIndex(1);
    window.show();
    window.grab().save(QStringLiteral("/tmp/keymap-preferences-general.png"));
}

} // namespace
