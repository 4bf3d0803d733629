#pragma once

#include "core/records/FieldList.h"
#include "core/records/MacRomanField.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// One session of a drill: the drill text, the preset options and the speed rule of one
/// paced reading. 548 bytes, little-endian.
/// A name field of a session, Mac Roman.
using SessionNameField = MacRomanField<81>;

struct DrillSessionRec {
    SessionNameField textSet; // drill text set
    SessionNameField textName; // drill text, without ".txt"
    SessionNameField optSet; // custom option set
    SessionNameField optName; // option within that set
    std::uint32_t speedType = 0; // 0 base speed, 1 explicit, 2 goal speed, 3 between the two
    double brsFactor = 0.0;
    std::uint8_t forceToChar = 0;
    std::int32_t explicitSpeed = 0;
    std::int32_t unit = 0; // 0 WPM, 1 CPS, 2 CPM
    std::int32_t speechSpeedMarker = 0; // kSpeechSpeedMarker when speechSpeed was set
    std::int32_t speechSpeed = 0;
    std::int32_t spare = 0; // never set, kept as read
    double goalFactor = 0.0;
    std::int32_t percentBetween = 0;

    bool operator==(const DrillSessionRec&) const = default;
};

template<class Visitor, MaybeConst<DrillSessionRec> R> constexpr void fields(Visitor& v, R& rec)
{
    v.text(rec.textSet); // 0
    v.text(rec.textName); // 81
    v.text(rec.optSet); // 162
    v.text(rec.optName); // 243
    v.number(rec.speedType); // 324
    v.number(rec.brsFactor); // 328
    v.number(rec.forceToChar); // 336
    v.reserved(3);
    v.number(rec.explicitSpeed); // 340
    v.number(rec.unit); // 344
    v.number(rec.speechSpeedMarker); // 348
    v.number(rec.speechSpeed); // 352
    v.number(rec.spare); // 356
    v.number(rec.goalFactor); // 360
    v.number(rec.percentBetween); // 368
    v.reserved(176);
}

inline constexpr std::size_t kDrillSessionRecSize = 548;
/// The marker that says a session's speech speed was set for it.
inline constexpr std::int32_t kSpeechSpeedMarker = 99;
/// The speech speed of a session saved before sessions had one.
inline constexpr std::int32_t kDefaultSessionSpeechSpeed = 8;

/// One of a session's four name fields (Mac Roman, as stored) as the UTF-8 name the stores
/// and the screen take.
std::string sessionName(const SessionNameField& field);

std::string encodeDrillSessionRec(const DrillSessionRec& rec);
/// A session from its stored image; the four names come back terminated.
DrillSessionRec decodeDrillSessionRec(std::string_view bytes);
