#pragma once

#include "platform/text/MacRomanText.h"
#include "reading/images/ImageDef.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// One picture line of an image list, as written: the picture's path relative to the
/// pictures' folder (backslashes already turned into "/") and its five numbers.
struct ImageLine {
    platform::MacRomanText path;
    std::int32_t reserved1 = 0;
    std::int32_t hPos = 0;
    std::int32_t vPos = 0;
    std::int32_t showMs = 0;
    std::int32_t reserved2 = 0;

    bool operator==(const ImageLine&) const = default;
};

/// The text of an image list, read line by line. A line runs up to and including a line
/// feed, at most 300 bytes (a longer one reads as several); lines that begin with a line
/// feed, a carriage return or "/" are skipped (the marker line "/LUMIVARRO IMAGE FILE"
/// among them). The first other line is the colour line "red, green, blue" (0 to 255 each);
/// every later one a picture line "path, n, hPos, vPos, showMs, n". A line that breaks the
/// format (a field missing its comma, a comma at the line's end, an empty path) is skipped
/// and counted; a bad colour line leaves the background black.
struct ImageListFile {
    RGBColor background;
    std::vector<ImageLine> pictures;
    /// Lines that were neither skipped on purpose nor understood.
    int badLines = 0;

    static ImageListFile parse(std::string_view bytes);

    /// Longest line, in bytes.
    static constexpr std::size_t kMaxLineBytes = 300;
};
