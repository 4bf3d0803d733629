#pragma once

#include "core/packages/PackageUnpacker.h"

/// A comprehension test set package: a 4-byte file count, then lines; "!!!" + name + CR LF
/// starts a file, the lines up to the next such header are its content.
class TestPackageUnpacker final : public PackageUnpacker {
public:
    /// The longest package line, its LF included.
    static constexpr std::size_t kMaxLine = 10000;

    using PackageUnpacker::PackageUnpacker;
    /// Starts unpacking the package of the resource folder into the set's folder under "Tests".
    bool startUnpacking(const std::string& packageName, const std::string& setName);

private:
    bool nextEntry(platform::MacRomanText& name, std::size_t& contentStart, std::size_t& contentEnd) override;
    /// The end of the line starting at `from` (after its LF, or the package's end); npos when
    /// the line is longer than kMaxLine.
    std::size_t lineEnd(std::size_t from) const;
    bool isHeaderAt(std::size_t at) const;
};
