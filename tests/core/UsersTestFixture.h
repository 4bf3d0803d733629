#pragma once

// Shared set-up of the tests of users, passwords, classes and scores: a fresh data folder
// with its "Users" folder, a recorder for alerts, the fastest password hashes, the site's
// default base-reading-speed rule and a clock for score time stamps that the test sets.

#include "core/records/BrsRec.h"
#include "core/settings/GlobalOptions.h"
#include "core/users/LumAdmin.h"
#include "support/RecordingAlertPresenter.h"
#include "platform/FileSystem.h"
#include "platform/PasswordHash.h"
#include "platform/StringTables.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace lumtest {

class UsersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::StringTables::instance().setFolder(LUM_SOURCE_RESOURCES_DIR "/strings");
        platform::setAlertPresenter(&mAlerts);
        platform::setPasswordHashStrengthForTesting(platform::PasswordStrength::Minimum);
        LumAdmin::instance().setCurrentUserName("");
        LumAdmin::setTimeSourceForTesting([this] { return mNow; });
        ASSERT_TRUE(LumAdmin::createUsersDirectory());
        BrsRec rule;
        GlobalOptions::getBRSDefaults(rule);
        GlobalOptions::instance().saveBRSValues(rule);
        mAlerts.clear();
    }

    void TearDown() override
    {
        LumAdmin::instance().setCurrentUserName("");
        LumAdmin::setTimeSourceForTesting({});
        platform::setPasswordHashStrengthForTesting(std::nullopt);
        platform::setAlertPresenter(nullptr);
    }

    std::string usersDir() const { return mData.dataFolder() + "Users/"; }
    std::string userFile(const std::string& user, const std::string& file) const
    {
        return usersDir() + user + "/" + file;
    }
    /// A user folder made directly on disk, as another copy of the program would leave it.
    void makeUser(const std::string& name) const { platform::fs::createFolders(usersDir() + name); }

    /// The names in a folder, sorted.
    static std::vector<std::string> entriesOf(const std::string& folder)
    {
        std::vector<std::string> names;
        if (auto entries = platform::fs::list(folder))
            for (const auto& e : *entries)
                names.push_back(e.name);
        std::sort(names.begin(), names.end());
        return names;
    }

    /// True when no alert shown so far contains the text.
    bool noAlertMentions(const std::string& text) const
    {
        return std::none_of(mAlerts.shown().begin(), mAlerts.shown().end(), [&](const auto& a) {
            return a.text.find(text) != std::string::npos || a.headline.find(text) != std::string::npos;
        });
    }

    TempDataFolder mData;
    platform::RecordingAlertPresenter mAlerts;
    double mNow = 700000000.0;
};

} // namespace lumtest
