/*
 * Turns the start-up screen's check box, mode buttons and mouse position into stored preferences
 * and picture names. The hover state sits in two integers at file level, so a newly opened view
 * continues from the pictures last shown.
 */
#include "course/home/StartupPresenter.h"

#include "core/settings/CurrentPrefs.h"
#include "core/settings/PrefKeys.h"
#include "course/home/HomeTabGate.h"

namespace {

int gShownNumber = 0; // outlives each run of the screen
int gCurrentRect = 0;

} // namespace

bool StartupPresenter::showAtStartup()
{
    return !CurrentPrefs::instance().boolValue(PrefKeys::kShowStartupScreen);
}

void StartupPresenter::setShowAtStartup(bool show)
{
    CurrentPrefs::instance().setBOOLValue(!show, PrefKeys::kShowStartupScreen);
    CurrentPrefs::instance().savePrefsFile();
}

const char* StartupPresenter::tabForButton(int button)
{
    // Button 1 and every number outside 2 to 4 give Course Mode, so chooseButton stores a usable
    // label for any input.
    switch (button) {
    case 2:
        return HomeTabGate::kMenuMode;
    case 3:
        return HomeTabGate::kReadingMode;
    case 4:
        return HomeTabGate::kAdmin;
    default:
        return HomeTabGate::kCourseMode;
    }
}

void StartupPresenter::chooseButton(int button)
{
    CurrentPrefs::instance().setStringValue(tabForButton(button), PrefKeys::kTabLabel);
    CurrentPrefs::instance().savePrefsFile();
}

StartupPresenter::PictureChange StartupPresenter::mouseOver(int hovered)
{
    PictureChange change;
    if (hovered == gCurrentRect)
        return change;
    gCurrentRect = hovered;
    if (gCurrentRect == gShownNumber)
        return change;
    change.changed = true;
    change.description = gCurrentRect;
    change.lit = gCurrentRect;
    // Moving from button 2 to 3 lights 3 and dims 2; moving from 3 to no button gives 0 for both.
    change.dimmed = gCurrentRect == 0 ? 0 : gShownNumber;
    // Updated last, because dimmed needs the previous number.
    gShownNumber = gCurrentRect;
    return change;
}

int StartupPresenter::shownNumber()
{
    return gShownNumber;
}

std::string StartupPresenter::descriptionPicture(int number)
{
    return "center" + std::to_string(number) + ".jpg";
}

std::string StartupPresenter::buttonPicture(int button, bool on)
{
    return "button" + std::to_string(button) + (on ? "-on.jpg" : "-off.jpg");
}
