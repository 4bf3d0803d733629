#pragma once

#include <concepts>
#include <limits>
#include <type_traits>

// How a fixed-layout record is described once and then read, written and measured.
//
// Each record has one field list beside its struct, a function template
//
//     template <class Visitor, MaybeConst<BrsRec> R>
//     constexpr void fields(Visitor& v, R& rec)
//     {
//         v.number(rec.bExcludeRepeatCancelled);
//         ...
//     }
//
// that names the stored fields in their stored order. No offset is written down: each field
// starts where the one before it ends. The same list is walked by RecordWriter (record to
// image), RecordReader (image to record) and RecordSize (the image's size at compile time,
// checked by a static_assert beside the record's read and write functions). The field kinds:
//
//   v.number(x)            an integer or a float of its own width, little-endian
//   v.numbers(array)       an array of those, one after the other
//   v.text(chars)          zero-terminated text: the text, then zeros; the last byte is always zero
//   v.verbatimText(chars)  zero-terminated text whose bytes after the terminator travel as they
//                          are; the last byte is always zero
//   v.bytes(chars)         bytes as they are
//   v.reserved(n)          n bytes the record does not keep: zeros when written, skipped when read
//
// The three text kinds take a MacRomanField (MacRomanField.h) as well as a char array: a field
// that holds Mac Roman text is a MacRomanField, whose bytes only these walkers touch; plain
// char arrays are for bytes that are not text (reserved runs kept as read).
//
// A sub-record is listed by calling its own list: fields(v, rec.font).

/// R is Rec or const Rec: the writer walks a record it must not change, the reader one it fills.
template<class R, class Rec>
concept MaybeConst = std::same_as<std::remove_const_t<R>, Rec>;

/// A number stored in its own width: an integer (not bool, whose width is the compiler's
/// choice) or an IEEE single or double.
template<class T>
concept StoredNumber = (std::integral<T> && !std::same_as<T, bool> && sizeof(T) <= 8)
    || (std::floating_point<T> && std::numeric_limits<T>::is_iec559 && (sizeof(T) == 4 || sizeof(T) == 8));
