/*
 * Builds a list of pictures from a drill text and works out where the current one is drawn. The
 * three loaders form a chain: a set name becomes a file path, the file becomes bytes, and the
 * bytes become entries appended to m_ImgDefList; a bad name or an unread file adds nothing.
 * getCurrentImage and getPt use the entry at m_currentImage, which incrementImage moves forward as
 * far as the last one.
 */
#include "reading/images/DispImg.h"

#include "core/files/ObjUtils.h"
#include "core/users/NameCheck.h"
#include "platform/files/FileSystem.h"
#include "platform/text/MacRoman.h"
#include "reading/images/ImageListFile.h"

#include <algorithm>
#include <cmath>

namespace {

// Drill text names are as long as a file name allows.
constexpr std::size_t kMaxTextNameBytes = 250;

// Without the unsigned cast, UTF-8 bytes above 0x7F could be negative and count as control bytes.
bool hasControlByte(std::string_view path)
{
    return std::any_of(path.begin(), path.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

// Compares whole segments: "a/../b" climbs, "a..b" does not. The last segment is tested too, as
// the end of the path stands in for a slash.
bool climbs(std::string_view path)
{
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        if (path.substr(start, slash - start) == "..")
            return true;
        start = slash + 1;
    }
    return false;
}

// NaN, infinity and anything not above 0 give 0; the rest is capped at the largest float below
// 2^31, as the cast would otherwise be undefined.
std::int32_t whole(float extent)
{
    if (!std::isfinite(extent) || extent <= 0.0f)
        return 0;
    return static_cast<std::int32_t>(std::min(extent, 2147483520.0f));
}

} // namespace

void DispImg::loadImgFromSet(const std::string& setName, const std::string& fileName, PictureLoader& loader)
{
    const std::string folder = ObjUtils::setPath("DrillText", setName);
    if (folder.empty() || !isValidPathName(fileName, kMaxTextNameBytes))
        return;
    loadImgFromFile(folder + fileName + ".txt", ObjUtils::sharedSupport(), loader);
}

void DispImg::loadImgFromFile(const std::string& listPath, const std::string& pictureFolder, PictureLoader& loader)
{
    const platform::fs::StoredBytes file = platform::fs::readStoredFile(listPath, kMaxListBytes);
    if (file.status != platform::fs::ReadStatus::Read)
        return;
    loadImgFromBytes(file.bytes, pictureFolder, loader);
}

void DispImg::loadImgFromBytes(std::string_view bytes, const std::string& pictureFolder, PictureLoader& loader)
{
    const ImageListFile list = ImageListFile::parse(bytes);
    // Kept across lines: after a 200 by 100 picture, one that fails to load is placed as 200 by
    // 100; before the first success the size is 0. A line refused for its path adds no entry.
    std::int32_t width = 0;
    std::int32_t height = 0;
    for (const ImageLine& line : list.pictures) {
        // The list is a drill text, Mac Roman even where its bytes would also read as UTF-8;
        // paths on this host are UTF-8.
        const std::string linePath = platform::macRomanToUtf8(line.path);
        const auto path = picturePath(pictureFolder, linePath);
        if (!path)
            continue;
        ImageDef def;
        def.path = *path;
        def.image = loader.load(*path);
        if (def.image) {
            width = whole(def.image->width());
            height = whole(def.image->height());
        }
        // A picture that did not load keeps the size of the line before.
        def.width = width;
        def.height = height;
        def.reserved1 = line.reserved1;
        def.hPos = line.hPos;
        def.vPos = line.vPos;
        def.showMs = line.showMs;
        def.reserved2 = line.reserved2;
        def.background = list.background;
        m_ImgDefList.push_back(std::move(def));
    }
}

const ImageDef* DispImg::getCurrentImage() const
{
    if (m_ImgDefList.empty())
        return nullptr;
    return &m_ImgDefList[static_cast<std::size_t>(m_currentImage)];
}

bool DispImg::incrementImage()
{
    if (m_currentImage + 1 >= count())
        return false;
    ++m_currentImage;
    return true;
}

ImagePoint DispImg::getPt(float viewWidth, float viewHeight) const
{
    const ImageDef* image = getCurrentImage();
    if (!image)
        return {};
    return {static_cast<float>(gridPosition(image->hPos, whole(viewWidth), image->width)),
        static_cast<float>(gridPosition(image->vPos, whole(viewHeight), image->height))};
}

// With a view of 1000 and a picture of 300, code 3 gives 200, 5 gives 350 and 7 gives 700; 8 would
// give 800 but is pulled back to 700, the same as 10. The 64-bit values keep code times tenth from
// overflowing.
std::int32_t DispImg::gridPosition(std::int32_t code, std::int32_t viewExtent, std::int32_t pictureExtent)
{
    const std::int64_t view = viewExtent;
    const std::int64_t picture = pictureExtent;
    const std::int64_t tenth = view / 10;
    std::int64_t at = 0;
    if (code == 1)
        at = 0;
    else if (code <= 4)
        at = (std::int64_t {code} - 1) * tenth;
    else if (code == 5)
        at = view / 2 - picture / 2;
    else if (code == 10)
        at = view - picture;
    else
        at = std::int64_t {code} * tenth;
    if (at + picture > view)
        at = view - picture;
    // Comes after the far-edge step, so that a picture larger than the view starts at 0.
    if (at < 0)
        at = 0;
    return static_cast<std::int32_t>(at);
}

std::optional<std::string> DispImg::picturePath(const std::string& pictureFolder, std::string_view linePath)
{
    if (pictureFolder.empty() || linePath.empty() || linePath.front() == '/' || climbs(linePath)
        || hasControlByte(linePath))
        return std::nullopt;
    const auto folder = platform::fs::canonical(pictureFolder);
    // Joined without a separator, so pictureFolder has to end in a slash.
    const auto full = platform::fs::canonical(pictureFolder + std::string(linePath));
    // The slash test keeps /pics2/a from passing as inside /pics; the size test asks for at least
    // one character after that slash.
    if (!folder || !full || full->size() <= folder->size() + 1 || full->compare(0, folder->size(), *folder) != 0
        || (*full)[folder->size()] != '/')
        return std::nullopt;
    return full;
}
