#pragma once

#include "core/packages/PackageUnpacker.h"

/// The e-book package: a 4-byte count, then per file a 4-byte size, a 100-byte
/// NUL-terminated name and the content.
class EBookPackageUnpacker final : public PackageUnpacker {
public:
    static constexpr std::size_t kNameField = kSizedEntryNameField;

    using PackageUnpacker::PackageUnpacker;
    /// Starts unpacking the package of the resource folder into the data folder's "eBooks".
    bool startUnpacking(const std::string& packageName);

private:
    bool nextEntry(platform::MacRomanText& name, std::size_t& contentStart, std::size_t& contentEnd) override;
};
