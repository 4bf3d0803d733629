/*
 * Adds up text widths from a fixed table of characters, whatever font is passed. Text not marked
 * as UTF-8 is converted from Mac Roman first, then the UTF-8 is decoded to code points and each
 * one is looked up by itself, so a two-byte character counts once. Results depend only on the
 * constructor's values and the text.
 */
#include "TableMeasurer.h"

#include "platform/text/MacRoman.h"

#include <string>

namespace {

// The code points of UTF-8 bytes; a byte that begins no valid sequence stands for itself.
std::u32string decodeUtf8(std::string_view s)
{
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        // A sequence cut off by the end of the text falls back to its lead byte alone, which keeps
        // the loop below from reading past the end.
        if (extra > 0 && i + static_cast<std::size_t>(extra) >= s.size())
            extra = 0;
        // The mask keeps the payload bits of the lead byte: E2 82 AC gives 2, then 0x82, then
        // 0x20AC.
        char32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
        for (int k = 1; k <= extra; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3F);
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

} // namespace

TableMeasurer::TableMeasurer(std::map<char32_t, float> widths, float defaultWidth, float lineHeight, ViewBounds bounds)
    : mWidths(std::move(widths))
    , mDefaultWidth(defaultWidth)
    , mLineHeight(lineHeight)
    , mBounds(bounds)
{
}

float TableMeasurer::lineHeight(const FontRec&) const
{
    return mLineHeight;
}

float TableMeasurer::stringWidth(const FontRec&, std::string_view bytes, TextEncoding encoding) const
{
    const std::string utf8
        = encoding == TextEncoding::Utf8 ? std::string(bytes) : platform::macRomanToUtf8(platform::MacRomanText(bytes));
    float width = 0.0f;
    for (char32_t c : decodeUtf8(utf8))
        width += widthOf(c);
    return width;
}

TextSize TableMeasurer::characterSize(const FontRec&, unsigned char c) const
{
    const std::string utf8 = platform::macRomanToUtf8(platform::MacRomanText(std::string(1, static_cast<char>(c))));
    const std::u32string decoded = decodeUtf8(utf8);
    return TextSize {decoded.empty() ? 0.0f : widthOf(decoded[0]), mLineHeight};
}

float TableMeasurer::widthOf(char32_t c) const
{
    auto it = mWidths.find(c);
    return it == mWidths.end() ? mDefaultWidth : it->second;
}
