/*
 * Checks which quiz results a filtered list lets through. The first two tests pass fixed records
 * straight to the static filter functions with a rule and a filter of their own, so no logged-on
 * user is involved. The fixture tests log on Admin and build lists for another user, Ann: the
 * score file is hers, while the view or export filter is that of the user logged on. Results are
 * compared as story and speed strings in list order, so a missing, extra or reordered result
 * fails.
 */
#include "core/users/FilteredScoresList.h"

#include "core/MacRomanFields.h"
#include "core/UsersTestFixture.h"
#include "core/settings/FilterOptions.h"
#include "core/users/LumAdmin.h"
#include "core/users/ScoresList.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using lumtest::fixture;
using lumtest::readAll;

namespace {

// Every record gets the same time, so just the order of the vector tells which take came first. A
// percent of -1 marks a cancelled quiz, and selfPaced false a forced-speed one.
ScoreRec score(const char* story, std::int32_t speed, std::int32_t percent, bool selfPaced, const char* set = "S")
{
    ScoreRec rec;
    rec.speedValue = speed;
    rec.percentComp = percent;
    rec.seconds = 1000;
    ScoreRec::setField(rec.name, story);
    ScoreRec::setField(rec.setName, set);
    rec.normalMode = selfPaced ? 1 : 0;
    return rec;
}

// The stories of the listed results, in order, each with its speed.
std::vector<std::string> listed(const std::vector<ScoreRec>& list)
{
    std::vector<std::string> out;
    for (const auto& rec : list)
        out.push_back(lumtest::textOf(rec.name) + ":" + std::to_string(rec.speedValue));
    return out;
}

// The expected lists rest on these defaults, which leave out repeats, a speed of 1600 and a
// comprehension of 50 percent.
BrsRec siteDefaults()
{
    BrsRec r;
    GlobalOptions::getBRSDefaults(r);
    return r;
}

// A null part leaves its partial-name switch alone, while an empty string turns the switch on with
// empty text. The table needs both, as the empty name is a case of its own.
FilterRec filterWith(std::int32_t viewOption, std::int32_t excludeRepeatsFS = 0, const char* partSP = nullptr,
    const char* partFS = nullptr)
{
    FilterRec f;
    f.viewOption = viewOption;
    f.excludeRepeatedCanceledFS = excludeRepeatsFS;
    if (partSP) {
        f.bUsePartialNameSP = 1;
        lumtest::putText(f.partialNameSP, partSP);
    }
    if (partFS) {
        f.bUsePartialNameFS = 1;
        lumtest::putText(f.partialNameFS, partFS);
    }
    return f;
}

// File order, oldest first.
const std::vector<ScoreRec> kScores = {
    score("Level 03 Owls", 300, 80, true), score("Level 03 Owls", 340, 90, true), // self-paced repeat
    score("Level 04 Bees", 500, 85, false), // forced first take
    score("Level 04 Bees", 420, 90, true), // self-paced take after it
    score("Level 03 Moss", 250, -1, true), // cancelled self-paced
    score("Level 05 Fern", 600, -1, false), // cancelled forced
    score("Level 05 Fern", 610, 70, false), // forced repeat
    score("Level 03 Kelp", 1600, 95, true), // too fast
    score("Level 03 Reed", 260, 50, true), // too little comprehension
};

} // namespace

TEST(FilteredScoresListRules, ListsWhatEachFilterAsksFor)
{
    using V = std::vector<std::string>;
    // Only the repeat switch goes off. The speed and comprehension limits stay, so Kelp at 1600
    // and Reed at 50 percent are still left out while the cancelled Moss is listed.
    BrsRec noRepeats = siteDefaults();
    noRepeats.bExcludeRepeatCancelled = 0;
    BrsRec noLimits {};

    struct Case {
        const char* what;
        std::int32_t type;
        BrsRec rule;
        FilterRec filter;
        V expected;
    };
    // Under the site rule the nine records come down to Owls:300. The take at 340 repeats it,
    // Bees:420 follows a forced take of its story, Moss is cancelled, Kelp is too fast and Reed
    // has too little comprehension. Hiding comes before dropping: in the forced-speed graph with
    // first takes only, the cancelled Fern:600 hides Fern:610 and is then left out itself, which
    // leaves Bees:500.
    const Case cases[] = {
        {"all tests, view", 1, siteDefaults(), filterWith(1),
            {"Level 03 Owls:300", "Level 03 Owls:340", "Level 04 Bees:500", "Level 04 Bees:420", "Level 03 Moss:250",
                "Level 05 Fern:600", "Level 05 Fern:610", "Level 03 Kelp:1600", "Level 03 Reed:260"}},
        {"all tests, graph: no cancelled quizzes", 4, siteDefaults(), filterWith(1),
            {"Level 03 Owls:300", "Level 03 Owls:340", "Level 04 Bees:500", "Level 04 Bees:420", "Level 05 Fern:610",
                "Level 03 Kelp:1600", "Level 03 Reed:260"}},
        {"self-paced under the site rule: first takes, a forced first take hides its retake", 1, siteDefaults(),
            filterWith(2), {"Level 03 Owls:300"}},
        {"self-paced, repeats allowed: cancelled quizzes stay", 1, noRepeats, filterWith(2),
            {"Level 03 Owls:300", "Level 03 Owls:340", "Level 04 Bees:420", "Level 03 Moss:250"}},
        // Graphs leave cancelled quizzes out under every view option, where the views keep them.
        {"self-paced, repeats allowed, graph: no cancelled quizzes", 4, noRepeats, filterWith(2),
            {"Level 03 Owls:300", "Level 03 Owls:340", "Level 04 Bees:420"}},
        {"self-paced, no limits, graph: no cancelled quizzes", 4, noLimits, filterWith(2),
            {"Level 03 Owls:300", "Level 03 Owls:340", "Level 04 Bees:420", "Level 03 Kelp:1600", "Level 03 Reed:260"}},
        {"forced-speed, graph: no cancelled quizzes", 4, siteDefaults(), filterWith(3),
            {"Level 04 Bees:500", "Level 05 Fern:610"}},
        {"forced-speed, first takes, graph: a cancelled first take still hides its retake", 4, siteDefaults(),
            filterWith(3, 1), {"Level 04 Bees:500"}},
        {"self-paced, no limits at all", 2, noLimits, filterWith(2),
            {"Level 03 Owls:300", "Level 03 Owls:340", "Level 04 Bees:420", "Level 03 Moss:250", "Level 03 Kelp:1600",
                "Level 03 Reed:260"}},
        {"self-paced, partial name", 1, noLimits, filterWith(2, 0, "Owls"), {"Level 03 Owls:300", "Level 03 Owls:340"}},
        {"self-paced, the partial name is case-sensitive", 1, noLimits, filterWith(2, 0, "owls"), {}},
        {"self-paced, an empty partial name matches every story", 1, noLimits, filterWith(2, 0, ""),
            {"Level 03 Owls:300", "Level 03 Owls:340", "Level 04 Bees:420", "Level 03 Moss:250", "Level 03 Kelp:1600",
                "Level 03 Reed:260"}},
        {"forced-speed: cancelled ones stay", 1, siteDefaults(), filterWith(3),
            {"Level 04 Bees:500", "Level 05 Fern:600", "Level 05 Fern:610"}},
        {"forced-speed, first takes only: a cancelled first take stays", 1, siteDefaults(), filterWith(3, 1),
            {"Level 04 Bees:500", "Level 05 Fern:600"}},
        {"forced-speed, partial name", 2, siteDefaults(), filterWith(3, 0, nullptr, "Fern"),
            {"Level 05 Fern:600", "Level 05 Fern:610"}},
        {"an unknown view option lists nothing", 1, siteDefaults(), filterWith(7), {}},
        {"an unknown filter type lists everything", 9, siteDefaults(), filterWith(7),
            {"Level 03 Owls:300", "Level 03 Owls:340", "Level 04 Bees:500", "Level 04 Bees:420", "Level 03 Moss:250",
                "Level 05 Fern:600", "Level 05 Fern:610", "Level 03 Kelp:1600", "Level 03 Reed:260"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(listed(FilteredScoresList::applyFilter(kScores, c.type, c.rule, c.filter)), c.expected) << c.what;
}

TEST(FilteredScoresListRules, RepeatsAreTheSameStoryOfTheSameSet)
{
    // Story and set together make a repeat. The second record shares just the story with the first
    // and stays; the third shares both and goes.
    const std::vector<ScoreRec> scores
        = {score("A", 300, 80, true, "One"), score("A", 310, 80, true, "Two"), score("A", 320, 80, true, "One")};
    EXPECT_EQ(listed(FilteredScoresList::createSelfPacedResults(scores, siteDefaults(), filterWith(2))),
        (std::vector<std::string> {"A:300", "A:310"}));
}

namespace {

class FilteredScoresListTest : public lumtest::UsersTest {
protected:
    void SetUp() override
    {
        UsersTest::SetUp();
        ASSERT_TRUE(LumAdmin::instance().setTheUser("Admin"));
        // Comes after the logon, since the filter options follow the user logged on.
        FilterOptions::instance().userChanged();
        makeUser("Ann");
    }
};

} // namespace

TEST_F(FilteredScoresListTest, AUserWithoutScoresHasAnEmptyListOfEveryType)
{
    for (std::int32_t type : {1, 2, 4, 0}) {
        const FilteredScoresList list(type, "Ann");
        EXPECT_EQ(list.count(), 0) << type;
        EXPECT_EQ(list.getCurrentUserBRS(), 0);
        EXPECT_EQ(list.getScoreAtIndex(0), nullptr);
        EXPECT_FALSE(list.isValidStory("Alpha", "Set One"));
    }
    // Building the lists must only read: a user without results gets no empty score file from it.
    EXPECT_FALSE(platform::fs::exists(userFile("Ann", "Testres3m.db")));
}

TEST_F(FilteredScoresListTest, TakesTheLoggedOnUsersViewOrExportFilter)
{
    mData.root().write("Lumivarro/Users/Ann/Testres3m.db", readAll(fixture("core/users/brs-scores.plist")));
    // The view filter lists self-paced results by the site rule (the defaults); the export
    // filter lists forced-speed ones.
    FilterRec exportFilter;
    // Reads the whole record first, so that saving it back changes nothing but the view option.
    FilterOptions::instance().getExportFilterValues(exportFilter);
    exportFilter.viewOption = 3;
    FilterOptions::instance().saveExportFilterValues(exportFilter);

    // Type 1 applies the view filter and type 2, further down, the export filter. The name in
    // lower case still reaches Ann's folder.
    const FilteredScoresList view(1, "ann");
    EXPECT_EQ(view.getCurrentUserBRS(), 1500);
    EXPECT_EQ(listed(view.list()), (std::vector<std::string> {"Alpha:300", "Eta:420", "Theta:1500", "Iota:20"}));
    // Index 3 is the last of four results; index 4, equal to the count, gives null.
    ASSERT_NE(view.getScoreAtIndex(3), nullptr);
    EXPECT_EQ(view.getScoreAtIndex(3)->setName.text().bytes(), "Set Two");
    EXPECT_EQ(view.getScoreAtIndex(4), nullptr);
    EXPECT_TRUE(view.isValidStory("Eta", "Set Two"));
    // Eta is listed under Set Two, so the right story with the wrong set is refused.
    EXPECT_FALSE(view.isValidStory("Eta", "Set One"));

    const FilteredScoresList exported(2, "Ann");
    EXPECT_EQ(listed(exported.list()), std::vector<std::string> {"Zeta:900"});
    // The speed does not come from the filtered results: this list holds just Zeta at 900, yet the
    // answer stays 1500.
    EXPECT_EQ(exported.getCurrentUserBRS(), 1500);
}
