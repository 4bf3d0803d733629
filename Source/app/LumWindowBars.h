#pragma once

#include "reading/OptionsStore.h"
#include "reading/ReadingBars.h"

/// The reading window's side of the Options menu's bar items. The choice is kept in the
/// user's options (hideProgress, hideControls) without a notification, as every bar change
/// is; the window frame shows or hides its bars from there. Once the frame has its bars,
/// this is where their LumWindow::setSliderViewHidden and setControlViewHidden are called.
class LumWindowBars final : public ReadingBars {
public:
    explicit LumWindowBars(OptionsStore& options);

    void setSliderViewHidden(bool hidden) override;
    void setControlViewHidden(bool hidden) override;

private:
    OptionsStore& mOptions;
};
