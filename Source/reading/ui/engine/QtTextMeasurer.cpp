#include "reading/ui/engine/QtTextMeasurer.h"

#include "core/ui/files/ObjUtilsQt.h"
#include "platform/text/MacRoman.h"

#include <QWidget>

#include <algorithm>
#include <cstring>

namespace {

// Enough for every word of a long book; past it the widths start afresh rather than grow.
constexpr std::size_t kMaxWidths = 16384;

} // namespace

QtTextMeasurer::QtTextMeasurer(const QWidget& view)
    : mView(view)
{
}

QFont QtTextMeasurer::displayFont(const FontRec& font)
{
    return ObjUtilsQt::fontWithName(
        platform::macRomanToUtf8(font.fontName.text()), static_cast<double>(static_cast<float>(font.size)));
}

QString QtTextMeasurer::decode(std::string_view bytes, TextEncoding encoding)
{
    // A UTF-8 text is never cut inside a character, so nothing is lost here; invalid bytes
    // of a damaged file show as replacement characters.
    if (encoding == TextEncoding::Utf8)
        return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return QString::fromStdString(platform::macRomanToUtf8(platform::MacRomanText(bytes)));
}

const QFont& QtTextMeasurer::fontFor(const FontRec& font) const
{
    const platform::MacRomanText name = font.fontName.text();
    if (mFontSize != font.size || mFontName != name) {
        mFont = displayFont(font);
        ++mFontChanges;
        mFontName = name;
        mFontSize = font.size;
        mMetrics.reset();
        mLineHeight.reset();
        mCharacterSizes.fill(std::nullopt);
        mUtf8Widths.clear();
        mMacRomanWidths.clear();
    }
    return mFont;
}

const QFontMetricsF& QtTextMeasurer::metricsFor(const FontRec& font) const
{
    const QFont& current = fontFor(font);
    if (!mMetrics)
        mMetrics.emplace(current);
    return *mMetrics;
}

float QtTextMeasurer::lineHeight(const FontRec& font) const
{
    const QFontMetricsF& metrics = metricsFor(font);
    if (mLineHeight)
        return *mLineHeight;
    // A line of "Test" drawn wholly in the font itself is as high as the font's ascent and
    // descent; laying the line out would answer the same at many times the cost. A font that
    // lacks one of its letters borrows them from another font, whose metrics then count.
    static const QString test = QStringLiteral("Test");
    if (std::all_of(test.cbegin(), test.cend(), [&metrics](QChar c) { return metrics.inFont(c); }))
        mLineHeight = static_cast<float>(metrics.height());
    else
        mLineHeight = static_cast<float>(metrics.size(Qt::TextSingleLine, test).height());
    return *mLineHeight;
}

float QtTextMeasurer::stringWidth(const FontRec& font, std::string_view bytes, TextEncoding encoding) const
{
    const QFontMetricsF& metrics = metricsFor(font);
    Widths& widths = encoding == TextEncoding::Utf8 ? mUtf8Widths : mMacRomanWidths;
    if (const auto known = widths.find(bytes); known != widths.end())
        return known->second;
    const auto width = static_cast<float>(metrics.horizontalAdvance(decode(bytes, encoding)));
    if (widths.size() >= kMaxWidths)
        widths.clear();
    widths.emplace(std::string(bytes), width);
    return width;
}

TextSize QtTextMeasurer::characterSize(const FontRec& font, unsigned char c) const
{
    const QFontMetricsF& metrics = metricsFor(font);
    std::optional<TextSize>& known = mCharacterSizes[c];
    if (!known) {
        const char byte = static_cast<char>(c);
        const QSizeF size
            = metrics.size(Qt::TextSingleLine, decode(std::string_view(&byte, 1), TextEncoding::MacRoman));
        known = TextSize {static_cast<float>(size.width()), static_cast<float>(size.height())};
    }
    return *known;
}

ViewBounds QtTextMeasurer::viewBounds() const
{
    const QRect r = mView.rect();
    return ViewBounds {static_cast<float>(r.x()), static_cast<float>(r.y()), static_cast<float>(r.width()),
        static_cast<float>(r.height())};
}
