/*
 * Looks the last three words up in a fixed table and answers the bonus of the first row that
 * matches.
 */
#include "training/readability/CompoundWords.h"

namespace {

struct Compound {
    std::string_view before; // empty for a compound of two words
    std::string_view previous;
    std::string_view current;
    int bonus;
};

// Spelling must match exactly, so the possessive forms have rows of their own.
constexpr Compound kCompounds[] = {
    {"", "BILLY", "GOAT", 1},
    {"", "BULLETIN", "BOARD", 1},
    {"", "CASH", "REGISTER", 1},
    {"", "CHOP", "SUEY", 1},
    {"", "FIRE", "EXTINGUISHER", 1},
    {"", "LIFE", "PRESERVER", 1},
    {"", "ROLLER", "SKATE", 1},
    {"", "UNITED", "STATES", 1},
    {"", "UPSIDE", "DOWN", 1},
    {"", "WHOOPING", "COUGH", 1},
    {"", "ABRAHAM", "LINCOLN", 2},
    {"", "ABRAHAM", "LINCOLN'S", 2},
    {"", "GEORGE", "WASHINGTON", 2},
    {"", "GEORGE", "WASHINGTON'S", 2},
    {"", "U", "S", 2},
    {"STARS", "&", "STRIPES", 2},
    {"WASHINGTON", "D", "C", 3},
};

} // namespace

int compoundWordBonus(std::string_view current, std::string_view previous, std::string_view before)
{
    for (const Compound& compound : kCompounds) {
        // A row with an empty before matches whatever came earlier, so "U", "S" gives 2 after any
        // word. "D", "C" gives 3 after "WASHINGTON" and 0 after another word.
        if (current == compound.current && previous == compound.previous
            && (compound.before.empty() || before == compound.before))
            return compound.bonus;
    }
    return 0;
}
