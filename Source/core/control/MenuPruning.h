#pragma once

#include <vector>

/// One menu item to remove: the item with `tag` inside the submenu reached by following
/// `path` (tags of the items whose submenus lead there, from the menu bar down). An
/// empty path names an item of the menu bar itself.
struct MenuRemoval {
    std::vector<int> path;
    int tag;
};

/// The items an edition lacks, speech placeholders included (speech is always available).
std::vector<MenuRemoval> menuRemovalsForEdition(int edition);
