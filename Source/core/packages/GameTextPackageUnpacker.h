#pragma once

#include "core/packages/PackageUnpacker.h"

#include <cstdint>

/// A package of one game's built-in texts, in the form of the e-book package: a 4-byte count,
/// then per text a 4-byte size, a 100-byte NUL-terminated name and the text. Every name
/// begins with "#", so a package brings only built-in texts and never writes over a text of a
/// user's own. Only the texts that the game's folder lacks, or holds with other bytes, are
/// written; when it holds them all, nothing starts.
class GameTextPackageUnpacker final : public PackageUnpacker {
public:
    using PackageUnpacker::PackageUnpacker;

    /// Starts unpacking the package of the resource folder into "Library/Game<n>/" of the data
    /// folder, made when it is missing. False when nothing starts: every text is in place
    /// already (upToDate()), or a failure was told (a missing or damaged package, a game
    /// folder that cannot be made or leads out of the data folder).
    bool startUnpacking(const std::string& packageName, std::int32_t game, const std::string& gameName);
    /// The last start found every text of the package in place.
    bool upToDate() const { return m_bUpToDate; }

private:
    bool nextEntry(platform::MacRomanText& name, std::size_t& contentStart, std::size_t& contentEnd) override;

    bool m_bUpToDate = false;
};
