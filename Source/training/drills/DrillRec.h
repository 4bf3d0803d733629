#pragma once

#include "core/records/FieldList.h"
#include "core/records/MacRomanField.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// The header of one drill in a drill set file: its name and the number of session records
/// that follow it. 284 bytes, little-endian.
struct DrillRec {
    MacRomanField<81> name; // at most kMaxDrillNameBytes are used
    std::int16_t sessionCount = 0;
    MacRomanField<200> description; // kept as read, never shown

    bool operator==(const DrillRec&) const = default;
};

template<class Visitor, MaybeConst<DrillRec> R> constexpr void fields(Visitor& v, R& rec)
{
    v.text(rec.name); // 0
    v.reserved(1);
    v.number(rec.sessionCount); // 82
    v.bytes(rec.description); // 84
}

inline constexpr std::size_t kDrillRecSize = 284;
/// Longest drill name, in Mac Roman bytes.
inline constexpr std::size_t kMaxDrillNameBytes = 79;

std::string encodeDrillRec(const DrillRec& rec);
/// A header from its stored image; the name comes back terminated.
DrillRec decodeDrillRec(std::string_view bytes);
