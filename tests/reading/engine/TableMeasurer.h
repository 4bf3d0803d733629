#pragma once

#include "reading/engine/TextMeasurer.h"

#include <map>

/// A proportional measurer: each character (decoded from the text's encoding) has the width
/// its table gives, any other the default width.
class TableMeasurer final : public TextMeasurer {
public:
    TableMeasurer(std::map<char32_t, float> widths, float defaultWidth, float lineHeight, ViewBounds bounds);

    float lineHeight(const FontRec& font) const override;
    float stringWidth(const FontRec& font, std::string_view bytes, TextEncoding encoding) const override;
    TextSize characterSize(const FontRec& font, unsigned char c) const override;
    ViewBounds viewBounds() const override { return mBounds; }

private:
    float widthOf(char32_t c) const;

    std::map<char32_t, float> mWidths;
    float mDefaultWidth;
    float mLineHeight;
    ViewBounds mBounds;
};
