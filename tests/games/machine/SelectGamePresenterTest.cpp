// The game chooser's rows and what a choice answers.
#include "games/machine/SelectGamePresenter.h"

#include <gtest/gtest.h>

namespace {

// The list order is not the game order: row 3 is Search/Scan with code 114 and game 5, while row 4
// is Flash Card with code 115 and game 4. Taking 110 from a code therefore does not give the game.
TEST(SelectGamePresenter, EachRowStartsItsGameByItsTaskCode)
{
    struct Row {
        int row;
        const char* title;
        int code;
        std::int32_t game;
    };
    const Row rows[] = {
        {0, "Play Eye-Span Game", 111, 1},
        {1, "Play Eye-Span Comprehension Game", 112, 2},
        {2, "Play Tachistoscope Flash & Recall Game", 113, 3},
        {3, "Play Search/Scan Game", 114, 5},
        {4, "Play Flash Card Game", 115, 4},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(SelectGamePresenter::rowTitle(r.row), r.title);
        EXPECT_EQ(SelectGamePresenter::taskCodeOfRow(r.row), r.code);
        EXPECT_EQ(SelectGamePresenter::gameOfTaskCode(r.code), r.game);
        EXPECT_EQ(SelectGamePresenter::taskCodeOfGame(r.game), r.code);
    }
    // Numbers just outside the table map to 0 in each direction instead of failing.
    EXPECT_EQ(SelectGamePresenter::taskCodeOfRow(5), 0);
    EXPECT_EQ(SelectGamePresenter::taskCodeOfRow(-1), 0);
    EXPECT_EQ(SelectGamePresenter::gameOfTaskCode(110), 0);
    EXPECT_EQ(SelectGamePresenter::taskCodeOfGame(0), 0);
}

TEST(SelectGamePresenter, DoneOrNoRowStartsNothing)
{
    SelectGamePresenter chooser;
    chooser.initialize();
    EXPECT_EQ(chooser.selectedRow(), 0);
    // Starting at -1 shows that game() writes 0 even when it returns false.
    std::int32_t code = -1;
    EXPECT_FALSE(chooser.game(code)) << "nothing chosen yet";
    EXPECT_EQ(code, 0);

    chooser.selectRow(3);
    chooser.selectGameButton();
    EXPECT_TRUE(chooser.game(code));
    EXPECT_EQ(code, 114);

    // The row changes after the button was pressed, so the code is worked out from the row at the
    // time of asking.
    chooser.selectRow(-1);
    EXPECT_TRUE(chooser.game(code));
    EXPECT_EQ(code, 0) << "chosen with no row: a code that starts nothing";

    chooser.doneButton();
    EXPECT_FALSE(chooser.game(code));
    EXPECT_EQ(code, 0);

    chooser.selectGameButton();
    chooser.initialize();
    EXPECT_FALSE(chooser.game(code)) << "every showing starts unchosen";
}

} // namespace
