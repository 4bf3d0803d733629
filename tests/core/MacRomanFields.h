#pragma once

// For tests that lay out or inspect a record's Mac Roman text fields. The program itself
// reaches a field's bytes only through its record's layout; these helpers do the same, so a
// test can plant the unterminated or padded bytes a damaged or foreign file holds.

#include "core/records/MacRomanField.h"
#include "core/records/RecordBytes.h"
#include "core/records/RecordReader.h"
#include "core/records/RecordWriter.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace lumtest {

/// Puts Mac Roman bytes into the field, cut to fit, zeros after them.
template<std::size_t N> void putText(MacRomanField<N>& field, std::string_view macRoman)
{
    field.setText(platform::MacRomanText(macRoman));
}

/// The field's text as its Mac Roman bytes, up to the terminator.
template<std::size_t N> std::string textOf(const MacRomanField<N>& field)
{
    return field.text().bytes();
}

/// Sets all N bytes of the field as they are (zero-filled when raw is shorter), as reading a
/// stored image byte for byte would.
template<std::size_t N> void putRawBytes(MacRomanField<N>& field, std::string_view raw)
{
    const RecordBytes image(raw, N);
    RecordReader reader(image, 0);
    reader.bytes(field);
}

/// All N bytes of the field, what follows the terminator included.
template<std::size_t N> std::string rawBytes(const MacRomanField<N>& field)
{
    RecordBytes image(N);
    RecordWriter writer(image, 0);
    writer.bytes(field);
    return image.bytes();
}

} // namespace lumtest
