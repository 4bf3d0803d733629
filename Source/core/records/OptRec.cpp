#include "core/records/OptRec.h"

#include "core/records/RecordBytes.h"
#include "core/records/RecordReader.h"
#include "core/records/RecordSize.h"
#include "core/records/RecordWriter.h"

#include <algorithm>
#include <cstring>

static_assert(recordSize<ColorRec>() == 16);
static_assert(recordSize<BurstRec>() == 8);
static_assert(recordSize<DelayRec>() == 36);
static_assert(recordSize<FontRec>() == 332);
static_assert(recordSize<DisplayModeRec>() == 16);
static_assert(recordSize<OptRec>() == kOptRecSize);

namespace {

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
    writeRecord(out, 0, rec);
    return out.bytes();
}

OptRec decodeOptRec(std::string_view bytes)
{
    return readRecord<OptRec>(RecordBytes(bytes, kOptRecSize), 0);
}

bool displayModeOffersOption(std::int32_t mode, std::int32_t modeOpt)
{
    switch (mode) {
    case 0:
    case 1:
        return modeOpt == 0 || (modeOpt >= 2 && modeOpt <= 5);
    case 2:
        return modeOpt >= 0 && modeOpt <= 2;
    case 3:
    case 4:
        return modeOpt >= 6 && modeOpt <= 9;
    default:
        return false;
    }
}

void modeOptionCountLimits(std::int32_t modeOpt, std::int32_t& minimum, std::int32_t& maximum)
{
    switch (modeOpt) {
    case 0:
    case 2:
    case 7:
    case 9:
        minimum = 1;
        maximum = 20;
        break;
    case 1:
    case 8:
        minimum = 2;
        maximum = 4;
        break;
    case 3:
    case 4:
    case 5:
        minimum = 1;
        maximum = 5;
        break;
    default:
        minimum = 0;
        maximum = 100;
        break;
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
    for (std::int32_t* delay : {&d.longWordDelay, &d.sentenceDelay, &d.punctuationDelay, &d.beginningOfLineDelay,
             &d.beginningOfPageDelay, &d.minimumDelay})
        *delay = clampTo(*delay, kMinDelay, kMaxDelay);
    d.wordLength = clampTo(d.wordLength, kMinWordLength, kMaxWordLength);
    for (std::uint8_t* flag : {&d.bFixed, &d.bLongWordDelay, &d.bSentenceDelay, &d.bPuctuationDelay,
             &d.bBeginningOfLineDelay, &d.bBeginningOfPageDelay, &d.bMinimumDelay})
        *flag = oneOrZero(*flag);

    FontRec& f = rec.font;
    for (ColorRec* color : {&f.fontColor, &f.backgroundColor, &f.highlightBackgroundColor, &f.highlightFontColor})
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
