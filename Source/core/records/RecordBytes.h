#pragma once

#include "core/records/FieldList.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

/// The byte image of a stored record: a fixed number of bytes, written and read field by
/// field at their offsets, every number little-endian whatever the host. Fields that would
/// reach past the end are neither written nor read (they read as zero).
class RecordBytes final {
public:
    /// An image of size zero bytes.
    explicit RecordBytes(std::size_t size);
    /// The first size bytes of a file; a shorter file is zero-filled to size.
    RecordBytes(std::string_view bytes, std::size_t size);

    std::size_t size() const { return mBytes.size(); }
    const std::string& bytes() const { return mBytes; }

    /// Any stored number, in as many bytes as its type is wide.
    template<StoredNumber T> void putNumber(std::size_t offset, T value)
    {
        putUnsigned(offset, std::bit_cast<Unsigned<sizeof(T)>>(value), sizeof(T));
    }
    template<StoredNumber T> T numberAt(std::size_t offset) const
    {
        return std::bit_cast<T>(static_cast<Unsigned<sizeof(T)>>(unsignedAt(offset, sizeof(T))));
    }

    void putUInt8(std::size_t offset, std::uint8_t value) { putNumber(offset, value); }
    void putUInt16(std::size_t offset, std::uint16_t value) { putNumber(offset, value); }
    void putUInt32(std::size_t offset, std::uint32_t value) { putNumber(offset, value); }
    void putInt32(std::size_t offset, std::int32_t value) { putNumber(offset, value); }
    /// A zero-terminated text field of fieldSize bytes: the text up to its terminator, then
    /// zeros; the field's last byte is always zero.
    void putText(std::size_t offset, const char* text, std::size_t fieldSize);
    /// Bytes copied as they are.
    void putBytes(std::size_t offset, const char* bytes, std::size_t length);
    /// length zero bytes.
    void putZeros(std::size_t offset, std::size_t length);

    std::uint8_t uint8At(std::size_t offset) const { return numberAt<std::uint8_t>(offset); }
    std::uint16_t uint16At(std::size_t offset) const { return numberAt<std::uint16_t>(offset); }
    std::uint32_t uint32At(std::size_t offset) const { return numberAt<std::uint32_t>(offset); }
    std::int32_t int32At(std::size_t offset) const { return numberAt<std::int32_t>(offset); }
    /// Reads a text field into a buffer of fieldSize bytes, terminated at the field's last
    /// byte at the latest; everything after the terminator is zero.
    void textAt(std::size_t offset, char* text, std::size_t fieldSize) const;
    /// Bytes copied as they are (zeros past the end of the image).
    void bytesAt(std::size_t offset, char* bytes, std::size_t length) const;

private:
    template<std::size_t Width>
    using Unsigned = std::conditional_t<Width == 1, std::uint8_t,
        std::conditional_t<Width == 2, std::uint16_t, std::conditional_t<Width == 4, std::uint32_t, std::uint64_t>>>;

    bool fits(std::size_t offset, std::size_t length) const
    {
        return offset <= mBytes.size() && length <= mBytes.size() - offset;
    }
    std::uint64_t unsignedAt(std::size_t offset, std::size_t length) const;
    void putUnsigned(std::size_t offset, std::uint64_t value, std::size_t length);

    std::string mBytes;
};
