#pragma once

#include "core/records/FieldList.h"
#include "core/records/FontRec.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// What ends a burst and how many of them: burstType 0 sentences, 1 words, 2 line ends
/// (display lines under the highlight options), 3 punctuation marks, 4 flashes.
struct BurstRec {
    std::int32_t burstType = 0;
    std::int32_t burstNum = 0; // 1 to 999

    bool operator==(const BurstRec&) const = default;
};

/// The stored image of the burst rule (8 bytes), field by field (see FieldList.h).
template<class Visitor, MaybeConst<BurstRec> R> constexpr void fields(Visitor& v, R& rec)
{
    v.number(rec.burstType);
    v.number(rec.burstNum);
}

/// The extra delays of the display engine, in milliseconds (wordLength in characters);
/// each flag switches its delay on, bFixed paces at a fixed rate.
struct DelayRec {
    std::int32_t longWordDelay = 0;
    std::int32_t wordLength = 0;
    std::int32_t sentenceDelay = 0;
    std::int32_t punctuationDelay = 0;
    std::int32_t beginningOfLineDelay = 0;
    std::int32_t beginningOfPageDelay = 0;
    std::int32_t minimumDelay = 0;
    std::uint8_t bFixed = 0;
    std::uint8_t bLongWordDelay = 0;
    std::uint8_t bSentenceDelay = 0;
    std::uint8_t bPuctuationDelay = 0;
    std::uint8_t bBeginningOfLineDelay = 0;
    std::uint8_t bBeginningOfPageDelay = 0;
    std::uint8_t bMinimumDelay = 0;

    bool operator==(const DelayRec&) const = default;
};

/// The stored image of the delays (36 bytes), field by field (see FieldList.h).
template<class Visitor, MaybeConst<DelayRec> R> constexpr void fields(Visitor& v, R& rec)
{
    v.number(rec.longWordDelay);
    v.number(rec.wordLength);
    v.number(rec.sentenceDelay);
    v.number(rec.punctuationDelay);
    v.number(rec.beginningOfLineDelay);
    v.number(rec.beginningOfPageDelay);
    v.number(rec.minimumDelay);
    v.number(rec.bFixed);
    v.number(rec.bLongWordDelay);
    v.number(rec.bSentenceDelay);
    v.number(rec.bPuctuationDelay);
    v.number(rec.bBeginningOfLineDelay);
    v.number(rec.bBeginningOfPageDelay);
    v.number(rec.bMinimumDelay);
    v.reserved(1);
}

/// Display mode (0 Center Text, 1 Upper Left, 2 Eye Trainer, 3 Unformatted Page,
/// 4 Formatted Page), its option (0 to 9), how many per chunk, and the remainder switch.
struct DisplayModeRec {
    std::int32_t mode = 0;
    std::int32_t modeOpt = 0;
    std::int32_t modeOptNum = 0;
    std::uint8_t modeOptCombineRes = 0;

    bool operator==(const DisplayModeRec&) const = default;
};

/// The stored image of the display mode (16 bytes), field by field (see FieldList.h).
template<class Visitor, MaybeConst<DisplayModeRec> R> constexpr void fields(Visitor& v, R& rec)
{
    v.number(rec.mode);
    v.number(rec.modeOpt);
    v.number(rec.modeOptNum);
    v.number(rec.modeOptCombineRes);
    v.reserved(3);
}

/// A user's reading options. Its stored image is 436 bytes, laid out by its field list below;
/// unit is 0 WPM, 1 CPS, 2 CPM. A speed of 0 marks a record that has never been filled.
struct OptRec {
    std::int32_t lowSpeed = 0;
    std::int32_t highSpeed = 0;
    std::int32_t speed = 0;
    std::int32_t speechSpeed = 0;
    std::uint32_t timer = 0; // seconds
    std::uint16_t unit = 0;
    std::int32_t windowX = 0; // -1 while not set
    std::int32_t windowY = 0;
    std::int32_t windowWidth = 0;
    std::int32_t windowHeight = 0;
    BurstRec burst;
    DelayRec delay;
    FontRec font;
    DisplayModeRec displayMode;
    std::uint8_t hideProgress = 0; // 1 hides the slider bar
    std::uint8_t hideControls = 0; // 1 hides the control bar

    bool operator==(const OptRec&) const = default;
};

/// The stored image, field by field (see FieldList.h). Reserved bytes and the bytes after the
/// font name's terminator are written as zero and ignored on reading.
template<class Visitor, MaybeConst<OptRec> R> constexpr void fields(Visitor& v, R& rec)
{
    v.number(rec.lowSpeed);
    v.number(rec.highSpeed);
    v.number(rec.speed);
    v.number(rec.speechSpeed);
    v.number(rec.timer);
    v.number(rec.unit);
    v.reserved(2);
    v.number(rec.windowX);
    v.number(rec.windowY);
    v.number(rec.windowWidth);
    v.number(rec.windowHeight);
    fields(v, rec.burst);
    fields(v, rec.delay);
    fields(v, rec.font);
    fields(v, rec.displayMode);
    v.number(rec.hideProgress);
    v.number(rec.hideControls);
    v.reserved(1); // a byte without meaning, written as zero
    v.reserved(1);
}

inline constexpr std::size_t kOptRecSize = 436;
/// The font of the default options, also put in place of an empty name.
inline constexpr char kDefaultOptFontName[] = "ArialMT";

/// The 436-byte stored image of a record.
std::string encodeOptRec(const OptRec& rec);
/// A record from its stored image; a shorter image reads as if zero-filled, bytes past 436
/// are ignored. The font name comes back terminated.
OptRec decodeOptRec(std::string_view bytes);

/// Limits of the fields, as the option dialogs keep them.
namespace optlimits {
inline constexpr std::int32_t kMinSpeed = 1;
inline constexpr std::int32_t kMaxSpeed = 999999;
inline constexpr std::int32_t kMinSpeedSpan = 19; // the control bar steps (high - low) / 19
inline constexpr std::int32_t kMinSpeechSpeed = 1;
inline constexpr std::int32_t kMaxSpeechSpeed = 20;
inline constexpr std::uint16_t kMaxUnit = 2;
inline constexpr std::int32_t kMinWindowWidth = 640; // the reading window's minimum size
inline constexpr std::int32_t kMinWindowHeight = 460;
inline constexpr std::int32_t kMaxBurstType = 4;
inline constexpr std::int32_t kMinBurstNum = 1;
inline constexpr std::int32_t kMaxBurstNum = 999;
inline constexpr std::int32_t kMinDelay = 100;
inline constexpr std::int32_t kMaxDelay = 32000;
inline constexpr std::int32_t kMinWordLength = 5;
inline constexpr std::int32_t kMaxWordLength = 80;
inline constexpr std::int32_t kMaxColorComponent = 65535;
inline constexpr std::int32_t kMinMargin = 20;
inline constexpr std::int32_t kMaxMargin = 32000;
inline constexpr std::int32_t kMinFontSize = 4;
inline constexpr std::int32_t kMaxFontSize = 512;
inline constexpr std::int32_t kMaxMode = 4;
inline constexpr std::int32_t kMaxModeOption = 9;
} // namespace optlimits

/// Whether any of the seven switches of the delays (the fixed rate included) is on: what the
/// control bar's fine-tune picture shows.
bool fineTuneOn(const DelayRec& delay);

/// Whether the display mode offers the option (modes 0 and 1: 0, 2, 3, 4, 5; mode 2: 0, 1, 2;
/// modes 3 and 4: 6 to 9).
bool displayModeOffersOption(std::int32_t mode, std::int32_t modeOpt);
/// The lower and upper limit of the count of an option (option 6 and unknown codes: 0 to 100).
void modeOptionCountLimits(std::int32_t modeOpt, std::int32_t& minimum, std::int32_t& maximum);

/// Whether a stored image can be a record of ours at all, before any field is brought within
/// its limits: the kinds (unit, burst type, display mode and its option) are ones the program
/// knows, every switch byte (the delay flags, the remainder switch and the two bar switches)
/// is 0 or 1, and the font name ends within its field and holds no control byte. A shorter
/// image counts as zero-filled. Every record the program writes passes: the defaults, the
/// presets, a record never filled and every record clampOptRec has been through; a file that
/// fails is not an options file (or not one any more), and clamping it would only dress up
/// garbage as settings.
bool isPlausibleOptRec(std::string_view image);

/// Brings every field of a record read from a file within the limits of the option dialogs,
/// so that no later code divides by zero or reads past a name: speeds 1 to 999999 with the
/// upper limit at least 19 above the lower and the speed between them, speech speed 1 to 20,
/// unit 0 to 2, the window at least its minimum size, burst kind 0 to 4 and count 1 to 999,
/// delays 100 to 32000 ms and word length 5 to 80, colours 0 to 65535, margin and font size
/// sane, a terminated non-empty font name without control bytes, a mode with an option it offers and a count within
/// that option's limits, and switches 0 or 1. A speed of 0 (never filled) is left as it is,
/// for the defaults to replace.
void clampOptRec(OptRec& rec);
