/*
 * Turns a test set package held in memory into files under the set's folder in "Tests". Starting
 * checks the set name, loads the package, makes the folder and confirms that it exists, and only
 * then hands the title and file count to the base class. After that each call for the next entry
 * continues at mPosition, which the base class shares, and reports a content range inside
 * mPackage.
 */
#include "core/packages/TestPackageUnpacker.h"

#include "core/files/ObjUtils.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/users/NameCheck.h"
#include "platform/files/FileErrors.h"
#include "platform/files/FileSystem.h"
#include "platform/text/MacRoman.h"

#include <cstring>

bool TestPackageUnpacker::startUnpacking(const std::string& packageName, const std::string& setName)
{
    // Checked first because the name becomes part of the path of the folder created below.
    if (!isValidPathName(setName, kMaxSetNameBytes))
        return false;
    if (!loadPackage(packageName, ErrorKeys::kOpenAdditionalTestsErr))
        return false;
    const std::string tests = ObjUtils::externalPath() + "Tests/";
    ObjUtils::createFolderUsingCFURL(tests, setName, nullptr);
    m_extPath = tests + setName + "/";
    if (!platform::fs::isDirectory(m_extPath)) {
        mPackage.clear();
        LumAlert::errorMessage(ErrorKeys::kTestFolderNotFoundErr, 0, 2);
        return false;
    }
    if (!targetStaysInside(m_extPath))
        return false;
    // Only the low 16 bits of the leading count are used.
    beginUnpacking("Unpacking tests for " + setName, readLittleEndian32(mPackage, 0) & 0xFFFFu);
    return true;
}

std::size_t TestPackageUnpacker::lineEnd(std::size_t from) const
{
    // The limit counts the LF: a last line without one may be 10000 bytes long, while 10001 bytes
    // give npos. `from` must not lie past the package's end.
    const std::size_t limit = std::min(mPackage.size(), from + kMaxLine);
    const void* lf = std::memchr(mPackage.data() + from, '\n', limit - from);
    if (lf)
        return static_cast<std::size_t>(static_cast<const char*>(lf) - mPackage.data()) + 1;
    // No line end within the limit: the last line of the package, or one that is too long.
    return mPackage.size() - from <= kMaxLine ? mPackage.size() : std::string::npos;
}

bool TestPackageUnpacker::isHeaderAt(std::size_t at) const
{
    // With fewer than three bytes left the comparison is simply unequal.
    return mPackage.compare(at, 3, "!!!") == 0;
}

bool TestPackageUnpacker::nextEntry(platform::MacRomanText& name, std::size_t& contentStart, std::size_t& contentEnd)
{
    // The normal end returns false without calling fail(); a damaged package calls it first.
    if (mPosition >= mPackage.size())
        return false;
    const std::size_t headerEnd = lineEnd(mPosition);
    if (!isHeaderAt(mPosition) || headerEnd == std::string::npos) {
        fail(ErrorKeys::kPackageDamagedErr, "a file header is missing or too long");
        return false;
    }
    const std::string_view header(mPackage.data() + mPosition, headerEnd - mPosition);
    const std::size_t cr = header.find('\r');
    if (cr == std::string_view::npos) {
        fail(ErrorKeys::kPackageDamagedErr, "a file name is not terminated");
        return false;
    }
    // In "!!!a.txt" + CR LF the CR is at 8, so the name is the 5 bytes from 3. The header mark
    // checked above keeps cr at 3 or more.
    name = platform::MacRomanText(header.substr(3, cr - 3));
    if (const std::string utf8 = platform::macRomanToUtf8(name); !isValidPathName(utf8, kMaxPackageEntryName)) {
        fail(ErrorKeys::kPackageDamagedErr, "a file name is not allowed: " + utf8);
        return false;
    }
    contentStart = headerEnd;
    std::size_t at = headerEnd;
    // The mark is looked for at line starts only, so "!!!" within a line stays content. Two
    // headers in a row give an empty file.
    while (at < mPackage.size() && !isHeaderAt(at)) {
        const std::size_t next = lineEnd(at);
        if (next == std::string::npos) {
            fail(ErrorKeys::kPackageDamagedErr, "a line is too long");
            return false;
        }
        at = next;
    }
    contentEnd = at;
    mPosition = at;
    return true;
}
