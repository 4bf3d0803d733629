#pragma once

#include "core/records/FieldList.h"

#include <cstddef>
#include <cstdint>

class RecordBytes;

/// The rule that picks which self-paced test scores count for a base reading speed: each
/// switch turns its condition on. Kept by the site (globalConfig) and, as copies, in each
/// user's result filters. Stored image: 68 bytes, laid out by its field list below.
struct BrsRec {
    std::uint32_t bExcludeRepeatCancelled = 0; // leave out repeated takes and cancelled quizzes
    std::uint32_t bExcludeLowSpeed = 0;
    std::uint32_t bExcludeHighSpeed = 0;
    std::uint32_t bRequirePercent = 0;
    std::uint32_t lowSpeed = 0; // words per minute
    std::uint32_t highSpeed = 0; // words per minute
    std::uint32_t requiredPercent = 0;
    std::uint32_t reserved[10] = {};

    bool operator==(const BrsRec&) const = default;
};

/// The stored image, field by field (see FieldList.h).
template<class Visitor, MaybeConst<BrsRec> R> constexpr void fields(Visitor& v, R& rec)
{
    v.number(rec.bExcludeRepeatCancelled);
    v.number(rec.bExcludeLowSpeed);
    v.number(rec.bExcludeHighSpeed);
    v.number(rec.bRequirePercent);
    v.number(rec.lowSpeed);
    v.number(rec.highSpeed);
    v.number(rec.requiredPercent);
    v.numbers(rec.reserved); // kept in memory, so copied as they are
}

inline constexpr std::size_t kBrsRecSize = 68;

/// Writes the record's image at offset.
void writeBrsRec(RecordBytes& out, std::size_t offset, const BrsRec& rec);
/// Reads a record's image at offset.
BrsRec readBrsRec(const RecordBytes& in, std::size_t offset);
