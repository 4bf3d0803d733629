#pragma once

#include "reading/images/Picture.h"

namespace lumtest {

/// A picture that is only its size, for loaders that stand in for the real one.
class SizedPicture final : public Picture {
public:
    SizedPicture(float w, float h)
        : mWidth(w)
        , mHeight(h)
    {
    }
    float width() const override { return mWidth; }
    float height() const override { return mHeight; }

private:
    float mWidth;
    float mHeight;
};

} // namespace lumtest
