#pragma once

#include "reading/menus/ReadingBars.h"

class LumWindow;

/// The reading window's bars as the Options menu's bar items switch them: the window keeps
/// the choice in the user's options and shows or hides the bar.
class LumWindowBars final : public ReadingBars {
public:
    explicit LumWindowBars(LumWindow& window);

    void setSliderViewHidden(bool hidden) override;
    void setControlViewHidden(bool hidden) override;

private:
    LumWindow& mWindow;
};
