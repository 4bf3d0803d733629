#pragma once

/// A loaded picture of an image list, as the window toolkit holds it; the model only asks its
/// size, in points.
class Picture {
public:
    virtual ~Picture() = default;
    virtual float width() const = 0;
    virtual float height() const = 0;
};
