/*
 * Passes the two bar switches of the ReadingBars interface straight on to the reading window,
 * keeping no state itself.
 */
#include "app/LumWindowBars.h"

#include "reading/ui/frame/LumWindow.h"

LumWindowBars::LumWindowBars(LumWindow& window)
    : mWindow(window)
{
}

void LumWindowBars::setSliderViewHidden(bool hidden)
{
    mWindow.setSliderViewHidden(hidden);
}

void LumWindowBars::setControlViewHidden(bool hidden)
{
    mWindow.setControlViewHidden(hidden);
}
