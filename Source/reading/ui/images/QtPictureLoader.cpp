/*
 * Turns a file path into a decoded picture, or a null pointer when the file fails the size and
 * kind checks or Qt cannot decode it.
 */
#include "reading/ui/images/QtPictureLoader.h"

#include "platform/files/FileSystem.h"
#include "reading/ui/images/QtPicture.h"

#include <QImageReader>
#include <QString>

std::shared_ptr<const Picture> QtPictureLoader::load(const std::string& path)
{
    const auto size = platform::fs::fileSize(path);
    if (!platform::fs::isRegularFile(path) || !size || *size > static_cast<std::uint64_t>(kMaxPictureBytes))
        return nullptr;
    QImageReader reader(QString::fromStdString(path));
    // Turns the image as its stored orientation says, so width and height describe the upright
    // picture.
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull())
        return nullptr;
    return std::make_shared<QtPicture>(std::move(image));
}
