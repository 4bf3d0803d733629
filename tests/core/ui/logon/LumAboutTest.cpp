/*
 * Drives the about window and the licence dialog with real key presses and clicks. The about test
 * puts the logo into a temporary data folder before the window is built, compares the shown lines
 * with LumVersion and ObjUtils, and closes the window with Escape. The licence test sends one
 * panel through accept and then decline, so its second round depends on initialize() clearing the
 * first answer.
 */
#include "core/ui/logon/LumAbout.h"
#include "core/control/LumVersion.h"
#include "core/files/ObjUtils.h"
#include "core/ui/logon/LicenseAgreementPanel.h"
#include "platform/text/StringTables.h"
#include "support/TempDir.h"
#include "support/TestSeams.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

TEST(LumAbout, ShowsNameEditionAndVersionAndClosesWithEscape)
{
    lumtest::TempDataFolder data;
    data.root().write("Lumivarro/Lumivarro.app/Contents/Resources/qzkmx_logo.png",
        lumtest::readAll(LUM_SOURCE_RESOURCES_DIR "/images/qzkmx_logo.png"));
    LumAbout about;
    about.initalize();
    EXPECT_EQ(about.programName().toStdString(), LumVersion::lumVersionString());
    EXPECT_EQ(about.versionLine().toStdString(), LumVersion::lumEditionString() + ", Version: " + ObjUtils::version());
    const auto* logo = about.findChild<QLabel*>(QStringLiteral("mLogoView"));
    ASSERT_NE(logo, nullptr);
    EXPECT_FALSE(logo->pixmap().isNull());

    about.show();
    about.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&about));
    const QImage image = about.grab().toImage();
    EXPECT_TRUE(image.save(QStringLiteral("/tmp/logon-about.png")));
    // Nothing is cut off: every line fits the window.
    for (const auto* label : about.findChildren<QLabel*>()) {
        EXPECT_TRUE(about.rect().contains(label->geometry())) << label->objectName().toStdString();
        // A label narrower than its size hint would show its text cut off, even if its frame lies
        // inside the window.
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->objectName().toStdString();
    }

    QTest::keyClick(&about, Qt::Key_Escape);
    EXPECT_FALSE(about.isVisible());
}

TEST(LicenseAgreementPanel, AcceptAndDeclineAreRemembered)
{
    lumtest::TestSeams seams;
    seams.useSourceStringTables();
    LicenseAgreementPanel panel;
    struct Case {
        bool accept;
        bool expected;
        int result;
    };
    const Case cases[] = {{true, true, QDialog::Accepted}, {false, false, QDialog::Rejected}};
    for (const auto& c : cases) {
        panel.initialize();
        // In the second round this fails if the acceptance of the first is still remembered.
        EXPECT_FALSE(panel.accepted());
        EXPECT_TRUE(panel.agreementText().contains(QStringLiteral("AGREEMENT")));
        QPushButton* button = c.accept ? panel.acceptButton() : panel.declineButton();
        // exec() blocks until the dialog ends, so the click has to be queued beforehand; it is
        // delivered by the dialog's own event loop.
        QTimer::singleShot(0, button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
        EXPECT_EQ(panel.exec(), c.result);
        EXPECT_EQ(panel.accepted(), c.expected);
    }
}
