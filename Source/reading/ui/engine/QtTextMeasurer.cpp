#include "reading/ui/engine/QtTextMeasurer.h"

#include "core/ui/files/ObjUtilsQt.h"
#include "platform/text/MacRoman.h"

#include <QFontMetricsF>
#include <QWidget>

#include <algorithm>
#include <cstring>

QtTextMeasurer::QtTextMeasurer(const QWidget& view)
    : mView(view)
{
}

QFont QtTextMeasurer::displayFont(const FontRec& font)
{
    const std::string_view name(font.fontName, strnlen(font.fontName, sizeof font.fontName));
    return ObjUtilsQt::fontWithName(platform::macRomanToUtf8(name), static_cast<double>(static_cast<float>(font.size)));
}

QString QtTextMeasurer::decode(std::string_view bytes, TextEncoding encoding)
{
    // A UTF-8 text is never cut inside a character, so nothing is lost here; invalid bytes
    // of a damaged file show as replacement characters.
    if (encoding == TextEncoding::Utf8)
        return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return QString::fromStdString(platform::macRomanToUtf8(bytes));
}

const QFont& QtTextMeasurer::fontFor(const FontRec& font) const
{
    const std::string_view name(font.fontName, strnlen(font.fontName, sizeof font.fontName));
    if (mFontSize != font.size || mFontName != name) {
        mFont = displayFont(font);
        mFontName = name;
        mFontSize = font.size;
    }
    return mFont;
}

float QtTextMeasurer::lineHeight(const FontRec& font) const
{
    const QFontMetricsF metrics(fontFor(font));
    // A line of "Test" drawn wholly in the font itself is as high as the font's ascent and
    // descent; laying the line out would answer the same at many times the cost. A font that
    // lacks one of its letters borrows them from another font, whose metrics then count.
    static const QString test = QStringLiteral("Test");
    if (std::all_of(test.cbegin(), test.cend(), [&metrics](QChar c) { return metrics.inFont(c); }))
        return static_cast<float>(metrics.height());
    return static_cast<float>(metrics.size(Qt::TextSingleLine, test).height());
}

float QtTextMeasurer::stringWidth(const FontRec& font, std::string_view bytes, TextEncoding encoding) const
{
    const QFontMetricsF metrics(fontFor(font));
    return static_cast<float>(metrics.horizontalAdvance(decode(bytes, encoding)));
}

TextSize QtTextMeasurer::characterSize(const FontRec& font, unsigned char c) const
{
    const QFontMetricsF metrics(fontFor(font));
    const char byte = static_cast<char>(c);
    const QSizeF size = metrics.size(Qt::TextSingleLine, decode(std::string_view(&byte, 1), TextEncoding::MacRoman));
    return TextSize {static_cast<float>(size.width()), static_cast<float>(size.height())};
}

ViewBounds QtTextMeasurer::viewBounds() const
{
    const QRect r = mView.rect();
    return ViewBounds {static_cast<float>(r.x()), static_cast<float>(r.y()), static_cast<float>(r.width()),
        static_cast<float>(r.height())};
}
