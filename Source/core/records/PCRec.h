#pragma once

#include "core/records/FieldList.h"
#include "core/records/MacRomanField.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// One option of a custom option set as its set file stores it: 692 bytes, little-endian.
/// The layout differs from OptRec's: colours carry no alpha, the font style is spread over a
/// weight and three flags, the timer is split into minutes and seconds, and the display mode
/// and its count are written twice. PCRecConversion maps it to and from an OptionFileRec.
struct PCRec {
    MacRomanField<81> name; // at most 63 characters are used
    std::int32_t speed = 0;
    std::int32_t backgroundColor[3] = {}; // red, green, blue
    std::int32_t modeCopy = 0; // mode, written again here and never read
    std::int32_t modeOptNumCopies[2] = {}; // modeOptNum, written twice here and never read
    std::int32_t burstType = 0;
    std::int32_t lowSpeed = 0;
    std::int32_t highSpeed = 0;
    std::int32_t unit = 0;
    std::int32_t bLongWordDelay = 0;
    std::int32_t longWordDelay = 0;
    std::int32_t wordLength = 0;
    std::int32_t bSentenceDelay = 0;
    std::int32_t sentenceDelay = 0;
    std::int32_t bPuctuationDelay = 0;
    std::int32_t punctuationDelay = 0;
    std::int32_t bFixed = 0;
    MacRomanField<80> fontName;
    std::int32_t fontColor[3] = {};
    std::int32_t weight = 0; // kBoldWeight for a bold font (style bit 1)
    std::int32_t styleBit4 = 0; // flag of style bit 4
    std::int32_t styleBit8 = 0; // flag of style bit 8
    std::int32_t size = 0;
    std::int32_t windowX = 0;
    std::int32_t windowY = 0;
    std::int32_t windowWidth = 0;
    std::int32_t windowHeight = 0;
    std::int32_t margin = 0;
    std::uint8_t showProgress = 0; // 1 when the slider bar shows
    std::uint8_t showControls = 0; // 1 when the control bar shows
    std::int16_t timerMinutes = 0;
    std::int16_t timerSeconds = 0;
    std::uint8_t styleBit2 = 0; // flag of style bit 2
    std::int32_t mode = 0;
    std::int32_t modeOpt = 0;
    std::int32_t modeOptNum = 0;
    std::uint8_t modeOptCombineRes = 0;
    std::int32_t highlightBackgroundColor[3] = {};
    std::int32_t highlightFontColor[3] = {};
    std::int32_t bBeginningOfLineDelay = 0;
    std::int32_t beginningOfLineDelay = 0;
    std::int32_t bBeginningOfPageDelay = 0;
    std::int32_t beginningOfPageDelay = 0;
    std::int32_t bMinimumDelay = 0;
    std::int32_t minimumDelay = 0;
    std::int32_t burstNum = 0;
    std::int32_t speechSpeed = 0;

    bool operator==(const PCRec&) const = default;
};

/// The stored image, field by field (see FieldList.h); the reserved runs are written as zero
/// and skipped on reading.
template<class Visitor, MaybeConst<PCRec> R> constexpr void fields(Visitor& v, R& rec)
{
    v.text(rec.name); // 0
    v.reserved(3);
    v.number(rec.speed); // 84
    v.reserved(4);
    v.numbers(rec.backgroundColor); // 92
    v.reserved(4);
    v.number(rec.modeCopy); // 108
    v.numbers(rec.modeOptNumCopies); // 112
    v.number(rec.burstType); // 120
    v.reserved(8);
    v.number(rec.lowSpeed); // 132
    v.number(rec.highSpeed);
    v.number(rec.unit);
    v.number(rec.bLongWordDelay); // 144
    v.number(rec.longWordDelay);
    v.number(rec.wordLength);
    v.number(rec.bSentenceDelay);
    v.number(rec.sentenceDelay); // 160
    v.number(rec.bPuctuationDelay);
    v.number(rec.punctuationDelay);
    v.number(rec.bFixed);
    v.text(rec.fontName); // 176
    v.reserved(4);
    v.numbers(rec.fontColor); // 260
    v.reserved(16);
    v.number(rec.weight); // 288
    v.number(rec.styleBit4);
    v.number(rec.styleBit8);
    v.number(rec.size); // 300
    v.reserved(4);
    v.number(rec.windowX); // 308
    v.number(rec.windowY);
    v.number(rec.windowWidth);
    v.number(rec.windowHeight);
    v.number(rec.margin); // 324
    v.number(rec.showProgress); // 328
    v.number(rec.showControls);
    v.number(rec.timerMinutes); // 330
    v.number(rec.timerSeconds);
    v.reserved(80);
    v.number(rec.styleBit2); // 414
    v.reserved(1);
    v.number(rec.mode); // 416
    v.number(rec.modeOpt);
    v.number(rec.modeOptNum);
    v.number(rec.modeOptCombineRes); // 428
    v.reserved(3);
    v.reserved(4);
    v.numbers(rec.highlightBackgroundColor); // 436
    v.reserved(4);
    v.numbers(rec.highlightFontColor); // 452
    v.number(rec.bBeginningOfLineDelay); // 464
    v.number(rec.beginningOfLineDelay);
    v.number(rec.bBeginningOfPageDelay);
    v.number(rec.beginningOfPageDelay);
    v.number(rec.bMinimumDelay); // 480
    v.number(rec.minimumDelay);
    v.number(rec.burstNum); // 488
    v.reserved(60);
    v.number(rec.speechSpeed); // 552
    v.reserved(136);
}

inline constexpr std::size_t kPCRecSize = 692;
/// The weight that marks a bold font.
inline constexpr std::int32_t kBoldWeight = 3;

/// The 692-byte stored image of a record.
std::string encodePCRec(const PCRec& rec);
/// A record from its stored image (a shorter image reads as if zero-filled); both texts come
/// back terminated.
PCRec decodePCRec(std::string_view bytes);
