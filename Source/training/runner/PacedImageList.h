#pragma once

#include "reading/images/DispImg.h"
#include "training/runner/PacedImages.h"

#include <cstdint>

/// An image list as the paced runner walks it: the list's own pictures, each for its own
/// time. It owns the list, which the test screen's view draws from as the runner moves on.
class PacedImageList final : public PacedImages {
public:
    PacedImageList() = default;

    bool empty() const override;
    std::int32_t currentShowMs() const override;
    bool incrementImage() override;

    /// The list itself: loaded through it, and handed to the view that draws it.
    DispImg& list() { return mList; }
    const DispImg& list() const { return mList; }

private:
    DispImg mList;
};
