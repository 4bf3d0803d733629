/*
 * Fills an option record from a numeric preset code and looks up the preset's display name. Each
 * preset is built in layers: the defaults first, then a mode triple, then a shared look or single
 * fields, with later assignments overriding earlier ones. What a preset leaves alone therefore
 * keeps its default, and changing a default also changes the presets that don't override it. The
 * helpers write straight into the caller's record and hold no state between calls.
 */
#include "core/settings/StandardOptions.h"

#include "core/messages/DisplayKeys.h"
#include "platform/text/MacRoman.h"
#include "platform/text/StringTables.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// Channels run from 0 to 65535, so 32768 is about half intensity and 57671 about 88 percent.
constexpr ColorRec kBlack {0, 0, 0, 65535};
constexpr ColorRec kWhite {65535, 65535, 65535, 65535};
constexpr ColorRec kYellow {65535, 65535, 0, 65535};
constexpr ColorRec kOlive {32768, 32768, 0, 65535};
constexpr ColorRec kGrey {32768, 32768, 32768, 65535};
constexpr ColorRec kLightGrey {57671, 57671, 57671, 65535};
constexpr ColorRec kBlue {0, 0, 65535, 65535};

// Text, background, highlight background, highlight text.
struct Scheme {
    // The schemes below are filled by position, so reordering these fields would silently swap
    // their colours.
    ColorRec font, background, highlightBackground, highlightFont;
};
// Highlight and page background are both black here, so highlighted text stands out only by
// turning from grey to yellow. The second and fourth schemes also keep one background; the third
// and fifth change it.
constexpr Scheme kS1 {kGrey, kBlack, kBlack, kYellow};
constexpr Scheme kS2 {kLightGrey, kWhite, kWhite, kBlue};
constexpr Scheme kS3 {kLightGrey, kWhite, kYellow, kBlack};
constexpr Scheme kS4 {kLightGrey, kWhite, kWhite, kBlack};
constexpr Scheme kS5 {kBlack, kWhite, kOlive, kYellow};

constexpr char kArialBold[] = "Arial-BoldMT";
constexpr char kTimesBold[] = "TimesNewRomanPS-BoldMT";

// Plain ASCII names such as the two above have the same bytes in Mac Roman and UTF-8, so they need
// no conversion first.
void setFontName(OptRec& rec, const char* name)
{
    rec.font.fontName.setText(platform::MacRomanText(name));
}

void setMode(OptRec& rec, std::int32_t mode, std::int32_t option, std::int32_t count)
{
    rec.displayMode.mode = mode;
    rec.displayMode.modeOpt = option;
    rec.displayMode.modeOptNum = count;
}

// The bold page looks shared by several presets: size, bold, scheme, font, margin, height.
void boldLook(OptRec& rec, std::int32_t size, const Scheme& scheme, const char* fontName, std::int32_t margin)
{
    rec.font.size = size;
    // Sets the lowest style bit and leaves the others as they were; after the defaults, style goes
    // from 0 to 1.
    rec.font.style |= 1;
    rec.font.fontColor = scheme.font;
    rec.font.backgroundColor = scheme.background;
    rec.font.highlightBackgroundColor = scheme.highlightBackground;
    rec.font.highlightFontColor = scheme.highlightFont;
    setFontName(rec, fontName);
    rec.font.margin = margin;
    // Window width and speed are not touched, so a preset using this look alone stays at 640 wide
    // and speed 250.
    rec.windowHeight = 738;
}

// Centred or upper-left sentences and phrases.
void productivityText(OptRec& rec, std::int32_t margin)
{
    rec.speed = 400;
    rec.font.size = 22;
    rec.font.margin = margin;
    rec.windowHeight = 738;
}

// Relies on the caller for the mode; the three presets using it differ only in their colour
// scheme.
void unformattedHighlight(OptRec& rec, const Scheme& scheme) // 4009 to 4011
{
    boldLook(rec, 16, scheme, kArialBold, 360);
    rec.delay.bFixed = 1;
}

void formattedHighlight(OptRec& rec) // 4012, 4030
{
    boldLook(rec, 18, kS1, kArialBold, 360);
    rec.delay.bFixed = 1;
    // Must be set here because the bold look changes only the height; the default width would
    // otherwise remain 640.
    rec.windowWidth = 1024;
}

// Leaves font, style and colours at the defaults, unlike the bold looks.
void wideEyeTrainer(OptRec& rec) // 4019, 4020, 4031
{
    rec.font.size = 22;
    rec.font.margin = 947;
    rec.windowWidth = 1024;
    rec.windowHeight = 738;
}

} // namespace

void StandardOptions::defaultWindowOptions(OptRec& rec)
{
    rec.lowSpeed = 100;
    rec.highSpeed = 2000;
    rec.speed = 250;
    rec.speechSpeed = 11;
    rec.timer = 60;
    rec.unit = 0;
    rec.windowX = -1;
    rec.windowY = -1;
    rec.windowWidth = 640;
    rec.windowHeight = 480;
    rec.burst.burstType = 0;
    rec.burst.burstNum = 3;

    DelayRec& d = rec.delay;
    d.longWordDelay = 400;
    d.wordLength = 8;
    d.sentenceDelay = 400;
    d.punctuationDelay = 400;
    d.beginningOfLineDelay = 400;
    d.beginningOfPageDelay = 400;
    d.minimumDelay = 400;
    // The amounts above are filled in although every switch starts at zero, so turning a switch on
    // later finds a value of 400 ready. Presets in this file turn on only bFixed.
    d.bFixed = d.bLongWordDelay = d.bSentenceDelay = d.bPuctuationDelay = 0;
    d.bBeginningOfLineDelay = d.bBeginningOfPageDelay = d.bMinimumDelay = 0;

    FontRec& f = rec.font;
    f.fontColor = kYellow;
    f.backgroundColor = kBlack;
    f.highlightBackgroundColor = kOlive;
    f.highlightFontColor = kYellow;
    f.margin = 553;
    f.style = 0;
    f.size = kDefaultFontSize;
    setFontName(rec, kDefaultOptFontName);

    // Mode 0, option 0, count 1 is what code 4000 and unknown codes end up with, as no case
    // replaces it.
    setMode(rec, 0, 0, 1);
    rec.hideProgress = 0;
    rec.hideControls = 0;
}

void StandardOptions::getStandardOption(OptRec& rec, int code)
{
    // Has to come first: the cases set only what differs, so a record reused from another preset
    // would otherwise keep that preset's margin, size or delay switches. Run after the switch, it
    // would wipe out the preset.
    defaultWindowOptions(rec);
    switch (code) {
    case 4001:
        setMode(rec, 0, 0, 1);
        rec.speed = 400;
        break;
    case 4002:
        // The option and the margin change together in this group: option 3 goes with margin 416,
        // option 5 with the narrower value 300, in mode 0 here and in mode 1 for 4004 and 4005.
        setMode(rec, 0, 3, 1);
        productivityText(rec, 416);
        break;
    case 4003:
        setMode(rec, 0, 5, 1);
        productivityText(rec, 300);
        break;
    case 4004:
        setMode(rec, 1, 3, 1);
        productivityText(rec, 416);
        break;
    case 4005:
        setMode(rec, 1, 5, 1);
        productivityText(rec, 300);
        break;
    case 4006:
        setMode(rec, 0, 2, 2);
        // Repeats the default speed, so the preset keeps 250 even if the default changes.
        rec.speed = 250;
        rec.font.margin = 200;
        break;
    case 4007:
        setMode(rec, 0, 2, 2);
        rec.font.size = 36;
        rec.font.margin = 200;
        break;
    case 4008:
        setMode(rec, 0, 2, 4);
        rec.font.size = 72;
        // Takes the bold typeface without the bold look, so the style bit stays clear and the
        // default colours remain.
        setFontName(rec, kArialBold);
        rec.font.margin = 580;
        rec.windowWidth = 1024;
        rec.windowHeight = 738;
        break;
    case 4009:
        setMode(rec, 3, 8, 2);
        unformattedHighlight(rec, kS1);
        break;
    case 4010:
        setMode(rec, 3, 8, 2);
        unformattedHighlight(rec, kS2);
        break;
    case 4011:
        setMode(rec, 3, 8, 2);
        unformattedHighlight(rec, kS3);
        break;
    case 4012:
        setMode(rec, 4, 8, 3);
        formattedHighlight(rec);
        break;
    case 4013:
        // This preset and the next two share one look and differ only in the last mode argument,
        // which runs 1, 2, 3.
        setMode(rec, 3, 9, 1);
        boldLook(rec, 16, kS4, kTimesBold, 253);
        break;
    case 4014:
        setMode(rec, 3, 9, 2);
        boldLook(rec, 16, kS4, kTimesBold, 253);
        break;
    case 4015:
        setMode(rec, 3, 9, 3);
        boldLook(rec, 16, kS4, kTimesBold, 253);
        break;
    case 4016:
        setMode(rec, 3, 9, 1);
        boldLook(rec, 14, kS4, kTimesBold, 360);
        break;
    case 4017:
        setMode(rec, 3, 9, 2);
        boldLook(rec, 14, kS4, kTimesBold, 360);
        break;
    case 4018:
        setMode(rec, 3, 9, 3);
        boldLook(rec, 14, kS4, kTimesBold, 253);
        break;
    case 4019:
        setMode(rec, 2, 0, 2);
        wideEyeTrainer(rec);
        break;
    case 4020:
        setMode(rec, 2, 0, 3);
        wideEyeTrainer(rec);
        break;
    case 4021:
    case 4022:
        // Both codes share this body; only the count depends on the code, 2 for 4021 and 3 for
        // 4022. Margin and width keep their defaults, 553 and 640.
        setMode(rec, 2, 1, code == 4021 ? 2 : 3);
        rec.font.size = 18;
        rec.delay.bFixed = 1;
        rec.windowHeight = 738;
        break;
    case 4023:
        setMode(rec, 2, 0, 3);
        rec.font.size = 22;
        // Same mode triple, size and height as 4020, but with margin 110 instead of 947 and the
        // default width of 640.
        rec.font.margin = 110;
        rec.windowHeight = 738;
        break;
    case 4024:
        setMode(rec, 2, 0, 3);
        boldLook(rec, 16, kS5, kTimesBold, 253);
        break;
    case 4025:
        setMode(rec, 2, 0, 2);
        boldLook(rec, 16, kS5, kTimesBold, 253);
        break;
    case 4026:
        setMode(rec, 2, 0, 3);
        boldLook(rec, 16, kS5, kTimesBold, 253);
        break;
    case 4027:
        setMode(rec, 2, 2, 1);
        boldLook(rec, 14, kS5, kTimesBold, 360);
        break;
    case 4028:
        setMode(rec, 2, 2, 2);
        boldLook(rec, 14, kS5, kTimesBold, 360);
        break;
    case 4029:
        setMode(rec, 2, 2, 3);
        boldLook(rec, 14, kS5, kTimesBold, 360);
        break;
    case 4030:
        setMode(rec, 4, 7, 1);
        formattedHighlight(rec);
        break;
    case 4031:
        setMode(rec, 2, 0, 1);
        wideEyeTrainer(rec);
        break;
    default:
        break; // 4000 and unknown codes: the defaults
    }
}

void StandardOptions::getStandardOptionName(std::string& name, std::string& setName, int code)
{
    setName = "# Standard";
    // Codes out of range use index 0, matching the defaults that getStandardOption gives them:
    // 4031 becomes 31, while 4050 becomes 0 and gets the name of 4000.
    const int index = code >= kFirstPreset && code <= kLastPreset ? code - kFirstPreset : 0;
    char key[16];
    std::snprintf(key, sizeof key, DisplayKeys::kPresetNameFormat, index);
    const platform::MacRomanText macRoman
        = platform::utf8ToMacRomanLossy(platform::StringTables::instance().text(DisplayKeys::kTable, key));
    // The cut is made on Mac Roman text, where a character is one byte, so it can't split one;
    // cutting UTF-8 could, since an accented letter takes two bytes there. The result may
    // therefore exceed 127 bytes once converted back.
    name = platform::macRomanToUtf8(macRoman.cut(127));
}
