#pragma once

#include "reading/images/Picture.h"

#include <cstdint>
#include <memory>
#include <string>

/// A colour of three 16-bit components, 0 to 65535.
struct RGBColor {
    std::uint16_t red = 0;
    std::uint16_t green = 0;
    std::uint16_t blue = 0;

    bool operator==(const RGBColor&) const = default;
};

/// One picture of an image list: the picture (none when its file did not load), its size in
/// whole points, where it goes on the 10 by 10 grid, how long it shows and on what colour.
struct ImageDef {
    std::shared_ptr<const Picture> image;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t reserved1 = 0; // second field of the line, kept
    std::int32_t hPos = 0; // position codes: 1 left (top), 5 centre, 10 right (bottom)
    std::int32_t vPos = 0;
    std::int32_t showMs = 0;
    std::int32_t reserved2 = 0; // sixth field of the line, kept
    RGBColor background;
    /// The full path the picture was loaded from.
    std::string path;
};
