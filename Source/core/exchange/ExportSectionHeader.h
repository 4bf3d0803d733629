#pragma once

#include "core/records/FieldList.h"
#include "core/records/MacRomanField.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The header in front of every section of a set export file: 316 bytes, little-endian. The
/// name field is kept as stored, so a reader can tell a name that is not terminated within
/// its field from one that is.
struct ExportSectionHeader {
    std::uint32_t type = 0;
    std::uint16_t version = 0;
    std::uint32_t count = 0; // files in the body
    MacRomanField<100> name; // terminated; bytes after the terminator are not significant
    std::uint32_t bodySize = 0;
};

template<class Visitor, MaybeConst<ExportSectionHeader> R> constexpr void fields(Visitor& v, R& rec)
{
    v.number(rec.type); // 0
    v.number(rec.version); // 4
    v.reserved(2);
    v.number(rec.count); // 8
    v.bytes(rec.name); // 12
    v.number(rec.bodySize); // 112
    v.reserved(200); // 116
}

inline constexpr std::size_t kExportSectionHeaderSize = 316;
inline constexpr std::uint16_t kExportFormatVersion = 1;

/// The section types of export files. The readers also take the older numbers of the same
/// kinds (30 for 20, 32 for 22, 23 for 24), which nothing writes any more.
namespace ExportSectionType {
inline constexpr std::uint32_t kCustomOptionSet = 20;
inline constexpr std::uint32_t kDrillTextSet = 21;
inline constexpr std::uint32_t kDrillSet = 22;
inline constexpr std::uint32_t kCompTestSet = 24;
inline constexpr std::uint32_t kOldCustomOptionSet = 30;
inline constexpr std::uint32_t kOldDrillSet = 32;
inline constexpr std::uint32_t kOldCompTestSet = 23;

inline bool isCustomOptionSet(std::uint32_t type)
{
    return type == kCustomOptionSet || type == kOldCustomOptionSet;
}
inline bool isDrillSet(std::uint32_t type)
{
    return type == kDrillSet || type == kOldDrillSet;
}
inline bool isCompTestSet(std::uint32_t type)
{
    return type == kCompTestSet || type == kOldCompTestSet;
}
} // namespace ExportSectionType

/// A header of the type, version 1, the count, the Mac Roman name (cut to fit maxNameBytes)
/// and the body size.
ExportSectionHeader makeExportSectionHeader(std::uint32_t type, std::uint32_t count, const platform::MacRomanText& name,
    std::uint32_t bodySize, std::size_t maxNameBytes = decltype(ExportSectionHeader::name)::kMaxBytes);
/// The 316-byte image of a header.
std::string encodeExportSectionHeader(const ExportSectionHeader& header);
/// The header at the start of the bytes; nothing when fewer than 316 bytes are there.
std::optional<ExportSectionHeader> decodeExportSectionHeader(std::string_view bytes);
/// The header's name up to its terminator; nothing when the field holds no terminator.
std::optional<platform::MacRomanText> exportSectionName(const ExportSectionHeader& header);
