#include "core/records/RecordBytes.h"

#include <algorithm>

RecordBytes::RecordBytes(std::size_t size) : mBytes(size, '\0') {}

RecordBytes::RecordBytes(std::string_view bytes, std::size_t size) : mBytes(size, '\0')
{
    mBytes.replace(0, std::min(size, bytes.size()), bytes.substr(0, size));
}

void RecordBytes::putUnsigned(std::size_t offset, std::uint32_t value, std::size_t length)
{
    if (!fits(offset, length))
        return;
    for (std::size_t i = 0; i < length; ++i)
        mBytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFFu);
}

std::uint32_t RecordBytes::unsignedAt(std::size_t offset, std::size_t length) const
{
    if (!fits(offset, length))
        return 0;
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < length; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(mBytes[offset + i])) << (8 * i);
    return value;
}

void RecordBytes::putUInt8(std::size_t offset, std::uint8_t value) { putUnsigned(offset, value, 1); }
void RecordBytes::putUInt16(std::size_t offset, std::uint16_t value) { putUnsigned(offset, value, 2); }
void RecordBytes::putUInt32(std::size_t offset, std::uint32_t value) { putUnsigned(offset, value, 4); }

void RecordBytes::putInt32(std::size_t offset, std::int32_t value)
{
    putUnsigned(offset, static_cast<std::uint32_t>(value), 4);
}

void RecordBytes::putText(std::size_t offset, const char* text, std::size_t fieldSize)
{
    if (fieldSize == 0 || !fits(offset, fieldSize))
        return;
    std::size_t length = 0;
    while (text && length + 1 < fieldSize && text[length] != '\0')
        ++length;
    std::fill_n(mBytes.begin() + static_cast<std::ptrdiff_t>(offset), fieldSize, '\0');
    if (length)
        mBytes.replace(offset, length, text, length);
}

std::uint8_t RecordBytes::uint8At(std::size_t offset) const
{
    return static_cast<std::uint8_t>(unsignedAt(offset, 1));
}

std::uint16_t RecordBytes::uint16At(std::size_t offset) const
{
    return static_cast<std::uint16_t>(unsignedAt(offset, 2));
}

std::uint32_t RecordBytes::uint32At(std::size_t offset) const { return unsignedAt(offset, 4); }

std::int32_t RecordBytes::int32At(std::size_t offset) const
{
    return static_cast<std::int32_t>(unsignedAt(offset, 4));
}

void RecordBytes::textAt(std::size_t offset, char* text, std::size_t fieldSize) const
{
    if (!text || fieldSize == 0)
        return;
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

void RecordBytes::bytesAt(std::size_t offset, char* bytes, std::size_t length) const
{
    if (!bytes)
        return;
    std::fill_n(bytes, length, '\0');
    if (fits(offset, length))
        std::copy_n(mBytes.data() + offset, length, bytes);
}
