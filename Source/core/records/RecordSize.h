#pragma once

#include "core/records/FieldList.h"
#include "core/records/MacRomanField.h"

#include <cstddef>

/// Walks a record's field list (see FieldList.h) and adds up the widths of its fields, at
/// compile time: the size of the record's image.
class RecordSize final {
public:
    constexpr std::size_t size() const { return mSize; }

    template<StoredNumber T> constexpr void number(const T&) { mSize += sizeof(T); }
    template<StoredNumber T, std::size_t N> constexpr void numbers(const T (&)[N]) { mSize += N * sizeof(T); }
    template<std::size_t N> constexpr void text(const char (&)[N]) { mSize += N; }
    template<std::size_t N> constexpr void verbatimText(const char (&)[N]) { mSize += N; }
    template<std::size_t N> constexpr void bytes(const char (&)[N]) { mSize += N; }
    template<std::size_t N> constexpr void text(const MacRomanField<N>&) { mSize += N; }
    template<std::size_t N> constexpr void verbatimText(const MacRomanField<N>&) { mSize += N; }
    template<std::size_t N> constexpr void bytes(const MacRomanField<N>&) { mSize += N; }
    constexpr void reserved(std::size_t length) { mSize += length; }

private:
    std::size_t mSize = 0;
};

/// The size of a record's image as its field list has it; each record checks it against its
/// stated size with a static_assert.
template<class Rec> consteval std::size_t recordSize()
{
    const Rec rec {};
    RecordSize counter;
    fields(counter, rec);
    return counter.size();
}
