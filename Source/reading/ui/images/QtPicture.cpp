#include "reading/ui/images/QtPicture.h"

#include <utility>

QtPicture::QtPicture(QImage image)
    : mImage(std::move(image))
{
}

// Sizes in points: a picture made for a denser screen counts at its own scale.
float QtPicture::width() const
{
    return static_cast<float>(mImage.deviceIndependentSize().width());
}

float QtPicture::height() const
{
    return static_cast<float>(mImage.deviceIndependentSize().height());
}
