#pragma once

#include <cstdint>

/// The pictures of an image run, in order, with the one on show: the runner shows each for
/// its own time and moves on. The list only goes forward.
class PacedImages {
public:
    virtual ~PacedImages() = default;
    /// True when the list holds no picture (its file was missing or named none).
    virtual bool empty() const = 0;
    /// How long the picture on show stays, in milliseconds; only asked of a list that is not
    /// empty.
    virtual std::int32_t currentShowMs() const = 0;
    /// Moves to the next picture and answers true; at the last one stays there and answers
    /// false.
    virtual bool incrementImage() = 0;
};
