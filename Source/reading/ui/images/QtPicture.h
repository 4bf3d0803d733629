#pragma once

#include "reading/images/Picture.h"

#include <QImage>

/// A picture of an image list, decoded by Qt.
class QtPicture final : public Picture {
public:
    explicit QtPicture(QImage image);

    float width() const override;
    float height() const override;
    const QImage& image() const { return mImage; }

private:
    QImage mImage;
};
