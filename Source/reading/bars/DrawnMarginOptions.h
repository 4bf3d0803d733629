#pragma once

#include "reading/settings/OptionsSource.h"

class BorderViewPresenter;

/// The user's options as the reading view lays its text out inside the margin frame: the
/// margin narrowed to what the frame's width allows, the stored margin left as it is.
class DrawnMarginOptions final : public OptionsSource {
public:
    DrawnMarginOptions(OptionsSource& options, BorderViewPresenter& frame);
    void getOptions(OptRec& rec) override;
    /// Moves with the user's options and with the frame's width and override.
    std::optional<std::uint64_t> changeCount() override;

private:
    struct Basis {
        std::uint64_t options = 0;
        float frameWidth = 0.0f;
        bool manualOverride = false;
        bool operator==(const Basis&) const = default;
    };

    OptionsSource& mOptions;
    BorderViewPresenter& mFrame;
    std::optional<Basis> mBasis;
    std::uint64_t mChanges = 0;
};
