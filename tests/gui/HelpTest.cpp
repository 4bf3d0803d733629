// The Help menu's document: when it is missing the user is told so, and only that.
#include "core/messages/ErrorKeys.h"
#include "core/ui/ObjUtilsQt.h"
#include "platform/StringTables.h"
#include "support/RecordingAlertPresenter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

TEST(Help, AMissingDocumentIsReportedAsMissing)
{
    lumtest::TempDataFolder data;
    platform::StringTables::instance().setFolder(LUM_SOURCE_RESOURCES_DIR "/strings");
    platform::RecordingAlertPresenter alerts;
    platform::setAlertPresenter(&alerts);
    EXPECT_FALSE(ObjUtilsQt::displayHelp());
    platform::setAlertPresenter(nullptr);

    ASSERT_EQ(alerts.shown().size(), 1u);
    const std::string text = alerts.shown()[0].text;
    EXPECT_EQ(text, platform::StringTables::instance().text(ErrorKeys::kTable, ErrorKeys::kHelpNotFound));
    EXPECT_NE(text.find("could not be found"), std::string::npos);
    EXPECT_EQ(text.find("reinstall"), std::string::npos); // no promise of what brings it back
}
