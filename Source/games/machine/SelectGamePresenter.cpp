/*
 * Answers the lookups between row, task code and game from one table, so a new pairing is entered
 * in a single place. The button handlers only set a flag; game() turns the row selected at that
 * moment into a code.
 */
#include "games/machine/SelectGamePresenter.h"

namespace {

struct Row {
    const char* title;
    int code;
    std::int32_t game;
};

// Row order is not game order: row 3 holds code 114 and game 5, row 4 holds 115 and game 4, so a
// game number cannot be had by adding 1 to the row.
constexpr Row kRows[SelectGamePresenter::kRowCount] = {
    {"Play Eye-Span Game", 111, 1},
    {"Play Eye-Span Comprehension Game", 112, 2},
    {"Play Tachistoscope Flash & Recall Game", 113, 3},
    {"Play Search/Scan Game", 114, 5},
    {"Play Flash Card Game", 115, 4},
};

bool isRow(int row)
{
    return row >= 0 && row < SelectGamePresenter::kRowCount;
}

} // namespace

std::string SelectGamePresenter::rowTitle(int row)
{
    return isRow(row) ? kRows[row].title : "";
}

int SelectGamePresenter::taskCodeOfRow(int row)
{
    return isRow(row) ? kRows[row].code : 0;
}

std::int32_t SelectGamePresenter::gameOfTaskCode(int code)
{
    for (const Row& row : kRows)
        if (row.code == code)
            return row.game;
    return 0;
}

int SelectGamePresenter::taskCodeOfGame(std::int32_t game)
{
    for (const Row& row : kRows)
        if (row.game == game)
            return row.code;
    return 0;
}

void SelectGamePresenter::initialize()
{
    mPlayGame = false;
    mSelectedRow = 0;
}

bool SelectGamePresenter::game(std::int32_t& code) const
{
    if (!mPlayGame) {
        code = 0;
        return false;
    }
    code = taskCodeOfRow(mSelectedRow);
    return true;
}
