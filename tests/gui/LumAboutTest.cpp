/*
 * Checks the version line of the about box against the edition and version functions, and runs the
 * license dialog once for each answer. The same panel object serves both answers, so initialize
 * has to clear the earlier one.
 */
#include "core/control/LumVersion.h"
#include "core/files/ObjUtils.h"
#include "core/ui/LicenseAgreementPanel.h"
#include "core/ui/LumAbout.h"
#include "support/TestSeams.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

TEST(LumAbout, ShowsEditionAndVersion)
{
    LumAbout about;
    about.initalize();
    EXPECT_EQ(about.versionLine().toStdString(),
              LumVersion::lumEditionString() + ", Version: " + ObjUtils::version());
}

TEST(LicenseAgreementPanel, AcceptAndDeclineAreRemembered)
{
    lumtest::TestSeams seams;
    seams.useSourceStringTables();
    LicenseAgreementPanel panel;
    struct Case { bool accept; bool expected; int result; };
    const Case cases[] = {{true, true, QDialog::Accepted}, {false, false, QDialog::Rejected}};
    for (const auto& c : cases) {
        panel.initialize();
        // In the second pass this follows an accepted run, so it fails if initialize keeps the old
        // answer.
        EXPECT_FALSE(panel.accepted());
        EXPECT_TRUE(panel.agreementText().contains(QStringLiteral("AGREEMENT")));
        QPushButton* button = c.accept ? panel.acceptButton() : panel.declineButton();
        // Posted before exec, which blocks; the click is delivered by the dialog's own event loop.
        QTimer::singleShot(0, button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
        EXPECT_EQ(panel.exec(), c.result);
        EXPECT_EQ(panel.accepted(), c.expected);
    }
}
