#pragma once

#include "reading/settings/OptionsSource.h"

class BorderViewPresenter;

/// The user's options as the reading view lays its text out inside the margin frame: the
/// margin narrowed to what the frame's width allows, the stored margin left as it is.
class DrawnMarginOptions final : public OptionsSource {
public:
    DrawnMarginOptions(OptionsSource& options, BorderViewPresenter& frame);
    void getOptions(OptRec& rec) override;

private:
    OptionsSource& mOptions;
    BorderViewPresenter& mFrame;
};
