/*
 * Prepares the shared option and user singletons for tests of results, and builds the score
 * records they list. logOnWithUsers comes first, because the filter helpers work on the filters of
 * whoever is logged on. The stored filter can be checked through the singleton or as raw bytes
 * from the user's folder.
 */
#include "support/ResultsTestSupport.h"

#include "core/settings/FilterOptions.h"
#include "core/settings/GlobalOptions.h"
#include "core/users/LumAdmin.h"
#include "platform/files/FileSystem.h"

#include <gtest/gtest.h>

namespace lumtest {

void logOnWithUsers(const TempDataFolder& data, std::initializer_list<const char*> users)
{
    EXPECT_TRUE(LumAdmin::instance().createUsersDirectory());
    for (const char* user : users)
        platform::fs::createFolders(data.dataFolder() + "Users/" + user);
    GlobalOptions::instance().loadOptionsPlist();
    // An empty list has no first element to read, so the current user name is then left as it was.
    if (users.size() > 0)
        LumAdmin::instance().setCurrentUserName(*users.begin());
    // Follows the change of name, so that the filters loaded are the new user's.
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
    // Starts from the stored values, so the fields not set here are saved back unchanged.
    FilterRec all = storedViewFilter();
    all.viewOption = 1;
    all.alwaysMatchBRS = 0;
    FilterOptions::instance().saveViewFilterValues(all);
}

ScoreRec selfPacedScore(std::int32_t speed, std::int32_t percent, const char* story, const char* set, float seconds)
{
    ScoreRec rec;
    rec.speedValue = speed;
    rec.percentComp = percent;
    rec.seconds = seconds;
    ScoreRec::setField(rec.name, story);
    ScoreRec::setField(rec.setName, set);
    rec.normalMode = 1;
    return rec;
}

ScoreRec forcedScore(std::int32_t speed, std::int32_t percent, const char* story, const char* set,
    const char* optionSet, const char* option, float seconds)
{
    ScoreRec rec = selfPacedScore(speed, percent, story, set, seconds);
    ScoreRec::setField(rec.preSetOptionSet, optionSet);
    ScoreRec::setField(rec.preSetOption, option);
    // Overrides the 1 that selfPacedScore has just set.
    rec.normalMode = 0;
    return rec;
}

std::string filterFileOf(const TempDataFolder& data, const std::string& user)
{
    return readAll(data.dataFolder() + "Users/" + user + "/filter");
}

} // namespace lumtest
