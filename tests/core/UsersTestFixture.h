#pragma once

// Shared set-up of the tests of users, passwords, classes and scores: a fresh data folder
// with its "Users" folder, a recorder for alerts, the fastest password hashes, the site's
// default base-reading-speed rule and a fake clock for score time stamps that the test sets.
// The data folder's seams put every one of them back however the test ends.

#include "core/records/BrsRec.h"
#include "core/settings/GlobalOptions.h"
#include "core/users/LumAdmin.h"
#include "platform/files/FileSystem.h"
#include "support/RecordingAlertPresenter.h"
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
        mData.seams().useSourceStringTables();
        mClock.setAbsoluteTime(700000000.0);
        ASSERT_TRUE(LumAdmin::instance().createUsersDirectory());
        BrsRec rule;
        GlobalOptions::getBRSDefaults(rule);
        GlobalOptions::instance().saveBRSValues(rule);
        mAlerts.clear();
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
    platform::RecordingAlertPresenter& mAlerts = mData.seams().alerts();
    /// The installed clock; score time stamps are its absolute time.
    platform::FakeClock& mClock = mData.seams().clock();
};

} // namespace lumtest
