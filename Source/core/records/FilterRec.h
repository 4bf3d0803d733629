#pragma once

#include "core/records/FieldList.h"
#include "core/records/MacRomanField.h"

#include <cstddef>
#include <cstdint>

class RecordBytes;

/// One result filter: which tests are listed and by which story names. Stored image:
/// 532 bytes, laid out by its field list below.
struct FilterRec {
    std::int32_t viewOption = 0; // 1 all tests, 2 self-paced only, 3 forced-speed only
    std::int32_t excludeRepeatedCanceledFS = 0; // forced-speed: first take of a story only
    std::int32_t alwaysMatchBRS = 0; // the filter's rule follows the site's rule
    std::int32_t bUsePartialNameSP = 0;
    std::int32_t bUsePartialNameFS = 0;
    MacRomanField<256> partialNameSP; // part of a story name
    MacRomanField<256> partialNameFS;

    bool operator==(const FilterRec&) const = default;
};

/// The stored image, field by field (see FieldList.h). The names travel byte for byte, what
/// follows their terminator included.
template<class Visitor, MaybeConst<FilterRec> R> constexpr void fields(Visitor& v, R& rec)
{
    v.number(rec.viewOption);
    v.number(rec.excludeRepeatedCanceledFS);
    v.number(rec.alwaysMatchBRS);
    v.number(rec.bUsePartialNameSP);
    v.number(rec.bUsePartialNameFS);
    v.verbatimText(rec.partialNameSP);
    v.verbatimText(rec.partialNameFS);
}

inline constexpr std::size_t kFilterRecSize = 532;

/// Writes the record's image at offset. The names are copied byte for byte, their last byte
/// always zero.
void writeFilterRec(RecordBytes& out, std::size_t offset, const FilterRec& rec);
/// Reads a record's image at offset; both names come back terminated at their last byte at
/// the latest.
FilterRec readFilterRec(const RecordBytes& in, std::size_t offset);
