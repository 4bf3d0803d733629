#pragma once

#include <cstdint>

/// Where the margin frame keeps the user's margin (the text column's width in points): held
/// while a handle is dragged, saved once the drag ends.
class MarginStore {
public:
    virtual ~MarginStore() = default;
    virtual std::int32_t margin() = 0;
    /// The margin the view follows from now on, not yet saved.
    virtual void holdMargin(std::int32_t margin) = 0;
    /// Saves the held options.
    virtual void saveMargin() = 0;
};
