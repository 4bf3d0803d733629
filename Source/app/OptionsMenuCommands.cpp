/*
 * Connects the Options menu to its dialogs and to the two models behind its paired show/hide and
 * on/off items. A dialog command runs its panel modally and returns when it closes. A paired item
 * calls its model first, and the check marks are then copied back from the model, so the marks are
 * never the source of the state. The bar marks are also refreshed when the menu opens and when an
 * options update is announced. The menu bar must be built before the constructor runs.
 */
#include "app/OptionsMenuCommands.h"

#include "app/LumWindowBars.h"
#include "app/MenuLayout.h"
#include "core/messages/NotificationNames.h"
#include "platform/events/NotificationCenter.h"
#include "reading/menus/OptionsMenu.h"
#include "reading/menus/SpeechSwitch.h"
#include "reading/settings/CurrentOptionsStore.h"
#include "reading/speech/CurrentSpeechPreferences.h"
#include "reading/ui/frame/LumWindow.h"
#include "reading/ui/options/BurstOptionsPanel.h"
#include "reading/ui/options/FineTunePanel.h"
#include "reading/ui/options/SetDisplayModePanel.h"
#include "reading/ui/options/SetFontAndColorsPanel.h"
#include "reading/ui/options/SpeedOptionsPanel.h"
#include "reading/ui/speech/TextToSpeechSpeedPanel.h"
#include "reading/ui/speech/TextToSpeechVoicePanel.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

// The tag of the Options menu, used as the one-step path for the lookups here.
constexpr int kOptionsMenu = 300;

// The panel is initialized before each run, because it is kept between runs and would otherwise
// still show its earlier state. exec blocks until the user closes it. The template needs only
// these three methods, so the panels need no common base for it.
template<class Panel> void runPanel(Panel* panel)
{
    panel->initialize();
    panel->exec();
    panel->hide();
}

} // namespace

// OptionsMenu is built from *mBars, so mBars has to be initialized first; the order of declaration
// in the class decides that, not the order of this list. Both models work on the shared option
// store and notification center. The panels are made once, here, and reused by the commands.
OptionsMenuCommands::OptionsMenuCommands(LumWindow* window, QMenuBar* menu, QObject* parent)
    : QObject(parent)
    , mBars(std::make_unique<LumWindowBars>(*window))
    , mMenu(std::make_unique<OptionsMenu>(
          *mBars, CurrentOptionsStore::instance(), platform::NotificationCenter::instance()))
    , mSpeechSwitch(std::make_unique<SpeechSwitch>(CurrentSpeechPreferences::instance(),
          CurrentOptionsStore::instance(), platform::NotificationCenter::instance()))
    , mSpeedOptionsPanel(new SpeedOptionsPanel(window))
    , mSetDisplayModePanel(new SetDisplayModePanel(window))
    , mBurstOptionsPanel(new BurstOptionsPanel(window))
    , mFineTunePanel(new FineTunePanel(window))
    , mSetFontAndColorsPanel(new SetFontAndColorsPanel(window))
    , mTextToSpeechSpeedPanel(new TextToSpeechSpeedPanel(window))
    , mTextToSpeechVoicePanel(new TextToSpeechVoicePanel(window))
{
    // Connects a plain command, and passes over an item that isn't in the menu.
    auto on = [&](int tag, void (OptionsMenuCommands::*command)()) {
        if (QAction* a = MenuLayout::findItem(menu, {kOptionsMenu}, tag))
            connect(a, &QAction::triggered, this, command);
    };
    on(301, &OptionsMenuCommands::setSpeedOptions);
    on(302, &OptionsMenuCommands::setDisplayOptions);
    on(303, &OptionsMenuCommands::setBurstOptions);
    on(304, &OptionsMenuCommands::setFineTuneOptions);
    on(305, &OptionsMenuCommands::setFontAndColors);
    on(314, &OptionsMenuCommands::setSpeechSpeedOptions);
    on(315, &OptionsMenuCommands::setTextToSpeechVoice);

    mShowSliderMenu = pairItem(menu, 306);
    mHideSliderMenu = pairItem(menu, 307);
    mShowControlMenu = pairItem(menu, 308);
    mHideControlMenu = pairItem(menu, 309);
    mTextToSpeechOnMenu = pairItem(menu, 312);
    mTextToSpeechOffMenu = pairItem(menu, 313);
    // Each item acts through the model, and the marks are then shown as the model has them:
    // choosing the item that carries its mark changes nothing.
    const auto bar = [this](QAction* item, void (OptionsMenu::*command)()) {
        // The command is a member pointer captured by value, so one lambda serves all four bar
        // items. The marks are refreshed after the call, since before it the model would still
        // report the old state.
        connect(item, &QAction::triggered, this, [this, command] {
            (mMenu.get()->*command)();
            showBarMarks();
        });
    };
    bar(mShowSliderMenu, &OptionsMenu::showTopControls);
    bar(mHideSliderMenu, &OptionsMenu::hideTopControls);
    bar(mShowControlMenu, &OptionsMenu::showBottomControls);
    bar(mHideControlMenu, &OptionsMenu::hideBottomControls);
    connect(mTextToSpeechOnMenu, &QAction::triggered, this, [this] {
        // The switch acts before the marks are read, for the same reason as with the bars.
        mSpeechSwitch->turnOnTextToSpeech();
        showSpeechSwitch();
    });
    connect(mTextToSpeechOffMenu, &QAction::triggered, this, [this] {
        mSpeechSwitch->turnOffTextToSpeech();
        showSpeechSwitch();
    });

    // The window's arrows and keys switch the bars too: the marks are shown afresh as the
    // menu opens.
    if (QAction* options = MenuLayout::findItem(menu, kOptionsMenu); options && options->menu())
        connect(options->menu(), &QMenu::aboutToShow, this, &OptionsMenuCommands::showBarMarks);
    // A whole record applied (a preset, a custom option, a user's own at logon) may switch
    // the bars: their marks follow it.
    platform::NotificationCenter::instance().addObserver(
        this, NotificationNames::kOptionsUpdateNotification, [this](const platform::Notification&) { showBarMarks(); });
}

// The observer's lambda holds this object, and the notification center outlives it. Without the
// removal, the next options update would call into a destroyed object.
OptionsMenuCommands::~OptionsMenuCommands()
{
    platform::NotificationCenter::instance().removeObserver(this);
}

QAction* OptionsMenuCommands::pairItem(QMenuBar* menu, int tag)
{
    QAction* item = MenuLayout::findItem(menu, {kOptionsMenu}, tag);
    // Qt toggles a checkable item's mark as it is chosen; the marks are shown again from the
    // model right after each command.
    item->setCheckable(true);
    return item;
}

// Brings the model up to date with the stored preference and copies both marks from it. The two
// items are not in an exclusive group, so each mark is set separately.
void OptionsMenuCommands::showSpeechSwitch()
{
    mSpeechSwitch->showPreference();
    mTextToSpeechOnMenu->setChecked(mSpeechSwitch->onChecked());
    mTextToSpeechOffMenu->setChecked(mSpeechSwitch->offChecked());
}

// Differs from showSpeechSwitch in having the model apply the preference instead of only showing
// it. The marks are read afterwards and so reflect the result.
void OptionsMenuCommands::applySpeechSwitch()
{
    mSpeechSwitch->applyPreference();
    mTextToSpeechOnMenu->setChecked(mSpeechSwitch->onChecked());
    mTextToSpeechOffMenu->setChecked(mSpeechSwitch->offChecked());
}

// The model has to work out its states first, as the four values read below come from that call.
// Setting a mark emits toggled but not triggered, so no command is set off and this can't loop.
void OptionsMenuCommands::showBarMarks()
{
    mMenu->showMenuStates();
    mShowSliderMenu->setChecked(mMenu->showSliderChecked());
    mHideSliderMenu->setChecked(mMenu->hideSliderChecked());
    mShowControlMenu->setChecked(mMenu->showControlChecked());
    mHideControlMenu->setChecked(mMenu->hideControlChecked());
}

void OptionsMenuCommands::setSpeedOptions()
{
    runPanel(mSpeedOptionsPanel);
}

void OptionsMenuCommands::setDisplayOptions()
{
    runPanel(mSetDisplayModePanel);
    // The model is told of the outcome even after a cancel, and gets the flag to tell the two
    // cases apart. The other dialogs here report nothing back.
    mMenu->displayOptionsDone(mSetDisplayModePanel->canceled());
}

void OptionsMenuCommands::setBurstOptions()
{
    runPanel(mBurstOptionsPanel);
}

void OptionsMenuCommands::setFineTuneOptions()
{
    runPanel(mFineTunePanel);
}

void OptionsMenuCommands::setFontAndColors()
{
    runPanel(mSetFontAndColorsPanel);
}

void OptionsMenuCommands::setSpeechSpeedOptions()
{
    runPanel(mTextToSpeechSpeedPanel);
}

void OptionsMenuCommands::setTextToSpeechVoice()
{
    runPanel(mTextToSpeechVoicePanel);
}
