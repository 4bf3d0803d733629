#include "core/records/OptRec.h"

#include "core/records/RecordBytes.h"

#include <algorithm>
#include <cstring>

namespace {

// Offsets of the stored image.
constexpr std::size_t kLowSpeed = 0;
constexpr std::size_t kHighSpeed = 4;
constexpr std::size_t kSpeed = 8;
constexpr std::size_t kSpeechSpeed = 12;
constexpr std::size_t kTimer = 16;
constexpr std::size_t kUnit = 20;
constexpr std::size_t kWindowX = 24;
constexpr std::size_t kWindowY = 28;
constexpr std::size_t kWindowWidth = 32;
constexpr std::size_t kWindowHeight = 36;
constexpr std::size_t kBurst = 40;
constexpr std::size_t kDelay = 48;
constexpr std::size_t kFont = 84;
constexpr std::size_t kDisplayMode = 416;
constexpr std::size_t kHideProgress = 432;
constexpr std::size_t kHideControls = 433;

constexpr std::size_t kColorSize = 16;
constexpr std::size_t kFontMargin = 4 * kColorSize;
constexpr std::size_t kFontStyle = kFontMargin + 4;
constexpr std::size_t kFontSize = kFontStyle + 4;
constexpr std::size_t kFontName = kFontSize + 4;

void putColor(RecordBytes& out, std::size_t at, const ColorRec& c)
{
    out.putInt32(at, c.r);
    out.putInt32(at + 4, c.g);
    out.putInt32(at + 8, c.b);
    out.putInt32(at + 12, c.a);
}

ColorRec colorAt(const RecordBytes& in, std::size_t at)
{
    return {in.int32At(at), in.int32At(at + 4), in.int32At(at + 8), in.int32At(at + 12)};
}

std::int32_t clampTo(std::int32_t v, std::int32_t lo, std::int32_t hi)
{
    return std::clamp(v, lo, hi);
}

std::uint8_t oneOrZero(std::uint8_t v)
{
    return v ? 1 : 0;
}

void clampColor(ColorRec& c)
{
    for (std::int32_t* component : {&c.r, &c.g, &c.b, &c.a})
        *component = clampTo(*component, 0, optlimits::kMaxColorComponent);
}

} // namespace

std::string encodeOptRec(const OptRec& rec)
{
    RecordBytes out(kOptRecSize);
    out.putInt32(kLowSpeed, rec.lowSpeed);
    out.putInt32(kHighSpeed, rec.highSpeed);
    out.putInt32(kSpeed, rec.speed);
    out.putInt32(kSpeechSpeed, rec.speechSpeed);
    out.putUInt32(kTimer, rec.timer);
    out.putUInt16(kUnit, rec.unit);
    out.putInt32(kWindowX, rec.windowX);
    out.putInt32(kWindowY, rec.windowY);
    out.putInt32(kWindowWidth, rec.windowWidth);
    out.putInt32(kWindowHeight, rec.windowHeight);

    out.putInt32(kBurst, rec.burst.burstType);
    out.putInt32(kBurst + 4, rec.burst.burstNum);

    const DelayRec& d = rec.delay;
    out.putInt32(kDelay, d.longWordDelay);
    out.putInt32(kDelay + 4, d.wordLength);
    out.putInt32(kDelay + 8, d.sentenceDelay);
    out.putInt32(kDelay + 12, d.punctuationDelay);
    out.putInt32(kDelay + 16, d.beginningOfLineDelay);
    out.putInt32(kDelay + 20, d.beginningOfPageDelay);
    out.putInt32(kDelay + 24, d.minimumDelay);
    out.putUInt8(kDelay + 28, d.bFixed);
    out.putUInt8(kDelay + 29, d.bLongWordDelay);
    out.putUInt8(kDelay + 30, d.bSentenceDelay);
    out.putUInt8(kDelay + 31, d.bPuctuationDelay);
    out.putUInt8(kDelay + 32, d.bBeginningOfLineDelay);
    out.putUInt8(kDelay + 33, d.bBeginningOfPageDelay);
    out.putUInt8(kDelay + 34, d.bMinimumDelay);

    const FontRec& f = rec.font;
    putColor(out, kFont, f.fontColor);
    putColor(out, kFont + kColorSize, f.backgroundColor);
    putColor(out, kFont + 2 * kColorSize, f.highlightBackgroundColor);
    putColor(out, kFont + 3 * kColorSize, f.highlightFontColor);
    out.putInt32(kFont + kFontMargin, f.margin);
    out.putInt32(kFont + kFontStyle, f.style);
    out.putInt32(kFont + kFontSize, f.size);
    out.putText(kFont + kFontName, f.fontName, sizeof f.fontName);

    out.putInt32(kDisplayMode, rec.displayMode.mode);
    out.putInt32(kDisplayMode + 4, rec.displayMode.modeOpt);
    out.putInt32(kDisplayMode + 8, rec.displayMode.modeOptNum);
    out.putUInt8(kDisplayMode + 12, rec.displayMode.modeOptCombineRes);

    out.putUInt8(kHideProgress, rec.hideProgress);
    out.putUInt8(kHideControls, rec.hideControls);
    return out.bytes();
}

OptRec decodeOptRec(std::string_view bytes)
{
    const RecordBytes in(bytes, kOptRecSize);
    OptRec rec;
    rec.lowSpeed = in.int32At(kLowSpeed);
    rec.highSpeed = in.int32At(kHighSpeed);
    rec.speed = in.int32At(kSpeed);
    rec.speechSpeed = in.int32At(kSpeechSpeed);
    rec.timer = in.uint32At(kTimer);
    rec.unit = in.uint16At(kUnit);
    rec.windowX = in.int32At(kWindowX);
    rec.windowY = in.int32At(kWindowY);
    rec.windowWidth = in.int32At(kWindowWidth);
    rec.windowHeight = in.int32At(kWindowHeight);

    rec.burst.burstType = in.int32At(kBurst);
    rec.burst.burstNum = in.int32At(kBurst + 4);

    DelayRec& d = rec.delay;
    d.longWordDelay = in.int32At(kDelay);
    d.wordLength = in.int32At(kDelay + 4);
    d.sentenceDelay = in.int32At(kDelay + 8);
    d.punctuationDelay = in.int32At(kDelay + 12);
    d.beginningOfLineDelay = in.int32At(kDelay + 16);
    d.beginningOfPageDelay = in.int32At(kDelay + 20);
    d.minimumDelay = in.int32At(kDelay + 24);
    d.bFixed = in.uint8At(kDelay + 28);
    d.bLongWordDelay = in.uint8At(kDelay + 29);
    d.bSentenceDelay = in.uint8At(kDelay + 30);
    d.bPuctuationDelay = in.uint8At(kDelay + 31);
    d.bBeginningOfLineDelay = in.uint8At(kDelay + 32);
    d.bBeginningOfPageDelay = in.uint8At(kDelay + 33);
    d.bMinimumDelay = in.uint8At(kDelay + 34);

    FontRec& f = rec.font;
    f.fontColor = colorAt(in, kFont);
    f.backgroundColor = colorAt(in, kFont + kColorSize);
    f.highlightBackgroundColor = colorAt(in, kFont + 2 * kColorSize);
    f.highlightFontColor = colorAt(in, kFont + 3 * kColorSize);
    f.margin = in.int32At(kFont + kFontMargin);
    f.style = in.int32At(kFont + kFontStyle);
    f.size = in.int32At(kFont + kFontSize);
    in.textAt(kFont + kFontName, f.fontName, sizeof f.fontName);

    rec.displayMode.mode = in.int32At(kDisplayMode);
    rec.displayMode.modeOpt = in.int32At(kDisplayMode + 4);
    rec.displayMode.modeOptNum = in.int32At(kDisplayMode + 8);
    rec.displayMode.modeOptCombineRes = in.uint8At(kDisplayMode + 12);

    rec.hideProgress = in.uint8At(kHideProgress);
    rec.hideControls = in.uint8At(kHideControls);
    return rec;
}

bool displayModeOffersOption(std::int32_t mode, std::int32_t modeOpt)
{
    switch (mode) {
    case 0:
    case 1: return modeOpt == 0 || (modeOpt >= 2 && modeOpt <= 5);
    case 2: return modeOpt >= 0 && modeOpt <= 2;
    case 3:
    case 4: return modeOpt >= 6 && modeOpt <= 9;
    default: return false;
    }
}

void modeOptionCountLimits(std::int32_t modeOpt, std::int32_t& minimum, std::int32_t& maximum)
{
    switch (modeOpt) {
    case 0: case 2: case 7: case 9: minimum = 1; maximum = 20; break;
    case 1: case 8: minimum = 2; maximum = 4; break;
    case 3: case 4: case 5: minimum = 1; maximum = 5; break;
    default: minimum = 0; maximum = 100; break;
    }
}

void clampOptRec(OptRec& rec)
{
    using namespace optlimits;

    // The control bar divides by (high - low) / 19: keep the range at least that wide.
    rec.lowSpeed = clampTo(rec.lowSpeed, kMinSpeed, kMaxSpeed - kMinSpeedSpan);
    rec.highSpeed = clampTo(rec.highSpeed, rec.lowSpeed + kMinSpeedSpan, kMaxSpeed);
    if (rec.speed != 0)
        rec.speed = clampTo(rec.speed, rec.lowSpeed, rec.highSpeed);
    rec.speechSpeed = clampTo(rec.speechSpeed, kMinSpeechSpeed, kMaxSpeechSpeed);
    if (rec.unit > kMaxUnit)
        rec.unit = 0;

    rec.windowWidth = std::max(rec.windowWidth, kMinWindowWidth);
    rec.windowHeight = std::max(rec.windowHeight, kMinWindowHeight);

    if (rec.burst.burstType < 0 || rec.burst.burstType > kMaxBurstType)
        rec.burst.burstType = 0;
    rec.burst.burstNum = clampTo(rec.burst.burstNum, kMinBurstNum, kMaxBurstNum);

    DelayRec& d = rec.delay;
    for (std::int32_t* delay : {&d.longWordDelay, &d.sentenceDelay, &d.punctuationDelay,
                                &d.beginningOfLineDelay, &d.beginningOfPageDelay, &d.minimumDelay})
        *delay = clampTo(*delay, kMinDelay, kMaxDelay);
    d.wordLength = clampTo(d.wordLength, kMinWordLength, kMaxWordLength);
    for (std::uint8_t* flag : {&d.bFixed, &d.bLongWordDelay, &d.bSentenceDelay, &d.bPuctuationDelay,
                               &d.bBeginningOfLineDelay, &d.bBeginningOfPageDelay, &d.bMinimumDelay})
        *flag = oneOrZero(*flag);

    FontRec& f = rec.font;
    for (ColorRec* color : {&f.fontColor, &f.backgroundColor, &f.highlightBackgroundColor,
                            &f.highlightFontColor})
        clampColor(*color);
    f.margin = clampTo(f.margin, kMinMargin, kMaxMargin);
    f.size = clampTo(f.size, kMinFontSize, kMaxFontSize);
    f.fontName[sizeof f.fontName - 1] = '\0';
    if (f.fontName[0] == '\0')
        std::strcpy(f.fontName, kDefaultOptFontName);

    DisplayModeRec& m = rec.displayMode;
    if (m.mode < 0 || m.mode > kMaxMode)
        m.mode = 0;
    if (!displayModeOffersOption(m.mode, m.modeOpt))
        m.modeOpt = m.mode >= 3 ? 6 : 0; // the first option the mode offers
    std::int32_t minimum = 0;
    std::int32_t maximum = 0;
    modeOptionCountLimits(m.modeOpt, minimum, maximum);
    m.modeOptNum = clampTo(m.modeOptNum, minimum, maximum);
    m.modeOptCombineRes &= 1; // the dialog and the engine read bit 0

    rec.hideProgress = oneOrZero(rec.hideProgress);
    rec.hideControls = oneOrZero(rec.hideControls);
}
