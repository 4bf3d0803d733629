/*
 * Builds the list of menu items to take out for one edition. Two removals are common to every
 * edition, and the rules in Edition decide which others are added.
 */
#include "core/control/MenuPruning.h"

#include "core/control/Edition.h"

std::vector<MenuRemoval> menuRemovalsForEdition(int edition)
{
    // The items shown while speech is missing never apply: speech is always there.
    std::vector<MenuRemoval> removals = {{{300}, 310}, {{300}, 311}};

    if (Edition::isSingleUser(edition)) {
        for (int tag : {109, 108})
            removals.push_back({{100}, tag});
        // Takes three items from each of five submenus: group 630 loses 631, 633 and 635.
        for (int group : {630, 640, 650, 660, 670})
            for (int last : {1, 3, 5})
                removals.push_back({{600, group}, group + last});
        for (int tag : {611, 612, 613, 619, 614, 615, 616})
            removals.push_back({{600, 610}, tag});
        for (int tag : {621, 623, 624, 625, 626, 627, 629})
            removals.push_back({{600, 620}, tag});
        removals.push_back({{600}, 690});
        for (int tag : {701, 702, 703, 704, 706, 708})
            removals.push_back({{700}, tag});
    } else if (!Edition::importsUserLists(edition)) {
        // Editions 2 and 3 lose only this item besides the two common ones; edition 4 keeps it.
        removals.push_back({{600, 610}, 614});
    }
    return removals;
}
