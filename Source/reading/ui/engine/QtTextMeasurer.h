#pragma once

#include "reading/engine/TextMeasurer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

class QWidget;

/// Measures text with the display font through QFontMetricsF and answers the bounds of the
/// view it serves. The font looked up for the latest name and size is kept, since finding a face
/// by name asks the font system each time, and so are its measures: the line height, the size of
/// each byte and the widths of the texts measured (a chunk builder asks for the same words over
/// and over, and shaping a text costs far more than looking its width up). A new name or size
/// starts the measures afresh.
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
    /// Counts the fonts fontFor has looked up: what was drawn or measured in an earlier count's
    /// font is out of date.
    std::uint64_t fontChanges() const { return mFontChanges; }
    /// The bytes of a text read in its encoding.
    static QString decode(std::string_view bytes, TextEncoding encoding);

private:
    // Lookup by a view of the bytes, so that a hit makes no copy of them.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view> {}(text); }
    };
    using Widths = std::unordered_map<std::string, float, TextHash, std::equal_to<>>;

    /// The metrics of the record's font, its measures dropped when the font changes.
    const QFontMetricsF& metricsFor(const FontRec& font) const;

    const QWidget& mView;
    mutable platform::MacRomanText mFontName;
    mutable std::int32_t mFontSize = -1;
    mutable QFont mFont;
    mutable std::uint64_t mFontChanges = 0;
    mutable std::optional<QFontMetricsF> mMetrics;
    mutable std::optional<float> mLineHeight;
    mutable std::array<std::optional<TextSize>, 256> mCharacterSizes;
    mutable Widths mUtf8Widths;
    mutable Widths mMacRomanWidths;
};
