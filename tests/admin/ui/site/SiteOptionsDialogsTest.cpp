// The site options dialogs driven with QTest: the task code opens the edition's dialog for the
// administrator only, the switches and the daily field store what was set, unforcing logons
// locks adding users from the logon dialog, the font comes from the font dialog (Cancel keeps
// the old one), and the single-user dialog keeps the other fields. Each dialog is photographed
// into /tmp/admin3-*.png.

#include "admin/site/MiscellaneousOptionsPresenter.h"
#include "admin/tasks/AdminCheck.h"
#include "admin/ui/site/MiscellaneousOptionsPanel.h"
#include "admin/ui/site/MiscellaneousOptionsVeskPanel.h"
#include "admin/ui/site/SiteFontPanel.h"
#include "admin/ui/site/SiteOptionsCommand.h"

#include "app/LumControl.h"
#include "core/MacRomanFields.h"
#include "core/control/Edition.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/messages/NotificationNames.h"
#include "core/settings/GlobalOptions.h"
#include "core/ui/files/ObjUtilsQt.h"
#include "core/users/LumAdmin.h"
#include "platform/events/NotificationCenter.h"
#include "platform/files/FileSystem.h"
#include "platform/text/MacRoman.h"
#include "support/GuiSteps.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>

using lumtest::whenShown;

namespace {

void click(QAbstractButton* button)
{
    ASSERT_TRUE(button->isVisible() && button->isEnabled()) << button->text().toStdString();
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

MiscRec storedOptions()
{
    MiscRec rec;
    GlobalOptions::instance().getMiscValues(rec);
    return rec;
}

class SiteOptionsDialogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mData.seams().useSourceStringTables();
        for (const char* user : {"Admin", "Ann"})
            platform::fs::createFolders(mData.dataFolder() + "Users/" + user);
        ASSERT_TRUE(LumAdmin::savePassword("root", "Admin"));
        LumAdmin::instance().setCurrentUserName("Admin");
        // The shared options are read once a run: start every test from a known record.
        MiscRec rec;
        GlobalOptions::getMiscDefaults(rec);
        rec.forceUsersToLogon = 1;
        rec.addUserFromLogonScreen = 1;
        rec.dailyRecommendedActivities = 6;
        rec.fontSize = 18;
        GlobalOptions::instance().saveMiscValues(rec);
        lumtest::closeLeftoverDialogsLater(5000);
    }
    const std::vector<platform::AlertRequest>& shown() const { return mData.seams().alerts().shown(); }

    lumtest::TempDataFolder mData;
};

TEST_F(SiteOptionsDialogsTest, TheTaskCodeOpensTheEditionsDialogForTheAdministratorOnly)
{
    LumControl control;
    ASSERT_TRUE(control.awakeFromNib());
    QDialog* panel = Edition::isSingleUser(LUM_EDITION)
        ? static_cast<QDialog*>(control.siteOptionsCommand()->miscellaneousOptionsVeskPanel())
        : control.siteOptionsCommand()->miscellaneousOptionsPanel();
    ASSERT_NE(panel, nullptr);
    bool opened = false;
    whenShown(panel, [&] {
        opened = true;
        panel->reject();
    });
    platform::NotificationCenter::instance().post(
        NotificationNames::kPerformAdminTaskNotification, platform::NotificationObject::integer(1034));
    EXPECT_TRUE(opened);
    EXPECT_TRUE(shown().empty());

    if (Edition::isSingleUser(LUM_EDITION))
        return;
    LumAdmin::instance().setCurrentUserName("Ann");
    platform::NotificationCenter::instance().post(
        NotificationNames::kPerformAdminTaskNotification, platform::NotificationObject::integer(1034));
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, LumAlert::errorText(ErrorKeys::kAdminOnly));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(SiteOptionsDialogsTest, TheFullDialogStoresItsSwitchesTheClampedDailyNumberAndTheFont)
{
    SiteOptionsCommand command(nullptr, 3, [] { return AdminCheck::adminCheckOK(); });
    MiscellaneousOptionsPanel* panel = command.miscellaneousOptionsPanel();
    ASSERT_NE(panel, nullptr);
    bool fontShown = false;
    whenShown(panel, [&] {
        QCheckBox* force = panel->checkBox(&MiscRec::forceUsersToLogon);
        QCheckBox* adding = panel->checkBox(&MiscRec::addUserFromLogonScreen);
        EXPECT_TRUE(force->isChecked());
        EXPECT_TRUE(adding->isChecked() && adding->isEnabled());
        EXPECT_EQ(panel->dailyRecommendedEdit()->text(), QStringLiteral("6"));
        // The stored name is a PostScript name; the box names the family and style it is
        // drawn in.
        const QFont drawn = ObjUtilsQt::chooserFont(platform::macRomanToUtf8(panel->presenter().fontName()), 18);
        EXPECT_EQ(panel->fontText()->text(), SiteFontPanel::storedNameOf(drawn) + QStringLiteral(", 18 pt"));
        EXPECT_FALSE(panel->fontText()->text().contains(QStringLiteral("MT")));
        EXPECT_TRUE(lumtest::savePicture(panel, "admin3-site-options"));

        click(force);
        EXPECT_FALSE(adding->isChecked());
        EXPECT_FALSE(adding->isEnabled());
        click(panel->checkBox(&MiscRec::lockoutMenuMode));
        click(panel->checkBox(&MiscRec::hideBackToQuizButton));

        QLineEdit* daily = panel->dailyRecommendedEdit();
        // Tab moves the focus only in the active window, which a busy machine makes late.
        ASSERT_TRUE(QTest::qWaitForWindowActive(panel));
        daily->setFocus();
        daily->selectAll();
        QTest::keyClicks(daily, QStringLiteral("35"));
        QTest::keyClick(daily, Qt::Key_Tab);
        EXPECT_EQ(daily->text(), QStringLiteral("20"));
        daily->setFocus();
        daily->selectAll();
        QTest::keyClicks(daily, QStringLiteral("0"));

        // The font dialog: Cancel keeps the font, a choice is kept with its size.
        QTimer::singleShot(0, panel, [&] {
            QFontDialog* fonts = panel->fontPanel();
            ASSERT_NE(fonts, nullptr);
            fontShown = fonts->isVisible();
            fonts->reject();
        });
        click(panel->setFontButton());
        EXPECT_TRUE(fontShown);
        EXPECT_EQ(panel->presenter().fontSize(), 18);
        QTimer::singleShot(0, panel, [&] {
            QFontDialog* fonts = panel->fontPanel();
            QFont font(QStringLiteral("DejaVu Sans"));
            font.setPointSize(16);
            fonts->setCurrentFont(font);
            EXPECT_TRUE(lumtest::savePicture(fonts, "admin3-site-font"));
            fonts->accept();
        });
        click(panel->setFontButton());
        EXPECT_TRUE(panel->fontText()->text().contains(QStringLiteral("16 pt")));
        click(panel->okButton());
    });
    command.miscellaneousOptions();

    const MiscRec saved = storedOptions();
    EXPECT_EQ(saved.forceUsersToLogon, 0u);
    EXPECT_EQ(saved.addUserFromLogonScreen, 0u);
    EXPECT_EQ(saved.lockoutMenuMode, 1u);
    EXPECT_EQ(saved.hideBackToQuizButton, 1u);
    EXPECT_EQ(saved.dailyRecommendedActivities, 1u);
    EXPECT_EQ(saved.fontSize, 16);
    EXPECT_EQ(lumtest::textOf(saved.fontName).rfind("DejaVu Sans", 0), 0u) << lumtest::textOf(saved.fontName);
    EXPECT_TRUE(shown().empty());
}

// A family that several foundries make, which the toolkit lists as "Family [foundry]": its
// family name alone, as fontconfig knows it, with the listed name that carries the foundry.
// The test font's fallback Helvetica is drawn in such a family where Nimbus Sans is installed.
struct FoundryFamily {
    QString family;
    QString listed;
};

std::optional<FoundryFamily> familyWithFoundry()
{
    std::optional<FoundryFamily> found;
    for (const QString& listed : QFontDatabase::families()) {
        const qsizetype foundry = listed.lastIndexOf(QLatin1String(" ["));
        if (foundry <= 0 || !listed.endsWith(u']'))
            continue;
        const QString family = listed.left(foundry);
        // Drawn by the family name alone in its regular face, and with a bold face to choose.
        const QFontInfo drawn(ObjUtilsQt::fontWithName(family.toStdString(), 18));
        if (drawn.family() != listed || drawn.styleName() != QLatin1String("Regular")
            || !QFontDatabase::styles(listed).contains(QLatin1String("Bold")))
            continue;
        if (!found || family == QLatin1String("Nimbus Sans"))
            found = FoundryFamily {family, listed};
    }
    return found;
}

TEST_F(SiteOptionsDialogsTest, AFontOfSeveralFoundriesIsNamedAndStoredWithoutTheFoundry)
{
    const std::optional<FoundryFamily> foundry = familyWithFoundry();
    if (!foundry)
        GTEST_SKIP() << "no installed family is made by several foundries (fonts-urw-base35 has some)";
    MiscRec rec = storedOptions();
    const std::string family = foundry->family.toStdString();
    // Font family names are plain ASCII, the same bytes in Mac Roman.
    lumtest::putText(rec.fontName, family);
    GlobalOptions::instance().saveMiscValues(rec);

    SiteOptionsCommand command(nullptr, 3, [] { return AdminCheck::adminCheckOK(); });
    MiscellaneousOptionsPanel* panel = command.miscellaneousOptionsPanel();
    QString listedInTheChooser;
    whenShown(panel, [&] {
        EXPECT_EQ(panel->fontText()->text().toStdString(), family + ", 18 pt");
        EXPECT_TRUE(lumtest::savePicture(panel, "admin3-site-options-foundry"));
        QTimer::singleShot(0, panel, [&] {
            QFontDialog* fonts = panel->fontPanel();
            fonts->setCurrentFont(QFontDatabase::font(foundry->listed, QStringLiteral("Bold"), 16));
            listedInTheChooser = fonts->currentFont().family();
            fonts->accept();
        });
        click(panel->setFontButton());
        EXPECT_EQ(panel->fontText()->text().toStdString(), family + " Bold, 16 pt");
        click(panel->okButton());
    });
    command.miscellaneousOptions();
    // The chooser itself names the foundry; the record keeps the name fontconfig finds.
    EXPECT_EQ(listedInTheChooser.toStdString(), foundry->listed.toStdString());
    const MiscRec saved = storedOptions();
    EXPECT_EQ(lumtest::textOf(saved.fontName), family + " Bold");
    const platform::FontFace face = ObjUtilsQt::faceForName(platform::macRomanToUtf8(saved.fontName.text()));
    EXPECT_EQ(face.family, family);
    EXPECT_EQ(face.weight, 700);
    EXPECT_TRUE(shown().empty());
}

TEST_F(SiteOptionsDialogsTest, CancelChangesNothing)
{
    const MiscRec before = storedOptions();
    SiteOptionsCommand command(nullptr, 3, {});
    MiscellaneousOptionsPanel* panel = command.miscellaneousOptionsPanel();
    whenShown(panel, [&] {
        click(panel->checkBox(&MiscRec::lockoutCompStories));
        click(panel->checkBox(&MiscRec::forceUsersToLogon));
        QTest::keyClick(panel, Qt::Key_Escape);
    });
    command.miscellaneousOptions();
    EXPECT_EQ(storedOptions(), before);
}

TEST_F(SiteOptionsDialogsTest, TheSingleUserDialogChangesItsFourSwitchesAndKeepsTheOtherFields)
{
    const MiscRec before = storedOptions();
    SiteOptionsCommand command(nullptr, 1, {});
    ASSERT_EQ(command.miscellaneousOptionsPanel(), nullptr);
    MiscellaneousOptionsVeskPanel* panel = command.miscellaneousOptionsVeskPanel();
    ASSERT_NE(panel, nullptr);
    whenShown(panel, [&] {
        EXPECT_TRUE(lumtest::savePicture(panel, "admin3-site-options-single-user"));
        click(panel->lockoutTestStories());
        click(panel->forceCourseCompletion());
        click(panel->okButton());
    });
    command.miscellaneousOptions();
    MiscRec expected = before;
    expected.lockoutCompStories = before.lockoutCompStories ? 0 : 1;
    expected.forceCourseCompletion = before.forceCourseCompletion ? 0 : 1;
    EXPECT_EQ(storedOptions(), expected);
}

} // namespace
