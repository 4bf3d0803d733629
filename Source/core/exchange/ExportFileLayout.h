#pragma once

#include "core/exchange/ExportSectionHeader.h"

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// One section of an export file as read: its header and the body the header measures.
struct ExportSection {
    ExportSectionHeader header;
    std::string_view body;
};

/// One file carried in a section of type 21 or 24.
struct ExportFileRecord {
    platform::MacRomanText name; // with its extension
    std::string_view contents;
};

/// The layout of set export files: sections back to back, each a header and a body; the
/// bodies of drill text and test set sections are file records, each "###File-Name###", the
/// name, "###File-Contents###" and the file's bytes.
class ExportFileLayout final {
public:
    ExportFileLayout() = delete;

    static constexpr std::string_view kFileNameMarker = "###File-Name###";
    static constexpr std::string_view kFileContentsMarker = "###File-Contents###";
    /// Longest file name a record carries, in Mac Roman bytes.
    static constexpr std::size_t kMaxRecordNameBytes = 254;

    /// The sections of a whole file; nothing when a header is cut short or a body reaches
    /// past the end of the file. An empty file has no sections.
    static std::optional<std::vector<ExportSection>> splitSections(std::string_view file);
    /// The sections look into the file's bytes, so those must outlive them: a temporary string
    /// will not do.
    template<class Temporary>
    requires std::same_as<Temporary, std::string>
    static std::optional<std::vector<ExportSection>> splitSections(Temporary&& file) = delete;
    /// The records of a body; nothing when the body is not made of whole records. A body
    /// shorter than the first marker holds no record.
    static std::optional<std::vector<ExportFileRecord>> splitRecords(std::string_view body);
    template<class Temporary>
    requires std::same_as<Temporary, std::string>
    static std::optional<std::vector<ExportFileRecord>> splitRecords(Temporary&& body) = delete;

    /// A header and its body.
    static std::string section(const ExportSectionHeader& header, std::string_view body);
    /// One file's record.
    static std::string record(const platform::MacRomanText& name, std::string_view contents);
    /// True when a file can travel in a record and be read back as it was: its name holds no
    /// "#" and fits, and its contents hold no file-name marker.
    static bool canTravel(const platform::MacRomanText& name, std::string_view contents);
};
