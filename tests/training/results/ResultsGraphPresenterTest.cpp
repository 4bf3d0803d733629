// The results graph window's rules: the titles of both modes (and of edition 1), the list
// mode stepping through users with wrap-around at both ends, and the filter rebuilding the
// shown user's results.

#include "training/results/ResultsGraphPresenter.h"

#include "core/users/ScoresList.h"
#include "support/ResultsTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

const std::string kTitle = "Test Result Graphs (completed tests only)";

TEST(ResultsGraphStepping, WrapsRoundAtBothEnds)
{
    struct Case {
        std::int32_t index;
        std::int32_t count;
        std::int32_t previous;
        std::int32_t next;
    };
    const Case cases[] = {
        {0, 3, 2, 1}, {1, 3, 0, 2}, {2, 3, 1, 0}, {0, 1, 0, 0}, {-4, 3, 2, 0}, // before the list: the last going back
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResultsGraphPresenter::previousIndex(c.index, c.count), c.previous) << c.index << "/" << c.count;
        EXPECT_EQ(ResultsGraphPresenter::nextIndex(c.index, c.count), c.next) << c.index << "/" << c.count;
    }
}

class ResultsGraphPresenterTest : public ::testing::Test {
protected:
    void SetUp() override { lumtest::logOnWithUsers(mData, {"Ann", "Bob", "Cy", "Dee", "LumUser"}); }
    static ScoreRec score(std::int32_t speed, std::int32_t percent, const char* story)
    {
        return lumtest::selfPacedScore(speed, percent, story, "Fruit", 100);
    }
    // Each user's lists are counted, so a test sees when a user's results are built again.
    ResultsGraphPresenter::ListSource source()
    {
        return [this](const std::string& user) {
            ++mBuilt[user];
            return std::make_shared<const FilteredScoresList>(FilteredScoresList::kGraphFilter, user);
        };
    }
    lumtest::TempDataFolder mData;
    std::map<std::string, int> mBuilt;
};

TEST_F(ResultsGraphPresenterTest, OneUserNamesTheUserExceptInTheSingleUserEdition)
{
    ResultsGraphPresenter graphs(3, source());
    graphs.initializeUser("Ann");
    EXPECT_EQ(graphs.title(), kTitle + " for: Ann");
    EXPECT_FALSE(graphs.listMode());
    EXPECT_EQ(mBuilt["Ann"], 1);

    ResultsGraphPresenter single(1, source());
    single.initializeUser("LumUser");
    EXPECT_EQ(single.title(), kTitle);
    single.filterChanged();
    EXPECT_EQ(mBuilt["LumUser"], 2);
}

TEST_F(ResultsGraphPresenterTest, ListModeStepsThroughTheUsersAndWrapsRound)
{
    ResultsGraphPresenter graphs(1, source()); // every edition names the user in list mode
    graphs.initializeWithList({"Ann", "Bob", "Cy"});
    EXPECT_TRUE(graphs.listMode());
    EXPECT_EQ(graphs.currentIndex(), 0);
    EXPECT_EQ(graphs.title(), kTitle + " for: Ann");

    graphs.previousUser();
    EXPECT_EQ(graphs.currentIndex(), 2);
    EXPECT_EQ(graphs.title(), kTitle + " for: Cy");
    graphs.nextUser();
    EXPECT_EQ(graphs.title(), kTitle + " for: Ann");
    graphs.nextUser();
    graphs.nextUser();
    EXPECT_EQ(graphs.title(), kTitle + " for: Cy");
    graphs.nextUser();
    EXPECT_EQ(graphs.currentIndex(), 0);

    graphs.nextUser();
    const int built = mBuilt["Bob"];
    graphs.filterChanged();
    EXPECT_EQ(mBuilt["Bob"], built + 1);
    EXPECT_EQ(graphs.title(), kTitle + " for: Bob");

    // Back to one user: the list is gone.
    graphs.initializeUser("Dee");
    EXPECT_FALSE(graphs.listMode());
    graphs.nextUser();
    EXPECT_EQ(graphs.title(), kTitle);
}

TEST_F(ResultsGraphPresenterTest, TheScaleIsTheHighestSpeedOfTheCompletedResults)
{
    lumtest::viewAllResults();
    ScoresList bob("Bob");
    ASSERT_TRUE(bob.addScore(score(240, 80, "Apple")));
    ASSERT_TRUE(bob.addScore(score(900, -1, "Pear"))); // cancelled: not on the graphs
    ASSERT_TRUE(bob.addScore(score(515, 60, "Fig")));

    ResultsGraphPresenter graphs(3);
    graphs.initializeWithList({"Ann", "Bob"});
    ASSERT_NE(graphs.list(), nullptr);
    EXPECT_EQ(graphs.list()->count(), 0);
    EXPECT_EQ(graphs.highSpeed(), 0);
    graphs.nextUser();
    ASSERT_EQ(graphs.list()->count(), 2);
    EXPECT_EQ(graphs.highSpeed(), 515);
    EXPECT_EQ(graphs.scale().mid, "257");
    EXPECT_EQ(graphs.scale().max, "515");
    const auto shown = graphs.list(); // the views keep the list they were given
    graphs.filterChanged();
    EXPECT_NE(graphs.list(), shown);
    EXPECT_EQ(shown->count(), 2);
}

TEST_F(ResultsGraphPresenterTest, AnEmptyListShowsNobody)
{
    ResultsGraphPresenter graphs(3, source());
    graphs.initializeWithList({});
    EXPECT_EQ(graphs.list(), nullptr);
    EXPECT_EQ(graphs.highSpeed(), 0);
    graphs.previousUser();
    graphs.nextUser();
    EXPECT_EQ(graphs.currentIndex(), 0);
    EXPECT_TRUE(mBuilt.empty());
}

} // namespace
