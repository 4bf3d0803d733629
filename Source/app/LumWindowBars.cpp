#include "app/LumWindowBars.h"

LumWindowBars::LumWindowBars(OptionsStore& options)
    : mOptions(options)
{
}

void LumWindowBars::setSliderViewHidden(bool hidden)
{
    OptRec rec {};
    mOptions.getOptions(rec);
    rec.hideProgress = hidden ? 1 : 0;
    mOptions.setOptions(rec);
}

void LumWindowBars::setControlViewHidden(bool hidden)
{
    OptRec rec {};
    mOptions.getOptions(rec);
    rec.hideControls = hidden ? 1 : 0;
    mOptions.setOptions(rec);
}
