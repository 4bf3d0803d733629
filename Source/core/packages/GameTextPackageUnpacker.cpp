/*
 * Compares the texts of a package with those in one game's folder and writes only the ones that
 * differ or are absent. The comparison runs over the whole package before the first write, and the
 * timer steps of the base class then take the kept entries through nextEntry(). Both passes use
 * the same bytes in mPackage, which stay loaded in between.
 */
#include "core/packages/GameTextPackageUnpacker.h"

#include "core/files/ObjUtils.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "platform/files/FileSystem.h"
#include "platform/text/MacRoman.h"

#include <string_view>

bool GameTextPackageUnpacker::startUnpacking(
    const std::string& packageName, std::int32_t game, const std::string& gameName)
{
    m_bUpToDate = false;
    clearPending();
    if (game < 1 || game > 5)
        return false;
    if (!loadPackage(packageName, ErrorKeys::kOpenGameTextsErr))
        return false;
    const std::string library = ObjUtils::externalPath() + "Library/";
    const std::string folder = "Game" + std::to_string(game);
    // Only the last folder level is made; without "Library" the check below fails and the message
    // is shown.
    if (platform::fs::isDirectory(library))
        ObjUtils::createFolderUsingCFURL(library, folder, nullptr);
    m_extPath = library + folder + "/";
    if (!platform::fs::isDirectory(m_extPath)) {
        mPackage.clear();
        LumAlert::message(formatWithStrings(LumAlert::errorText(ErrorKeys::kGameFolderNotFoundErr), {gameName}), 0, 2);
        return false;
    }
    const auto changedOrMissing = [this](const platform::MacRomanText& name, std::string_view content) {
        if (name.empty() || name.bytes().front() != '#') {
            // Only built-in texts may come from a package: a user's own are never replaced.
            fail(ErrorKeys::kPackageDamagedErr, "a game text is not a built-in one: " + platform::macRomanToUtf8(name));
            return false;
        }
        // One byte more than the text: a longer file differs without being read whole.
        const auto present
            = platform::fs::readStoredFile(m_extPath + platform::macRomanToUtf8(name), content.size() + 1);
        // A file that is absent or cannot be read counts as changed and is written again.
        return present.status != platform::fs::ReadStatus::Read || present.bytes != content;
    };
    if (!targetStaysInside(m_extPath) || !collectPending("game text", changedOrMissing))
        return false;
    if (!hasPending()) {
        m_bUpToDate = true;
        mPackage.clear();
        return false;
    }
    // The count is of kept texts, not of those in the package, so the progress bar fills when the
    // last changed one is written.
    beginUnpacking("Unpacking game texts for " + gameName, static_cast<std::uint32_t>(pendingCount()));
    return true;
}

bool GameTextPackageUnpacker::nextEntry(
    platform::MacRomanText& name, std::size_t& contentStart, std::size_t& contentEnd)
{
    return nextPendingEntry(name, contentStart, contentEnd);
}
