/*
 * Converts reading options to and from their stored image and guards against bad stored values in
 * two separate stages. The plausibility test looks at the raw image and rejects bytes that cannot
 * be an options record, without changing anything. Clamping works on a decoded record and pulls
 * its values into range, so it has to come after that test, or the evidence of garbage would be
 * gone. Decoding itself applies no limits.
 */
#include "core/records/OptRec.h"

#include "core/records/RecordBytes.h"
#include "core/records/RecordReader.h"
#include "core/records/RecordSize.h"
#include "core/records/RecordWriter.h"

#include <algorithm>
#include <cstring>
#include <iterator>

// Each sub-record is measured alone, so two wrong sizes that cancel out in the total are still
// caught. The total is 40 bytes up to the window height, then 8 + 36 + 332 + 16, then 4 for the
// two bar switches and the reserved bytes.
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

// A byte a font name can hold: anything but the control bytes (above 0x7F are Mac Roman letters).
bool isNameByte(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x20 && byte != 0x7F;
}

bool isNameText(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), isNameByte);
}

// Walks the field list over a stored image and checks every text field in the bytes
// themselves: the reader cuts a name that never ends, which would hide that it is garbage.
class TextFieldCheck final {
public:
    explicit TextFieldCheck(std::string_view image)
        : mImage(image)
    {
    }
    bool ok() const { return mOk; }

    // The walker gets a record only for its field types: the value is ignored and just the width
    // moves the offset, which therefore has to advance in every field kind exactly as the reader
    // does.
    template<StoredNumber T> void number(const T&) { mOffset += sizeof(T); }
    template<StoredNumber T, std::size_t N> void numbers(const T (&)[N]) { mOffset += N * sizeof(T); }
    template<std::size_t N> void text(const char (&)[N]) { check(N); }
    template<std::size_t N> void verbatimText(const char (&)[N]) { check(N); }
    template<std::size_t N> void bytes(const char (&)[N]) { mOffset += N; }
    template<std::size_t N> void text(const MacRomanField<N>&) { check(N); }
    template<std::size_t N> void verbatimText(const MacRomanField<N>&) { check(N); }
    template<std::size_t N> void bytes(const MacRomanField<N>&) { mOffset += N; }
    void reserved(std::size_t length) { mOffset += length; }

private:
    void check(std::size_t fieldSize)
    {
        // The start is capped because substr throws when it lies past the end; a field beyond the
        // image comes out empty and fails for lack of a terminator.
        const std::string_view field = mImage.substr(std::min(mOffset, mImage.size()), fieldSize);
        const std::size_t end = field.find('\0');
        // Bytes after the first zero are not looked at, and an empty name passes, as a never
        // filled record needs. One bad field keeps mOk false for good.
        mOk = mOk && end != std::string_view::npos && isNameText(field.substr(0, end));
        mOffset += fieldSize;
    }

    std::string_view mImage;
    std::size_t mOffset = 0;
    bool mOk = true;
};

bool isSwitch(std::uint8_t v)
{
    return v <= 1;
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

bool isPlausibleOptRec(std::string_view image)
{
    using namespace optlimits;
    const RecordBytes in(image, kOptRecSize); // a short image reads zero-filled, as on loading
    TextFieldCheck texts(in.bytes());
    // A default record serves as the template for the walk; the bytes checked are those of the
    // image.
    const OptRec layout {};
    fields(texts, layout);

    const OptRec rec = readRecord<OptRec>(in, 0);
    const DelayRec& d = rec.delay;
    const std::uint8_t switches[] = {d.bFixed, d.bLongWordDelay, d.bSentenceDelay, d.bPuctuationDelay,
        d.bBeginningOfLineDelay, d.bBeginningOfPageDelay, d.bMinimumDelay, rec.displayMode.modeOptCombineRes,
        rec.hideProgress, rec.hideControls};
    const DisplayModeRec& m = rec.displayMode;
    // Mode and option are tested separately here, so mode 2 with option 9 passes; clampOptRec then
    // settles the pair to option 0. Unit needs no lower test, being unsigned.
    return texts.ok() && rec.unit <= kMaxUnit && rec.burst.burstType >= 0 && rec.burst.burstType <= kMaxBurstType
        && m.mode >= 0 && m.mode <= kMaxMode && m.modeOpt >= 0 && m.modeOpt <= kMaxModeOption
        && std::all_of(std::begin(switches), std::end(switches), isSwitch);
}

bool fineTuneOn(const DelayRec& d)
{
    return d.bFixed || d.bLongWordDelay || d.bSentenceDelay || d.bPuctuationDelay || d.bBeginningOfLineDelay
        || d.bBeginningOfPageDelay || d.bMinimumDelay;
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
    // Relies on lowSpeed being limited first, to at most 999980, so the lower bound here never
    // exceeds 999999, as std::clamp requires. A range of 500 to 300 becomes 500 to 519.
    rec.highSpeed = clampTo(rec.highSpeed, rec.lowSpeed + kMinSpeedSpan, kMaxSpeed);
    // Comes after both range ends are final; 0 is kept because it marks a record never filled.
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
    // Any nonzero byte counts as on, so a stored 7 becomes 1.
    for (std::uint8_t* flag : {&d.bFixed, &d.bLongWordDelay, &d.bSentenceDelay, &d.bPuctuationDelay,
             &d.bBeginningOfLineDelay, &d.bBeginningOfPageDelay, &d.bMinimumDelay})
        *flag = oneOrZero(*flag);

    FontRec& f = rec.font;
    for (ColorRec* color : {&f.fontColor, &f.backgroundColor, &f.highlightBackgroundColor, &f.highlightFontColor})
        clampColor(*color);
    f.margin = clampTo(f.margin, kMinMargin, kMaxMargin);
    f.size = clampTo(f.size, kMinFontSize, kMaxFontSize);
    // Set again, the name is cut before the field's last byte.
    f.fontName.setText(f.fontName.text());
    // A rejected name is emptied here so that the next test replaces it with the default font; the
    // two tests must stay in this order.
    if (!isNameText(f.fontName.text().bytes())) // no font has such a name: the record would not pass as ours
        f.fontName.setText({});
    if (f.fontName.empty())
        f.fontName.setText(platform::MacRomanText(kDefaultOptFontName));

    DisplayModeRec& m = rec.displayMode;
    // Mode, option and count are settled in this order, since each depends on the one before. Mode
    // 3 with option 2 and count 500 turns into option 6, whose limits are 0 to 100, and so count
    // 100.
    if (m.mode < 0 || m.mode > kMaxMode)
        m.mode = 0;
    if (!displayModeOffersOption(m.mode, m.modeOpt))
        m.modeOpt = m.mode >= 3 ? 6 : 0; // the first option the mode offers
    std::int32_t minimum = 0;
    std::int32_t maximum = 0;
    modeOptionCountLimits(m.modeOpt, minimum, maximum);
    m.modeOptNum = clampTo(m.modeOptNum, minimum, maximum);
    // Unlike the other switches this keeps bit 0 alone: a stored 2 becomes 0, not 1.
    m.modeOptCombineRes &= 1; // the dialog and the engine read bit 0

    rec.hideProgress = oneOrZero(rec.hideProgress);
    rec.hideControls = oneOrZero(rec.hideControls);
}
