#pragma once

#include "core/settings/CurrentPrefs.h"
#include "core/settings/GlobalOptions.h"
#include "core/users/LumAdmin.h"
#include "platform/files/FileSystem.h"
#include "support/RecordingAlertPresenter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lumtest {

/// A temporary data folder with the source string tables and a recording alert presenter;
/// files are put under its "Courses" folder, and a user can be logged on.
class CourseDataTest : public ::testing::Test {
protected:
    void SetUp() override { mData.seams().useSourceStringTables(); }

    /// Writes a file under "Courses" (its folders made) and answers its path.
    std::string put(const std::string& relative, const std::string& bytes) const
    {
        return mData.root().write("Lumivarro/Courses/" + relative, bytes);
    }
    /// Makes a folder under "Courses" and answers its path.
    std::string folder(const std::string& relative) const
    {
        return mData.root().mkdir("Lumivarro/Courses/" + relative);
    }
    std::string coursesPath() const { return mData.dataFolder() + "Courses/"; }
    /// The texts of the alerts shown so far, in order.
    std::vector<std::string> alertTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& alert : mAlerts.shown())
            texts.push_back(alert.text);
        return texts;
    }

    /// Makes the user's folder and logs the user on; answers the folder, ending in "/".
    std::string logOn(const std::string& name) const
    {
        const std::string userFolder = mData.dataFolder() + "Users/" + name + "/";
        platform::fs::createFolders(userFolder);
        LumAdmin::instance().setCurrentUserName(name);
        return userFolder;
    }

    TempDataFolder mData;
    platform::RecordingAlertPresenter& mAlerts = mData.seams().alerts();
};

/// CourseDataTest with the user "Ann" logged on, her preferences and the site options loaded.
class CourseUserTest : public CourseDataTest {
protected:
    void SetUp() override
    {
        CourseDataTest::SetUp();
        logOn("Ann");
        ASSERT_TRUE(CurrentPrefs::instance().loadPrefsFileForUser("Ann"));
        GlobalOptions::instance().loadOptionsPlist();
    }
    void TearDown() override { LumAdmin::instance().logoff(); }
};

} // namespace lumtest
