#pragma once

#include "reading/engine/TextMeasurer.h"

#include <QFont>
#include <QString>

#include <cstdint>
#include <string>

class QWidget;

/// Measures text with the display font through QFontMetricsF and answers the bounds of the
/// view it serves. Every measure is taken afresh; only the font looked up for the latest name
/// and size is kept, since finding a face by name asks the font system each time.
class QtTextMeasurer final : public TextMeasurer {
public:
    explicit QtTextMeasurer(const QWidget& view);

    float lineHeight(const FontRec& font) const override;
    float stringWidth(const FontRec& font, std::string_view bytes, TextEncoding encoding) const override;
    TextSize characterSize(const FontRec& font, unsigned char c) const override;
    ViewBounds viewBounds() const override;

    /// The font of the record: its name (Mac Roman) and size, with the usual fallbacks.
    static QFont displayFont(const FontRec& font);
    /// displayFont of the record, kept while its name and size stay the same.
    const QFont& fontFor(const FontRec& font) const;
    /// The bytes of a text read in its encoding.
    static QString decode(std::string_view bytes, TextEncoding encoding);

private:
    const QWidget& mView;
    mutable std::string mFontName;
    mutable std::int32_t mFontSize = -1;
    mutable QFont mFont;
};
