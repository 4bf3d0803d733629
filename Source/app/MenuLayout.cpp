/*
 * Holds the application's main menu as one static table and turns it into Qt menus. Building walks
 * the table recursively and stores each item's tag as a property on its action. Lookups, removals
 * and the tag listing then work on the live menus through that property and no longer consult the
 * table. Lookups go one level at a time, because tags are unique among siblings but repeat in
 * different submenus. The menu bar has to be built before anything is looked up or removed.
 */
#include "app/MenuLayout.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <functional>

namespace {

// One row of the table. Rows are written as positional initializers, so the order of the fields is
// part of the format: a row that needs only a separator still has to give empty children and an
// empty shortcut before it.
struct Item {
    // Unique only among the items of the same menu. Tag 10, for example, stands under 410, 420 and
    // 430 alike.
    int tag;
    const char* title;
    // A row with children becomes a submenu, and one without becomes a plain command.
    std::vector<Item> children = {};
    // Used for plain commands only; addItems doesn't look at it on a row with children.
    QKeySequence shortcut = {};
    bool separatorBefore = false;
};

// The five games in the order of their numbers, as the children of a game-text command.
std::vector<Item> gameItems()
{
    // These tags repeat under each game-text command, so a game's item is reached only by its
    // path: {600, 670, 671} and then 3 is the tachistoscope game under "Game Text Editor", while
    // {600, 670, 672} and then 3 is the same game under "Remove Game Text".
    return {{1, "Eye-Span..."}, {2, "Eye-Span Comprehension..."}, {3, "Tachistoscope Flash and Recall..."},
        {4, "Flash Card..."}, {5, "Search/Scan..."}};
}

// Tags group by menu: 1xx File, 2xx Edit, 3xx Options, 4xx Presets, 5xx activities,
// 6xx administration, 7xx home window, 8xx help. Editions remove items by these tags.
const std::vector<Item>& menuTree()
{
    // Built once, at the first call, and shared by reference afterwards. The order of the rows is
    // the order on screen, which doesn't always follow the tags: 108 and 109 come after 113, and
    // 517 stands between 504 and 505.
    static const std::vector<Item> tree = {
        {100, "&File",
            {
                {101, "About Lumivarro"},
                {102, "Preferences...", {}, QKeySequence::Preferences},
                {103, "Open...", {}, QKeySequence::Open, true},
                {104, "Open Recent", {{1040, "Clear Menu"}}},
                {105, "Load eBook..."},
                {106, "Load Drill Text..."},
                {107, "Load Comprehension Test Story..."},
                {110, "Load Document at Bookmark...", {}, {}, true},
                {111, "Remove Bookmarks..."},
                {112, "Save As...", {}, QKeySequence::SaveAs, true},
                {113, "Close", {}, QKeySequence::Close},
                {108, "Logon Tutorial", {}, {}, true},
                {109, "Log On as Another User..."},
                {120, "Quit", {}, QKeySequence::Quit, true},
            }},
        {200, "&Edit",
            {
                {201, "Undo", {}, QKeySequence::Undo},
                {202, "Cut", {}, QKeySequence::Cut, true},
                {203, "Copy", {}, QKeySequence::Copy},
                {204, "Paste", {}, QKeySequence::Paste},
                {205, "Select All", {}, QKeySequence::SelectAll},
            }},
        {300, "&Options",
            {
                {301, "Speed..."},
                {302, "Display Mode..."},
                {303, "Bursts..."},
                {304, "Fine Tune..."},
                {305, "Font and Colors..."},
                {306, "Show Slider Bar", {}, {}, true},
                {307, "Hide Slider Bar"},
                {308, "Show Control Bar", {}, {}, true},
                {309, "Hide Control Bar"},
                {310, "Speech Is Not Available", {}, {}, true},
                {311, "About Speech Voices"},
                {312, "Text to Speech On", {}, {}, true},
                {313, "Text to Speech Off"},
                {314, "Speech Speed..."},
                {315, "Speech Voice..."},
            }},
        {400, "&Presets",
            {
                {401, "Original Option Settings"},
                {410, "Productivity Mode",
                    {{10, "Productivity 1"}, {20, "Productivity 2"}, {30, "Productivity 3"}, {40, "Productivity 4"},
                        {50, "Productivity 5"}, {60, "Productivity 6"}, {70, "Productivity 7"},
                        {80, "Productivity 8"}}},
                {420, "Education Mode with Highlighting",
                    {{10, "Highlight 1"}, {20, "Highlight 2"}, {30, "Highlight 3"}, {35, "Highlight 3A"},
                        {40, "Highlight 4"}, {50, "Highlight 5"}, {60, "Highlight 6"}, {70, "Highlight 7"},
                        {80, "Highlight 8"}, {90, "Highlight 9"}, {100, "Highlight 10"}}},
                {430, "Education Mode without Highlighting",
                    {{10, "Level 1"}, {20, "Level 2"}, {30, "Level 3"}, {40, "Level 4"}, {50, "Level 5"},
                        {60, "Level 6"}, {70, "Level 7"}, {80, "Level 8"}, {90, "Level 9"}, {100, "Level 10"},
                        {110, "Level 11"}, {120, "Level 12"}}},
                {440, "Custom Options...", {}, {}, true},
            }},
        {500, "&Training",
            {
                {501, "Self-Paced Comprehension Test..."},
                {502, "Forced-Speed Comprehension Test..."},
                {503, "View Test Results..."},
                {504, "Warm-up Drill...", {}, {}, true},
                {517, "Drills..."},
                {505, "Minimize Subvocalization..."},
                {506, "Eliminate Rereading and Regression..."},
                {507, "Expand the Eye Fixation Zone..."},
                {508, "Reduce Eye Fixation Time..."},
                {509, "Increase Refixation Speed..."},
                {510, "More Eye Pacing Drills..."},
                {511, "Eye-Training Games...", {}, {}, true},
                {512, "Eye-Span"},
                {513, "Eye-Span Comprehension"},
                {514, "Tachistoscope Flash and Recall"},
                {515, "Search/Scan"},
                {516, "Flash Card"},
            }},
        {600, "&Admin",
            {
                {610, "Users",
                    {
                        {611, "Add Users..."},
                        {612, "Assign Users to Classes..."},
                        {613, "Remove Users..."},
                        {614, "Import User List..."},
                        {615, "Remove User Password..."},
                        {616, "User Logons..."},
                        {619, "View User Comprehension Test Results..."},
                        {617, "Clear User Comprehension Test Results..."},
                        {618, "Export User Comprehension Test Results..."},
                    }},
                {620, "Site and Content",
                    {
                        {622, "Base Reading Speed Options..."},
                        {628, "Miscellaneous Options..."},
                        {621, "Comprehension Test Editor...", {}, {}, true},
                        {623, "Remove Comprehension Test..."},
                        {624, "Drill Text Editor..."},
                        {625, "Remove Drill Text..."},
                        {626, "Drill Editor..."},
                        {627, "Clear Test Results...", {}, {}, true},
                        {629, "Export Test Results of All Users..."},
                    }},
                {630, "Comprehension Test Sets",
                    {{631, "Create New Set..."}, {632, "Remove Set..."}, {633, "Duplicate Set..."},
                        {634, "Import Set..."}, {635, "Export Set..."}}},
                {640, "Custom Options Sets",
                    {{641, "Create New Set..."}, {642, "Remove Set..."}, {643, "Duplicate Set..."},
                        {644, "Import Set..."}, {645, "Export Set..."},
                        {646, "Add Custom Option Setting...", {}, {}, true}, {647, "Remove Custom Option Setting..."}}},
                {650, "Drill Text Sets",
                    {{651, "Create New Set..."}, {652, "Remove Set..."}, {653, "Duplicate Set..."},
                        {654, "Import Set..."}, {655, "Export Set..."}}},
                {660, "Drill Sets",
                    {{661, "Create New Set..."}, {662, "Remove Set..."}, {663, "Duplicate Set..."},
                        {664, "Import Set..."}, {665, "Export Set..."}}},
                // Each game-text command asks for its game by a submenu; the children's tags
                // are the game numbers.
                {670, "Game Texts",
                    {{671, "Game Text Editor", gameItems()}, {672, "Remove Game Text", gameItems()},
                        {674, "Import Game Text", gameItems()}, {675, "Export Game Text", gameItems()}}},
                {690, "Administrator Tasks...", {}, {}, true},
            }},
        {700, "&Home",
            {
                {701, "Home Window"},
                {702, "Course Mode"},
                {703, "Start-up Screen"},
                {704, "Goal Speed..."},
                {705, "Tip of the Day", {}, {}, true},
            }},
        {800, "&Help",
            {
                {801, "Lumivarro Help", {}, QKeySequence::HelpContents},
                {802, "Online Support"},
            }},
    };
    return tree;
}

// Appends the rows to the menu in table order and calls itself for rows with children, so the
// depth of the table sets the depth of the menus.
void addItems(QMenu* menu, const std::vector<Item>& items)
{
    for (const auto& item : items) {
        // The separator is an action of its own and gets no tag, which is why the searches below
        // skip separators.
        if (item.separatorBefore)
            menu->addSeparator();
        QAction* action;
        if (!item.children.empty()) {
            QMenu* sub = menu->addMenu(QString::fromUtf8(item.title));
            addItems(sub, item.children);
            // A submenu is represented in its parent by its menu action. The tag goes there, so
            // that a submenu and a plain command are found in the same way.
            action = sub->menuAction();
        } else {
            action = menu->addAction(QString::fromUtf8(item.title));
            // Rows without a shortcut hold an empty key sequence and leave the action as Qt made
            // it.
            if (!item.shortcut.isEmpty())
                action->setShortcut(item.shortcut);
        }
        action->setProperty(MenuLayout::kTagProperty, item.tag);
    }
}

// Searches one level only and returns the first match, or null. It doesn't go down into submenus,
// since a tag such as 10 would be ambiguous there.
QAction* findAmong(const QList<QAction*>& actions, int tag)
{
    for (QAction* a : actions)
        if (!a->isSeparator() && MenuLayout::tagOf(a) == tag)
            return a;
    return nullptr;
}

// Lists a parent before its children and finishes a submenu before going on to the next item. The
// File menu thus starts 100, 101, 102, 103, 104, 1040, 105.
void collectTags(const QList<QAction*>& actions, std::vector<int>& tags)
{
    for (QAction* a : actions) {
        if (a->isSeparator())
            continue;
        // An action that was added without a tag, such as a recent document, is listed as 0.
        tags.push_back(MenuLayout::tagOf(a));
        if (a->menu())
            collectTags(a->menu()->actions(), tags);
    }
}

} // namespace

namespace MenuLayout {

// Appends to whatever the bar already holds, so a second call on the same bar would double the
// menus.
void build(QMenuBar* menuBar)
{
    for (const auto& top : menuTree()) {
        QMenu* menu = menuBar->addMenu(QString::fromUtf8(top.title));
        addItems(menu, top.children);
        // The top menus are tagged here because addItems tags only the rows below them. Without
        // this tag no path could take its first step.
        menu->menuAction()->setProperty(kTagProperty, top.tag);
    }
}

int tagOf(const QAction* action)
{
    // A null action and an action without the property both give 0, a value that no row of the
    // table uses. Callers can therefore pass any action without testing it first.
    QVariant v = action ? action->property(kTagProperty) : QVariant();
    return v.isValid() ? v.toInt() : 0;
}

QAction* findItem(const QMenuBar* menuBar, int tag)
{
    return findAmong(menuBar->actions(), tag);
}

QAction* findItem(const QMenu* menu, int tag)
{
    return findAmong(menu->actions(), tag);
}

// Follows the path from the bar downwards and then looks for the tag in the last menu reached.
// With path {600, 610} and tag 611, it finds the Admin menu, then "Users" in it, then "Add
// Users..." in that.
QAction* findItem(const QMenuBar* menuBar, const std::vector<int>& path, int tag)
{
    // An empty path means the bar itself, so the top menus can be found, and removed, by the same
    // call.
    if (path.empty())
        return findItem(menuBar, tag);
    QAction* step = findItem(menuBar, path.front());
    // The loop stops at the first step that is missing. A step that is a plain command has no menu
    // and also turns the result into null, so a wrong path is never followed into a wrong menu.
    for (size_t i = 1; i < path.size() && step; ++i)
        step = step->menu() ? findItem(step->menu(), path[i]) : nullptr;
    return (step && step->menu()) ? findItem(step->menu(), tag) : nullptr;
}

// The removals are applied in order, and each one is looked up in the menus as the earlier ones
// left them. Once "Users" (610) is gone, a later removal of 611 below it finds nothing and is
// skipped.
void applyRemovals(QMenuBar* menuBar, const std::vector<MenuRemoval>& removals)
{
    for (const auto& removal : removals) {
        QAction* action = findItem(menuBar, removal.path, removal.tag);
        if (!action)
            continue;
        // The action is taken out of its menus at once, because the deletion below waits for the
        // event loop. Until then a lookup or a tag listing would still meet it. A separator in
        // front of the item is a separate action and stays.
        for (QObject* owner : action->associatedObjects())
            if (auto* widget = qobject_cast<QWidget*>(owner))
                widget->removeAction(action);
        // A submenu owns its menu action, so the menu is deleted and takes the action and its
        // contents with it. A plain command has no menu and is deleted directly.
        if (QMenu* sub = action->menu())
            sub->deleteLater();
        else
            action->deleteLater();
    }
}

std::vector<int> allTags(const QMenuBar* menuBar)
{
    // Submenus are included, and since tags repeat between them, the same number can occur more
    // than once in the result.
    std::vector<int> tags;
    collectTags(menuBar->actions(), tags);
    return tags;
}

} // namespace MenuLayout
