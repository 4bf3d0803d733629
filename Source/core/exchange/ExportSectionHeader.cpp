/*
 * Converts section headers between the struct and their bytes in a file. Making a header swaps its
 * numbers ready for encoding, and decoding swaps them back, so the type of a decoded header can be
 * compared with the plain section types, while that of a made one is still swapped.
 */
#include "core/exchange/ExportSectionHeader.h"

#include "core/files/ObjUtils.h"
#include "core/records/RecordBytes.h"
#include "core/records/RecordReader.h"
#include "core/records/RecordSize.h"
#include "core/records/RecordWriter.h"

// The field list adds up to 4 + 2 + 2 + 4 + 100 + 4 + 200 = 316; changing a field without the
// constant stops the build.
static_assert(recordSize<ExportSectionHeader>() == kExportSectionHeaderSize);

ExportSectionHeader makeExportSectionHeader(std::uint32_t type, std::uint32_t count, const platform::MacRomanText& name,
    std::uint32_t bodySize, std::size_t maxNameBytes)
{
    ExportSectionHeader header;
    header.type = ObjUtils::swap32bits(type);
    header.version = ObjUtils::swap16bits(kExportFormatVersion);
    header.count = ObjUtils::swap32bits(count);
    header.name.setText(name.cut(maxNameBytes));
    header.bodySize = ObjUtils::swap32bits(bodySize);
    return header;
}

std::string encodeExportSectionHeader(const ExportSectionHeader& header)
{
    RecordBytes out(kExportSectionHeaderSize);
    writeRecord(out, 0, header);
    return out.bytes();
}

std::optional<ExportSectionHeader> decodeExportSectionHeader(std::string_view bytes)
{
    // Only the length is checked here; no type, version or body size is refused.
    if (bytes.size() < kExportSectionHeaderSize)
        return std::nullopt;
    ExportSectionHeader header = readRecord<ExportSectionHeader>(RecordBytes(bytes, kExportSectionHeaderSize), 0);
    header.type = ObjUtils::swap32bits(header.type);
    header.version = ObjUtils::swap16bits(header.version);
    header.count = ObjUtils::swap32bits(header.count);
    header.bodySize = ObjUtils::swap32bits(header.bodySize);
    return header;
}

std::optional<platform::MacRomanText> exportSectionName(const ExportSectionHeader& header)
{
    return header.name.terminatedText();
}
