#include "support/ResultsTestSupport.h"

#include "core/settings/FilterOptions.h"
#include "core/settings/GlobalOptions.h"
#include "core/users/LumAdmin.h"
#include "platform/FileSystem.h"

#include <gtest/gtest.h>

namespace lumtest {

void logOnWithUsers(const TempDataFolder& data, std::initializer_list<const char*> users)
{
    EXPECT_TRUE(LumAdmin::instance().createUsersDirectory());
    for (const char* user : users)
        platform::fs::createFolders(data.dataFolder() + "Users/" + user);
    GlobalOptions::instance().loadOptionsPlist();
    if (users.size() > 0)
        LumAdmin::instance().setCurrentUserName(*users.begin());
    FilterOptions::instance().userChanged();
}

FilterRec storedViewFilter()
{
    FilterRec rec;
    FilterOptions::instance().getViewFilterValues(rec);
    return rec;
}

BrsRec storedViewRule()
{
    BrsRec rec;
    FilterOptions::instance().getViewSelfPacedValues(rec);
    return rec;
}

void viewAllResults()
{
    FilterRec all = storedViewFilter();
    all.viewOption = 1;
    all.alwaysMatchBRS = 0;
    FilterOptions::instance().saveViewFilterValues(all);
}

std::string filterFileOf(const TempDataFolder& data, const std::string& user)
{
    return readAll(data.dataFolder() + "Users/" + user + "/filter");
}

} // namespace lumtest
