/*
 * Checks the answers of the four editions and the menu removals that must agree with them. Every
 * call is given the edition's number, so the tests need no set-up and share only the table of
 * expected answers. That table drives both the rule checks and the menu checks, so a changed rule
 * has to be matched by the menus.
 */
#include "core/control/Edition.h"

#include "core/control/MenuPruning.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct EditionRules {
    int edition;
    bool singleUser;
    bool logon;
    bool limitsUsers;
    bool importsUserLists;
    int builtInTestSets;
};

// Every edition's answers, so that one build checks the rules of all four.
constexpr EditionRules kEditions[] = {
    {1, true, false, false, false, 1},
    {2, false, true, true, false, 6},
    {3, false, true, false, false, 6},
    {4, false, true, false, true, 6},
};

} // namespace

TEST(Edition, EachEditionAnswersItsOwnRules)
{
    for (const auto& e : kEditions) {
        SCOPED_TRACE("edition " + std::to_string(e.edition));
        EXPECT_EQ(Edition::isSingleUser(e.edition), e.singleUser);
        EXPECT_EQ(Edition::hasLogon(e.edition), e.logon);
        EXPECT_EQ(Edition::limitsUsers(e.edition), e.limitsUsers);
        EXPECT_EQ(Edition::importsUserLists(e.edition), e.importsUserLists);
        EXPECT_EQ(Edition::builtInTestSets(e.edition), e.builtInTestSets);
    }
}

// The count passed in is that of the users already there: with 4 a fifth may be added, with 5 no
// more. The case of 6 makes sure that a count already past the limit is refused too.
TEST(Edition, OnlyTheLimitedEditionStopsAddingUsersAtFive)
{
    const struct {
        int edition;
        int existingUsers;
        bool mayAdd;
    } cases[] = {
        {2, 0, true},
        {2, 4, true},
        {2, 5, false},
        {2, 6, false},
        {1, 5, true},
        {3, 5, true},
        {3, 500, true},
        {4, 5, true},
        {4, 500, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Edition::mayAddUser(c.edition, c.existingUsers), c.mayAdd)
            << "edition " << c.edition << " with " << c.existingUsers << " users";
}

TEST(Edition, TheImportCommandIsPrunedWhereTheEditionCannotImport)
{
    for (const auto& e : kEditions) {
        const auto removals = menuRemovalsForEdition(e.edition);
        // Tag and path must both match, so a removal of the same tag under another path does not
        // count.
        const bool importRemoved = std::any_of(removals.begin(), removals.end(), [](const MenuRemoval& r) {
            return r.tag == 614 && r.path == std::vector<int> {600, 610};
        });
        // Comparing both ways also catches a command removed where it is needed: editions 1 to 3
        // must lose it, and edition 4 must keep it.
        EXPECT_EQ(importRemoved, !e.importsUserLists) << "edition " << e.edition;
        const bool logonRemoved = std::any_of(removals.begin(), removals.end(),
            [](const MenuRemoval& r) { return r.tag == 109 && r.path == std::vector<int> {100}; });
        EXPECT_EQ(logonRemoved, !e.logon) << "edition " << e.edition << ": the log-on command";
    }
}
