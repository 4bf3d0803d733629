#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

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

    void putUInt8(std::size_t offset, std::uint8_t value);
    void putUInt16(std::size_t offset, std::uint16_t value);
    void putUInt32(std::size_t offset, std::uint32_t value);
    void putInt32(std::size_t offset, std::int32_t value);
    /// A zero-terminated text field of fieldSize bytes: the text up to its terminator, then
    /// zeros; the field's last byte is always zero.
    void putText(std::size_t offset, const char* text, std::size_t fieldSize);
    /// Bytes copied as they are.
    void putBytes(std::size_t offset, const char* bytes, std::size_t length);

    std::uint8_t uint8At(std::size_t offset) const;
    std::uint16_t uint16At(std::size_t offset) const;
    std::uint32_t uint32At(std::size_t offset) const;
    std::int32_t int32At(std::size_t offset) const;
    /// Reads a text field into a buffer of fieldSize bytes, terminated at the field's last
    /// byte at the latest; everything after the terminator is zero.
    void textAt(std::size_t offset, char* text, std::size_t fieldSize) const;
    /// Bytes copied as they are (zeros past the end of the image).
    void bytesAt(std::size_t offset, char* bytes, std::size_t length) const;

private:
    bool fits(std::size_t offset, std::size_t length) const
    {
        return offset <= mBytes.size() && length <= mBytes.size() - offset;
    }
    std::uint32_t unsignedAt(std::size_t offset, std::size_t length) const;
    void putUnsigned(std::size_t offset, std::uint32_t value, std::size_t length);

    std::string mBytes;
};
