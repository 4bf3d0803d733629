#pragma once

#include "app/LumControl.h"
#include "course/ui/home/StartupPanel.h"
#include "course/ui/home/StartupView.h"
#include "course/ui/home/TipOfTheDayPanel.h"
#include "course/ui/home/WizardPanel.h"
#include "support/GuiSteps.h"

#include <QPushButton>

namespace lumtest {

/// Takes a new user's start past the greeting screens to the reading window: Reading Mode on
/// the start-up screen, Enter on the home window and OK on the tip of the day, each once it
/// comes up.
inline void passHomeScreens(LumControl& control)
{
    StartupPanel* startup = control.startupPanel();
    whenShown(startup, [startup] { startup->startupView()->modeButton(3)->click(); });
    WizardPanel* home = control.wizardPanel();
    whenShown(home, [home] { home->enterButton()->click(); });
    TipOfTheDayPanel* tip = control.tipOfTheDayPanel();
    whenShown(tip, [tip] { tip->okButton()->click(); });
}

} // namespace lumtest
