#pragma once

#include <QColor>

struct ColorRec;
struct RGBColor;

/// A colour of the reading options (four 16-bit components, alpha among them) as Qt draws it.
QColor deviceColor(const ColorRec& c);
/// An image list's background colour (three 16-bit components), opaque, as Qt draws it.
QColor deviceColor(const RGBColor& c);
