#pragma once

#include "reading/images/PictureLoader.h"

/// Loads the pictures of image lists with Qt's image readers (PNG, JPEG, GIF, BMP and the
/// others Qt was built with). A file larger than kMaxPictureBytes, or one that is not a
/// regular file, is not read.
class QtPictureLoader final : public PictureLoader {
public:
    std::shared_ptr<const Picture> load(const std::string& path) override;

    static constexpr long long kMaxPictureBytes = 64ll << 20;
};
