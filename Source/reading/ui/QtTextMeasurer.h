#pragma once

#include "reading/TextMeasurer.h"

#include <QFont>
#include <QString>

class QWidget;

/// Measures text with the display font through QFontMetricsF and answers the bounds of the
/// view it serves. Nothing is cached: every answer is taken afresh.
class QtTextMeasurer final : public TextMeasurer {
public:
    explicit QtTextMeasurer(const QWidget& view);

    float lineHeight(const FontRec& font) const override;
    float stringWidth(const FontRec& font, std::string_view bytes, TextEncoding encoding) const override;
    TextSize characterSize(const FontRec& font, unsigned char c) const override;
    ViewBounds viewBounds() const override;

    /// The font of the record: its name (Mac Roman) and size, with the usual fallbacks.
    static QFont displayFont(const FontRec& font);
    /// The bytes of a text read in its encoding.
    static QString decode(std::string_view bytes, TextEncoding encoding);

private:
    const QWidget& mView;
};
