#pragma once

#include "core/control/MenuPruning.h"

#include <QString>

#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QObject;

/// The main menu: titles and tags of every item. Commands look items up by tag; the
/// controller connects the ones whose activities exist.
namespace MenuLayout {

/// Property of every QAction holding its tag.
inline constexpr char kTagProperty[] = "lumTag";

/// Fills an empty menu bar with the whole menu tree.
void build(QMenuBar* menuBar);

int tagOf(const QAction* action);
/// The item with the tag among the direct items of the menu bar or menu.
QAction* findItem(const QMenuBar* menuBar, int tag);
QAction* findItem(const QMenu* menu, int tag);
/// The item reached by following submenus through the path, then the tag; nullptr when absent.
QAction* findItem(const QMenuBar* menuBar, const std::vector<int>& path, int tag);
/// Removes the items; missing ones are skipped.
void applyRemovals(QMenuBar* menuBar, const std::vector<MenuRemoval>& removals);
/// Tags of every item in the tree, depth first, for inspection.
std::vector<int> allTags(const QMenuBar* menuBar);

} // namespace MenuLayout
