#pragma once

#include "reading/images/Picture.h"

#include <memory>
#include <string>

/// Loads the picture files an image list names; the window toolkit decodes them, tests hand
/// out fixed sizes.
class PictureLoader {
public:
    virtual ~PictureLoader() = default;
    /// The picture at a full path (UTF-8); nothing when it cannot be read as a picture.
    virtual std::shared_ptr<const Picture> load(const std::string& path) = 0;
};
