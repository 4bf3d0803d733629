#pragma once

/// The reading window's two bars as the Options menu switches them: the slider bar at the
/// top and the control bar at the bottom. Hiding or showing one keeps the choice in the
/// user's options (hideProgress, hideControls) and shows or hides the bar.
class ReadingBars {
public:
    virtual ~ReadingBars() = default;
    virtual void setSliderViewHidden(bool hidden) = 0;
    virtual void setControlViewHidden(bool hidden) = 0;
};
