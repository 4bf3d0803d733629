/*
 * Keeps a byte image in a string whose length is set at construction and stays fixed, since later
 * writes replace bytes one for one. Each access checks its whole span first, so a field straddling
 * the end is skipped entirely, not cut. Numbers pass through two helpers that shift bytes, which
 * makes the image independent of the host's byte order.
 */
#include "core/records/RecordBytes.h"

#include <algorithm>

RecordBytes::RecordBytes(std::size_t size)
    : mBytes(size, '\0')
{
}

RecordBytes::RecordBytes(std::string_view bytes, std::size_t size)
    : mBytes(size, '\0')
{
    mBytes.replace(0, std::min(size, bytes.size()), bytes.substr(0, size));
}

void RecordBytes::putUnsigned(std::size_t offset, std::uint64_t value, std::size_t length)
{
    if (!fits(offset, length))
        return;
    // Lowest byte first: 692 (0x2B4) in four bytes becomes B4 02 00 00.
    for (std::size_t i = 0; i < length; ++i)
        mBytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFFu);
}

std::uint64_t RecordBytes::unsignedAt(std::size_t offset, std::size_t length) const
{
    if (!fits(offset, length))
        return 0;
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < length; ++i)
        value |= std::uint64_t {static_cast<unsigned char>(mBytes[offset + i])} << (8 * i);
    return value;
}

void RecordBytes::putText(std::size_t offset, const char* text, std::size_t fieldSize)
{
    if (fieldSize == 0 || !fits(offset, fieldSize))
        return;
    // Stops one short of fieldSize to leave room for the terminator: "abcd" in a 4-byte field is
    // stored as "abc" and a zero. Null text keeps length 0, so the field is just zeroed.
    std::size_t length = 0;
    while (text && length + 1 < fieldSize && text[length] != '\0')
        ++length;
    putZeros(offset, fieldSize);
    if (length)
        mBytes.replace(offset, length, text, length);
}

void RecordBytes::textAt(std::size_t offset, char* text, std::size_t fieldSize) const
{
    if (!text || fieldSize == 0)
        return;
    // Cleared before the range check, so a field outside the image still gives the caller an
    // empty, terminated text.
    std::fill_n(text, fieldSize, '\0');
    if (!fits(offset, fieldSize))
        return;
    for (std::size_t i = 0; i + 1 < fieldSize && mBytes[offset + i] != '\0'; ++i)
        text[i] = mBytes[offset + i];
}

void RecordBytes::putBytes(std::size_t offset, const char* bytes, std::size_t length)
{
    if (bytes && fits(offset, length))
        mBytes.replace(offset, length, bytes, length);
}

void RecordBytes::putZeros(std::size_t offset, std::size_t length)
{
    if (fits(offset, length))
        std::fill_n(mBytes.begin() + static_cast<std::ptrdiff_t>(offset), length, '\0');
}

void RecordBytes::bytesAt(std::size_t offset, char* bytes, std::size_t length) const
{
    if (!bytes)
        return;
    std::fill_n(bytes, length, '\0');
    if (fits(offset, length))
        std::copy_n(mBytes.data() + offset, length, bytes);
}
