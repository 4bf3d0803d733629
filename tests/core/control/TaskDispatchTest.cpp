/*
 * Checks that task codes reach their handlers, that the game chooser's answer is run as a menu
 * code, and how many menu entries each edition loses. A code is looked up together with its kind,
 * and it has to be known before a handler can be registered for it.
 */
#include "core/control/TaskDispatch.h"

#include "core/control/MenuPruning.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(TaskDispatch, KnownCodesRunTheirHandlersAndOthersNothing)
{
    TaskDispatch dispatch;
    int ran = 0;
    EXPECT_TRUE(dispatch.registerHandler(TaskDispatch::Kind::Menu, 100, [&] { ran = 100; }));
    EXPECT_TRUE(dispatch.registerHandler(TaskDispatch::Kind::Admin, 1484, [&] { ran = 1484; }));
    // Codes unknown to their kind are refused at registration. Had either handler been kept and
    // run, ran would show -1.
    EXPECT_FALSE(dispatch.registerHandler(TaskDispatch::Kind::Menu, 116, [&] { ran = -1; }));
    EXPECT_FALSE(dispatch.registerHandler(TaskDispatch::Kind::Admin, 1100, [&] { ran = -1; }));

    EXPECT_TRUE(dispatch.dispatch(TaskDispatch::Kind::Menu, 100));
    EXPECT_EQ(ran, 100);
    EXPECT_TRUE(dispatch.dispatch(TaskDispatch::Kind::Admin, 1484));
    EXPECT_EQ(ran, 1484);
    // Cleared so that the last check proves that none of the three refused calls ran a handler.
    ran = 0;
    EXPECT_FALSE(dispatch.dispatch(TaskDispatch::Kind::Menu, 101)); // known, nothing registered
    EXPECT_FALSE(dispatch.dispatch(TaskDispatch::Kind::Admin, 100)); // a menu code is no admin code
    EXPECT_FALSE(dispatch.dispatch(TaskDispatch::Kind::Menu, 9999));
    EXPECT_EQ(ran, 0);
}

TEST(TaskDispatch, KnownAdminCodes)
{
    for (int code : {1019, 1034, 1351, 1353, 1420, 1484})
        EXPECT_TRUE(TaskDispatch::isKnownAdminTask(code)) << code;
    // Each of these lies right beside an accepted code, such as 1018 by 1019 and 1035 by 1034, so
    // a limit that is off by one shows.
    for (int code : {1018, 1035, 1350, 1354, 1419, 1485})
        EXPECT_FALSE(TaskDispatch::isKnownAdminTask(code)) << code;
}

TEST(TaskDispatch, GameChooserStartsTheChosenGame)
{
    TaskDispatch dispatch;
    int started = 0;
    // The code is captured by value, because each handler runs after the loop variable is gone.
    for (int code = 111; code <= 115; ++code)
        dispatch.registerHandler(TaskDispatch::Kind::Menu, code, [&started, code] { started = code; });
    EXPECT_FALSE(dispatch.chooseGame()); // no chooser yet
    int choice = 113;
    // The chooser reads choice by reference, so setting it to 0 below changes its answer without a
    // new chooser.
    dispatch.setGameChooser([&] { return choice; });
    EXPECT_TRUE(dispatch.chooseGame());
    EXPECT_EQ(started, 113);
    choice = 0; // cancelled
    started = 0;
    EXPECT_FALSE(dispatch.chooseGame());
    EXPECT_EQ(started, 0);
}

TEST(MenuPruning, SpeechPlaceholdersAlwaysGo)
{
    for (int edition = 1; edition <= 4; ++edition) {
        auto removals = menuRemovalsForEdition(edition);
        auto has = [&](int tag) {
            return std::any_of(removals.begin(), removals.end(),
                [&](const MenuRemoval& r) { return r.tag == tag && r.path == std::vector<int> {300}; });
        };
        EXPECT_TRUE(has(310) && has(311)) << edition;
    }
    // Edition 4 loses just the two speech entries, and edition 3 also the import command. For
    // edition 1 the sum comes to 40.
    EXPECT_EQ(menuRemovalsForEdition(4).size(), 2u);
    EXPECT_EQ(menuRemovalsForEdition(3).size(), 3u);
    EXPECT_EQ(menuRemovalsForEdition(1).size(), 2u + 2 + 15 + 7 + 7 + 1 + 6);
}
