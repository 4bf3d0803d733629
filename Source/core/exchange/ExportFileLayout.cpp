/*
 * Splits an export file into sections and a section's body into file records, and builds the same
 * two shapes for writing. Splitting copies headers and names but leaves bodies and contents as
 * views into the input. Both split methods are all or nothing: one malformed piece discards the
 * pieces already found.
 */
#include "core/exchange/ExportFileLayout.h"

std::optional<std::vector<ExportSection>> ExportFileLayout::splitSections(std::string_view file)
{
    std::vector<ExportSection> sections;
    while (!file.empty()) {
        const std::optional<ExportSectionHeader> header = decodeExportSectionHeader(file);
        if (!header)
            return std::nullopt;
        file.remove_prefix(kExportSectionHeaderSize);
        // The size is compared with what is left after the header, so no sum can overflow: a
        // 326-byte file has room for one header and a body of at most 10 bytes.
        if (header->bodySize > file.size())
            return std::nullopt;
        sections.push_back({*header, file.substr(0, header->bodySize)});
        file.remove_prefix(header->bodySize);
    }
    return sections;
}

std::optional<std::vector<ExportFileRecord>> ExportFileLayout::splitRecords(std::string_view body)
{
    std::vector<ExportFileRecord> records;
    // A body of 15 bytes or fewer gives an empty list before its content is looked at, so a set
    // without files is no error.
    if (body.size() <= kFileNameMarker.size())
        return records;
    if (!body.starts_with(kFileNameMarker))
        return std::nullopt;
    std::size_t at = kFileNameMarker.size();
    while (true) {
        // The name ends at the first "#", which must open the contents marker. For a.txt holding
        // "hi", at is 15, nameEnd 20, contentsStart 39 and contentsEnd 41, the end of the body.
        const std::size_t nameEnd = body.find('#', at);
        if (nameEnd == std::string_view::npos || nameEnd - at > kMaxRecordNameBytes + 1)
            return std::nullopt;
        if (body.substr(nameEnd, kFileContentsMarker.size()) != kFileContentsMarker)
            return std::nullopt;
        const platform::MacRomanText name(body.substr(at, nameEnd - at));
        const std::size_t contentsStart = nameEnd + kFileContentsMarker.size();
        const std::size_t next = body.find(kFileNameMarker, contentsStart);
        const std::size_t contentsEnd = next == std::string_view::npos ? body.size() : next;
        records.push_back({name, body.substr(contentsStart, contentsEnd - contentsStart)});
        if (next == std::string_view::npos)
            return records;
        at = next + kFileNameMarker.size();
    }
}

std::string ExportFileLayout::section(const ExportSectionHeader& header, std::string_view body)
{
    std::string out = encodeExportSectionHeader(header);
    out.append(body);
    return out;
}

std::string ExportFileLayout::record(const platform::MacRomanText& name, std::string_view contents)
{
    const std::string& macRomanName = name.bytes();
    std::string out;
    out.reserve(kFileNameMarker.size() + macRomanName.size() + kFileContentsMarker.size() + contents.size());
    out.append(kFileNameMarker).append(macRomanName).append(kFileContentsMarker).append(contents);
    return out;
}

bool ExportFileLayout::canTravel(const platform::MacRomanText& name, std::string_view contents)
{
    const std::string& macRomanName = name.bytes();
    // A "#" is refused because splitRecords would end the name there.
    return !macRomanName.empty() && macRomanName.size() <= kMaxRecordNameBytes
        && macRomanName.find('#') == std::string_view::npos && contents.find(kFileNameMarker) == std::string_view::npos;
}
