/*
 * Wires the Presets menu to commands that replace the reading options. The constructor looks items
 * up by tag: two of them run a command of their own, while the items of three submenus share one
 * command per group and hand it their tag. That command turns the tag into an option code, which
 * PresetOptionsMenu applies; the custom item runs a modal chooser working on the same
 * PresetOptionsMenu.
 */
#include "app/PresetMenuCommands.h"

#include "app/MenuLayout.h"
#include "platform/events/NotificationCenter.h"
#include "reading/menus/PresetOptionsMenu.h"
#include "reading/settings/CurrentOptionsStore.h"
#include "reading/speech/CurrentSpeechPreferences.h"
#include "reading/ui/options/SelectCustomOptionsPanel.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

constexpr int kPresetsMenu = 400;

} // namespace

// The panel is handed *mMenu, so mMenu has to stay declared before it: members are built in
// declaration order.
PresetMenuCommands::PresetMenuCommands(QWidget* window, QMenuBar* menu, QObject* parent)
    : QObject(parent)
    , mMenu(std::make_unique<PresetOptionsMenu>(CurrentOptionsStore::instance(), CurrentSpeechPreferences::instance(),
          platform::NotificationCenter::instance()))
    , mSelectCustomOptionsPanel(new SelectCustomOptionsPanel(*mMenu, window))
{
    if (QAction* a = MenuLayout::findItem(menu, {kPresetsMenu}, 401))
        connect(a, &QAction::triggered, this, &PresetMenuCommands::originalOptionSettings);
    if (QAction* a = MenuLayout::findItem(menu, {kPresetsMenu}, 440))
        connect(a, &QAction::triggered, this, &PresetMenuCommands::customOptionSettings);
    // Every item of a submenu runs its group's command with the item's tag.
    const auto submenu = [&](int tag, void (PresetMenuCommands::*command)(int)) {
        QAction* group = MenuLayout::findItem(menu, {kPresetsMenu}, tag);
        // A group that is not in the menu, or has no submenu, is left unconnected.
        if (!group || !group->menu())
            return;
        for (QAction* item : group->menu()->actions()) {
            if (item->isSeparator())
                continue;
            const int itemTag = MenuLayout::tagOf(item);
            // The command and tag are captured by value because the connection outlives this
            // constructor.
            connect(item, &QAction::triggered, this, [this, command, itemTag] { (this->*command)(itemTag); });
        }
    };
    submenu(410, &PresetMenuCommands::productivityModeSettings);
    submenu(420, &PresetMenuCommands::educationHighlightModeSettings);
    submenu(430, &PresetMenuCommands::educationNonHighlightModeSettings);
}

PresetMenuCommands::~PresetMenuCommands() = default;

void PresetMenuCommands::originalOptionSettings()
{
    mMenu->originalOptionSettings();
}

void PresetMenuCommands::productivityModeSettings(int tag)
{
    mMenu->updateWithOption(PresetOptionsMenu::productivityCode(tag));
}

void PresetMenuCommands::educationHighlightModeSettings(int tag)
{
    mMenu->updateWithOption(PresetOptionsMenu::educationHighlightCode(tag));
}

void PresetMenuCommands::educationNonHighlightModeSettings(int tag)
{
    mMenu->updateWithOption(PresetOptionsMenu::educationNonHighlightCode(tag));
}

void PresetMenuCommands::customOptionSettings()
{
    // The panel is reused from run to run, so it is initialized before each one.
    mSelectCustomOptionsPanel->initialize();
    mSelectCustomOptionsPanel->exec();
    mSelectCustomOptionsPanel->hide();
}
