/*
 * Translates one custom option between the flat record of a set file and the nested record used in
 * memory, field by field and without touching any file. Reading turns show flags into hide flags,
 * joins minutes and seconds, packs style switches into bits and swaps three font family names for
 * PostScript names; writing undoes all of these but the last. A field added to one direction needs
 * its counterpart in the other.
 */
#include "core/optionsets/PCRecConversion.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

// Style bits of FontRec::style that the set files keep.
constexpr std::int32_t kStyleBold = 1;
constexpr std::int32_t kStyleBit2 = 2;
constexpr std::int32_t kStyleBit4 = 4;
constexpr std::int32_t kStyleBit8 = 8;
constexpr std::int32_t kOpaque = 65535;

struct FontFamily {
    std::string_view family;
    std::string_view plain;
    std::string_view bold;
};

// The match is exact, capitals included. No PostScript name here is also a family name, so a
// mapped name passes through unchanged.
constexpr FontFamily kFamilies[] = {
    {"Times New Roman", "TimesNewRomanPSMT", "TimesNewRomanPS-BoldMT"},
    {"Arial", "ArialMT", "Arial-BoldMT"},
    {"Courier New", "CourierNewPSMT", "CourierNewPS-BoldMT"},
};

// Any nonzero value counts as set; a plain cast to eight bits would turn a stored 256 into 0.
std::uint8_t flagFrom(std::int32_t stored)
{
    return stored != 0 ? 1 : 0;
}

std::int32_t flagOf(std::uint8_t held)
{
    return held != 0 ? 1 : 0;
}

// The record holds three channels per color, so the fourth is filled in here and dropped by
// storeColor.
ColorRec colorFrom(const std::int32_t (&rgb)[3])
{
    return {rgb[0], rgb[1], rgb[2], kOpaque};
}

void storeColor(std::int32_t (&rgb)[3], const ColorRec& color)
{
    rgb[0] = color.r;
    rgb[1] = color.g;
    rgb[2] = color.b;
}

/// Copies at most maxChars bytes of a text into a field, cut to fit.
template<std::size_t N> void copyText(MacRomanField<N>& field, const platform::MacRomanText& text, std::size_t maxChars)
{
    field.setText(text.cut(maxChars));
}

} // namespace

// Numbers are carried over without range checks; CustomOptionsFilesList::generateList clamps the
// options afterwards, so another caller that uses them must do the same.
OptionFileRec PCRecConversion::convertFromPCRec(const PCRec& file)
{
    OptionFileRec out;
    copyText(out.name, file.name.text(), kMaxOptionNameBytes);

    OptRec& o = out.options;
    o.speed = file.speed;
    o.lowSpeed = file.lowSpeed;
    o.highSpeed = file.highSpeed;
    o.unit = static_cast<std::uint16_t>(file.unit);
    o.speechSpeed = file.speechSpeed;
    // A negative count of minutes or seconds has no meaning; it adds nothing.
    o.timer = static_cast<std::uint32_t>(std::max<std::int16_t>(file.timerMinutes, 0)) * 60
        + static_cast<std::uint32_t>(std::max<std::int16_t>(file.timerSeconds, 0));
    o.windowX = file.windowX;
    o.windowY = file.windowY;
    o.windowWidth = file.windowWidth;
    o.windowHeight = file.windowHeight;
    // The record says what is shown, memory what is hidden: 0 becomes 1, any other value 0.
    o.hideProgress = file.showProgress == 0 ? 1 : 0;
    o.hideControls = file.showControls == 0 ? 1 : 0;

    o.burst.burstType = file.burstType;
    o.burst.burstNum = file.burstNum;

    DelayRec& d = o.delay;
    d.bLongWordDelay = flagFrom(file.bLongWordDelay);
    d.longWordDelay = file.longWordDelay;
    d.wordLength = file.wordLength;
    d.bSentenceDelay = flagFrom(file.bSentenceDelay);
    d.sentenceDelay = file.sentenceDelay;
    d.bPuctuationDelay = flagFrom(file.bPuctuationDelay);
    d.punctuationDelay = file.punctuationDelay;
    d.bFixed = flagFrom(file.bFixed);
    d.bBeginningOfLineDelay = flagFrom(file.bBeginningOfLineDelay);
    d.beginningOfLineDelay = file.beginningOfLineDelay;
    d.bBeginningOfPageDelay = flagFrom(file.bBeginningOfPageDelay);
    d.beginningOfPageDelay = file.beginningOfPageDelay;
    d.bMinimumDelay = flagFrom(file.bMinimumDelay);
    d.minimumDelay = file.minimumDelay;

    FontRec& f = o.font;
    f.backgroundColor = colorFrom(file.backgroundColor);
    f.fontColor = colorFrom(file.fontColor);
    f.highlightBackgroundColor = colorFrom(file.highlightBackgroundColor);
    f.highlightFontColor = colorFrom(file.highlightFontColor);
    f.size = file.size;
    f.margin = file.margin;
    // Only this exact weight is bold; any other reads as plain and would be written back as 0.
    const bool bold = file.weight == kBoldWeight;
    // Each switch adds a different bit, so the sum cannot carry: bold with styleBit4 gives 1 + 4 =
    // 5.
    f.style = (file.styleBit4 != 0 ? kStyleBit4 : 0) + (bold ? kStyleBold : 0) + (file.styleBit8 != 0 ? kStyleBit8 : 0)
        + (file.styleBit2 != 0 ? kStyleBit2 : 0);
    // Bold picks the face as well as the style bit: Arial becomes Arial-BoldMT.
    const std::string postScript = mapFontName(file.fontName.text().bytes(), bold);
    copyText(f.fontName, platform::MacRomanText(std::string_view(postScript.c_str())), f.fontName.kMaxBytes);

    DisplayModeRec& m = o.displayMode;
    m.mode = file.mode;
    m.modeOpt = file.modeOpt;
    m.modeOptNum = file.modeOptNum;
    m.modeOptCombineRes = file.modeOptCombineRes != 0 ? 1 : 0;
    return out;
}

// Not an exact inverse of convertFromPCRec: weights, flags and font names come back normalized.
// Set rewrites therefore copy the records they leave alone as raw bytes instead of passing them
// through here.
PCRec PCRecConversion::convertToPCRec(const OptionFileRec& options)
{
    PCRec out;
    copyText(out.name, options.name.text(), kMaxOptionNameBytes);

    const OptRec& o = options.options;
    out.speed = o.speed;
    out.lowSpeed = o.lowSpeed;
    out.highSpeed = o.highSpeed;
    out.unit = o.unit;
    out.speechSpeed = o.speechSpeed;
    // The minutes have 16 bits: a longer timer is kept at the longest the field can hold.
    constexpr std::uint32_t kMaxMinutes = std::numeric_limits<std::int16_t>::max();
    out.timerMinutes = static_cast<std::int16_t>(std::min(o.timer / 60, kMaxMinutes));
    // A timer of 125 gives 2 minutes and 5 seconds. The seconds are kept even when the minutes are
    // capped: 2000000 gives 32767 and 20, which reads back as 1966040.
    out.timerSeconds = static_cast<std::int16_t>(o.timer % 60);
    out.windowX = o.windowX;
    out.windowY = o.windowY;
    out.windowWidth = o.windowWidth;
    out.windowHeight = o.windowHeight;
    out.showProgress = o.hideProgress == 0 ? 1 : 0;
    out.showControls = o.hideControls == 0 ? 1 : 0;

    out.burstType = o.burst.burstType;
    out.burstNum = o.burst.burstNum;

    const DelayRec& d = o.delay;
    out.bLongWordDelay = flagOf(d.bLongWordDelay);
    out.longWordDelay = d.longWordDelay;
    out.wordLength = d.wordLength;
    out.bSentenceDelay = flagOf(d.bSentenceDelay);
    out.sentenceDelay = d.sentenceDelay;
    out.bPuctuationDelay = flagOf(d.bPuctuationDelay);
    out.punctuationDelay = d.punctuationDelay;
    out.bFixed = flagOf(d.bFixed);
    out.bBeginningOfLineDelay = flagOf(d.bBeginningOfLineDelay);
    out.beginningOfLineDelay = d.beginningOfLineDelay;
    out.bBeginningOfPageDelay = flagOf(d.bBeginningOfPageDelay);
    out.beginningOfPageDelay = d.beginningOfPageDelay;
    out.bMinimumDelay = flagOf(d.bMinimumDelay);
    out.minimumDelay = d.minimumDelay;

    const FontRec& f = o.font;
    storeColor(out.backgroundColor, f.backgroundColor);
    storeColor(out.fontColor, f.fontColor);
    storeColor(out.highlightBackgroundColor, f.highlightBackgroundColor);
    storeColor(out.highlightFontColor, f.highlightFontColor);
    out.size = f.size;
    out.margin = f.margin;
    out.weight = (f.style & kStyleBold) != 0 ? kBoldWeight : 0;
    out.styleBit4 = (f.style & kStyleBit4) != 0 ? 1 : 0;
    out.styleBit8 = (f.style & kStyleBit8) != 0 ? 1 : 0;
    out.styleBit2 = (f.style & kStyleBit2) != 0 ? 1 : 0;
    // The name is written as held, not mapped back: Arial read as ArialMT is stored as ArialMT.
    copyText(out.fontName, f.fontName.text(), out.fontName.kMaxBytes);

    const DisplayModeRec& m = o.displayMode;
    out.mode = m.mode;
    out.modeOpt = m.modeOpt;
    out.modeOptNum = m.modeOptNum;
    out.modeOptCombineRes = m.modeOptCombineRes != 0 ? 1 : 0;
    // The record repeats the mode once and its number twice. convertFromPCRec ignores these
    // copies, so they are set here from the same values to stay equal.
    out.modeCopy = m.mode;
    out.modeOptNumCopies[0] = m.modeOptNum;
    out.modeOptNumCopies[1] = m.modeOptNum;
    return out;
}

// Bold matters only for a listed family: ArialMT with bold set stays ArialMT.
std::string PCRecConversion::mapFontName(std::string_view fontName, bool bold)
{
    for (const FontFamily& f : kFamilies)
        if (fontName == f.family)
            return std::string(bold ? f.bold : f.plain);
    return std::string(fontName);
}
