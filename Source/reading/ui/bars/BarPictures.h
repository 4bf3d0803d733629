#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>

#include <string_view>

/// The pictures of the reading window's bars, drawn by name (the names of reading/bars/BarImages):
/// the staircase's bars, the indicators, the knobs and handles, the arrows and the button
/// symbols. Each is drawn once at twice its size, for sharp edges on dense screens, and kept.
class BarPictures final {
public:
    BarPictures() = delete;

    /// The picture of that name; a null pixmap for a name that is none of ours.
    static QPixmap picture(std::string_view name);
    /// Its size in points (an empty size for an unknown name).
    static QSize size(std::string_view name);

    /// The bars' background: red and green 10240/65535, blue 11264/65535.
    static QColor barColor();
    /// The frame around the text: red and green 5632/65535, blue 6144/65535.
    static QColor backgroundColor();
};
