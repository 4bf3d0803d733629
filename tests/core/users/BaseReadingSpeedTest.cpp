// The base reading speed of one small score file under many rules. The fixture, oldest
// first (stamps in seconds; "forced" is a forced-speed test):
//   Alpha   Set One   300 wpm  80%  t1000
//   Eta     Set Two   420      75   t2000   at the required percent
//   Theta   Set Two  1500     100   t2000   ties with Eta; at the upper bound
//   Alpha   Set One   700      95   t3000   a repeat of Alpha
//   Zeta    Set One   900      90   t4000   forced
//   Zeta    Set One   350      85   t5000   a self-paced repeat of a forced first take
//   Delta   Set One   500      60   t6000   low comprehension
//   Gamma   Set One    10      90   t7000   too slow
//   Beta    Set One  1600      90   t8000   too fast
//   Epsilon Set One   800      -1   t9000   cancelled quiz
//   Iota    Set Two    20     100   t0      no time stamp; at the lower bound

#include "core/users/ScoresList.h"

#include "core/UsersTestFixture.h"
#include "core/users/LumAdmin.h"

#include <gtest/gtest.h>

#include <string>

using lumtest::fixture;
using lumtest::readAll;

namespace {

class BaseReadingSpeedTest : public lumtest::UsersTest {
protected:
    void SetUp() override
    {
        UsersTest::SetUp();
        makeUser("Ann");
        mData.root().write("Lumivarro/Users/Ann/Testres3m.db", readAll(fixture("core/users/brs-scores.plist")));
    }
};

BrsRec rule(std::uint32_t repeat, std::uint32_t low, std::uint32_t high, std::uint32_t percent,
    std::uint32_t lowSpeed = 20, std::uint32_t highSpeed = 1500, std::uint32_t required = 75)
{
    BrsRec r;
    r.bExcludeRepeatCancelled = repeat;
    r.bExcludeLowSpeed = low;
    r.bExcludeHighSpeed = high;
    r.bRequirePercent = percent;
    r.lowSpeed = lowSpeed;
    r.highSpeed = highSpeed;
    r.requiredPercent = required;
    return r;
}

} // namespace

TEST_F(BaseReadingSpeedTest, FollowsEverySwitchOfTheRule)
{
    const ScoresList scores("Ann");
    ASSERT_EQ(scores.count(), 11);
    const std::vector<ScoreRec> records = scores.scores();

    struct Case {
        const char* what;
        BrsRec rule;
        std::int32_t expected;
    };
    const Case cases[] = {
        // Repeats hidden: Alpha's and Zeta's retakes; of the tie, the later record (Theta).
        {"every switch on", rule(1, 1, 1, 1), 1500},
        {"repeats count: Zeta's self-paced retake is newest", rule(0, 1, 1, 1), 350},
        {"no percent required: Delta", rule(1, 1, 1, 0), 500},
        {"slow speeds count: Gamma", rule(1, 0, 1, 1), 10},
        {"fast speeds count: Beta", rule(1, 1, 0, 1), 1600},
        {"every switch off: still no cancelled or forced result", rule(0, 0, 0, 0), 1600},
        {"upper bound below Theta: Eta", rule(1, 1, 1, 1, 20, 1499), 420},
        {"Eta and Theta out: Alpha's first take", rule(1, 1, 1, 1, 20, 1499, 76), 300},
        {"only the stampless Iota counts", rule(1, 1, 1, 1, 20, 20), 0},
        {"switches off ignore their limits", rule(1, 0, 0, 0, 5000, 1, 101), 1600},
        {"nothing counts", rule(1, 1, 1, 1, 5000, 6000), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScoresList::baseReadingSpeed(records, c.rule), c.expected) << c.what;

    EXPECT_EQ(ScoresList::baseReadingSpeed({}, rule(1, 1, 1, 1)), 0);
}

TEST_F(BaseReadingSpeedTest, TheUsersSpeedFollowsTheSiteRule)
{
    EXPECT_EQ(ScoresList("Ann").getCurrentUserBRS(), 1500);
    GlobalOptions::instance().saveBRSValues(rule(0, 1, 1, 1));
    EXPECT_EQ(ScoresList("Ann").getCurrentUserBRS(), 350);
    EXPECT_EQ(LumAdmin::getCurrentBRSFromUser("Ann"), 350);
    EXPECT_EQ(LumAdmin::getCurrentBRSFromUser("Bob"), 0); // no such user, no score file
}

TEST_F(BaseReadingSpeedTest, RulesCompareSpeedsAndPercentsUnsigned)
{
    ScoreRec score;
    score.normalMode = 1;
    score.percentComp = 80;
    score.speedValue = -5; // a damaged record: as unsigned, far above any upper bound
    EXPECT_FALSE(ScoresList::countsUnderRule(score, rule(1, 1, 1, 1)));
    EXPECT_TRUE(ScoresList::countsUnderRule(score, rule(1, 1, 0, 1)));
    score.speedValue = 300;
    score.percentComp = -1; // cancelled: never, whatever the switches
    EXPECT_FALSE(ScoresList::countsUnderRule(score, rule(0, 0, 0, 0)));
    score.percentComp = -2; // huge when unsigned: passes the percent requirement
    EXPECT_TRUE(ScoresList::countsUnderRule(score, rule(1, 1, 1, 1)));
}

TEST(BaseReadingSpeedStamps, TheNewestIsJudgedInWholeSeconds)
{
    const auto take = [](const char* story, std::int32_t speed, float seconds) {
        ScoreRec rec;
        rec.speedValue = speed;
        rec.percentComp = 90;
        rec.seconds = seconds;
        rec.normalMode = 1;
        ScoreRec::setField(rec.name, story);
        ScoreRec::setField(rec.setName, "Set");
        return rec;
    };
    struct Case {
        const char* what;
        std::vector<ScoreRec> scores;
        std::int32_t expected;
    };
    const Case cases[] = {
        {"a later stamp within the same second is newer", {take("A", 300, 100.75f), take("B", 400, 100.25f)}, 400},
        {"below the first second too", {take("A", 300, 0.75f), take("B", 400, 0.25f)}, 400},
        {"an earlier second is older", {take("A", 300, 100.5f), take("B", 400, 99.75f)}, 300},
        {"a later second is newer", {take("A", 300, 100.5f), take("B", 400, 101.0f)}, 400},
        {"equal stamps: the later record", {take("A", 300, 5000.0f), take("B", 400, 5000.0f)}, 400},
        {"a stamp of 0 is never chosen", {take("A", 300, 0.0f)}, 0},
        {"nor a negative one", {take("A", 300, -50.0f), take("B", 400, 0.0f)}, 0},
        {"a later stampless result does not replace one", {take("A", 300, 0.5f), take("B", 400, 0.0f)}, 300},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScoresList::baseReadingSpeed(c.scores, rule(0, 0, 0, 0)), c.expected) << c.what;
}
