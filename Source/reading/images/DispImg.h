#pragma once

#include "reading/images/ImageDef.h"
#include "reading/images/PictureLoader.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A point of a view, in its flipped coordinates (origin top-left).
struct ImagePoint {
    float x = 0.0f;
    float y = 0.0f;

    bool operator==(const ImagePoint&) const = default;
};

/// An image list: the pictures a drill text of a drill text set names, in file order, each
/// with its place on the view's 10 by 10 grid, its showing time and its background colour,
/// and the index of the picture on display, which only grows.
///
/// The pictures live in the bundle's "Contents/SharedSupport/" folder; a line whose path is
/// absolute, climbs out with "..", or resolves (its links followed) outside that folder is
/// skipped, as is any line the list's format does not allow. A picture file that does not
/// load leaves its picture empty: the time still passes on its background.
class DispImg final {
public:
    DispImg() = default;

    /// Reads the drill text (a name without ".txt") of a drill text set and loads its
    /// pictures from the bundle's shared-support folder. Nothing is added when the set or
    /// text name cannot be a file name or the file cannot be read. Meant once, on a new list.
    void loadImgFromSet(const std::string& setName, const std::string& fileName, PictureLoader& loader);
    /// The same from a list file's path and a folder of pictures (ending in "/").
    void loadImgFromFile(const std::string& listPath, const std::string& pictureFolder, PictureLoader& loader);
    /// Adds the pictures of a list's bytes; pictures are looked for in pictureFolder.
    void loadImgFromBytes(std::string_view bytes, const std::string& pictureFolder, PictureLoader& loader);

    /// Every picture, in file order: what a runner schedules by (showMs each).
    const std::vector<ImageDef>& images() const { return m_ImgDefList; }
    int count() const { return static_cast<int>(m_ImgDefList.size()); }
    bool empty() const { return m_ImgDefList.empty(); }
    int currentIndex() const { return m_currentImage; }
    /// The picture on display; nullptr for an empty list (a run of it ends at once).
    const ImageDef* getCurrentImage() const;
    /// Moves to the next picture and answers true; at the last (or on an empty list) stays
    /// and answers false.
    bool incrementImage();
    /// The top-left point of the current picture in a view of that size; (0, 0) for an
    /// empty list.
    ImagePoint getPt(float viewWidth, float viewHeight) const;

    /// Where a picture of extent pictureExtent starts along a view of extent viewExtent, for
    /// a position code: 1 the start, 2 to 4 and 6 to 9 the grid lines at tenths, 5 the
    /// centre, 10 the end, always pulled back so that the picture fits.
    static std::int32_t gridPosition(std::int32_t code, std::int32_t viewExtent, std::int32_t pictureExtent);
    /// The full path of a list's picture path inside the folder, with its links followed;
    /// nothing for an empty, absolute or climbing path, or one that leads out of the folder.
    static std::optional<std::string> picturePath(const std::string& pictureFolder, std::string_view linePath);

    /// Largest list file read.
    static constexpr std::uint64_t kMaxListBytes = 4u << 20;

private:
    std::vector<ImageDef> m_ImgDefList;
    std::int32_t m_currentImage = 0;
};
