/*
 * Gathers the program's static file, text, number and date helpers, which keep no state of their
 * own. C-string paths pass through hostPath on their way to platform::fs, while std::string paths
 * go there directly. The folder operations list entries with a LumCat and then act on each path;
 * copying creates the destination before filling it, and removal empties a folder before deleting
 * it. The trimming helpers edit the caller's buffer in place, so it must be writable.
 */
#include "core/files/ObjUtils.h"

#include "core/files/DataFolder.h"

#include "core/lists/LumCat.h"
#include "core/users/NameCheck.h"
#include "platform/files/BundleLocation.h"
#include "platform/files/FileErrors.h"
#include "platform/files/FileSystem.h"
#include "platform/text/MacRoman.h"

#include <cstring>
#include <ctime>

#ifndef LUM_VERSION_STRING
// A definition made earlier, for example by the build, takes precedence over this one.
#define LUM_VERSION_STRING "3.0.0"
#endif

namespace {

// Expects folder without a trailing slash, except for "/" itself. The added slash keeps the match
// to whole names: "/data/Lum" holds "/data/Lum/a" but not "/data/Lumen". For the root, adding one
// would give "//", which no ordinary path starts with.
bool isInsideFolder(const std::string& path, const std::string& folder)
{
    if (path == folder)
        return true;
    const std::string prefix = folder == "/" ? folder : folder + "/";
    return path.compare(0, prefix.size(), prefix) == 0;
}

// Seconds since 2001-01-01 00:00 GMT as local calendar time.
std::tm localCalendar(std::uint32_t seconds)
{
    constexpr std::time_t k2001 = 978307200; // 2001-01-01 00:00:00 UTC as Unix time
    // The sum is made in time_t because it can pass 32 bits: the largest input gives 4294967295 +
    // 978307200 = 5273274495.
    std::time_t t = k2001 + static_cast<std::time_t>(seconds);
    std::tm tm {};
    localtime_r(&t, &tm);
    return tm;
}

} // namespace

bool ObjUtils::getExternalDir(char* buffer)
{
    // Emptied first because the && below skips the fill when there is no external folder, and the
    // caller would then read old bytes.
    buffer[0] = '\0';
    return hasExternalDir() && DataFolder::fillPathBuffer(buffer, externalPath());
}

bool ObjUtils::getInternalDir(char* buffer)
{
    return DataFolder::fillPathBuffer(buffer, internalPath());
}

std::string ObjUtils::hostPath(const char* macRomanPath)
{
    return macRomanPath ? platform::macRomanToUtf8(platform::MacRomanText(macRomanPath)) : std::string();
}

bool ObjUtils::fileOrDirExists(const char* macRomanPath)
{
    return macRomanPath && platform::fs::exists(hostPath(macRomanPath));
}

bool ObjUtils::fileOrDirExists(const std::string& path)
{
    return platform::fs::exists(path);
}

std::int32_t ObjUtils::createFileUsingCFURL(
    const std::string& path, std::uint32_t, std::uint32_t, std::string* resultFSRef)
{
    std::int32_t rc = platform::fs::createFile(path);
    // An existing file also hands back its path, so a caller may treat that code as success; on
    // other codes resultFSRef keeps its earlier value.
    if (resultFSRef && (rc == platform::kNoErr || rc == platform::kDupFNErr))
        *resultFSRef = path;
    return rc;
}

std::int32_t ObjUtils::createFolderUsingCFURL(
    const std::string& parent, const std::string& dirName, std::string* resultFSRef)
{
    // An empty dirName has to be refused here, since the joined path would otherwise name the
    // parent itself.
    if (!platform::fs::isDirectory(parent) || dirName.empty())
        return platform::kParentNotFoundErr;
    std::string path = parent;
    if (path.back() != '/')
        path += '/';
    path += dirName;
    std::int32_t rc = platform::fs::createFolder(path);
    if (resultFSRef && (rc == platform::kNoErr || rc == platform::kDupFNErr))
        *resultFSRef = path;
    return rc;
}

bool ObjUtils::createFileAtPath(const std::string& path)
{
    // Whatever already exists at the path counts as success and is left untouched.
    if (platform::fs::exists(path))
        return true;
    return platform::fs::createFile(path) == platform::kNoErr;
}

bool ObjUtils::copyFileDatesFrom(const std::string& from, const std::string& to)
{
    return platform::fs::copyAttributes(from, to);
}

bool ObjUtils::copyFileFrom(const std::string& from, const std::string& to)
{
    if (platform::fs::copyFileData(from, to) != platform::kNoErr)
        return false;
    // Attributes come after the data because writing the data would renew the modification date.
    // Their result is ignored: a copy with the wrong dates still counts as copied.
    copyFileDatesFrom(from, to);
    return true;
}

bool ObjUtils::copyFolderFrom(const std::string& from, const std::string& to)
{
    // A destination that is a link would carry the copies wherever it points.
    if (platform::fs::isSymbolicLink(to))
        return false;
    copyFileDatesFrom(from, to);
    LumCat catalog;
    // Without a suffix the catalog keeps whole names, so each can serve as the destination's file
    // name too. An empty catalog is answered like an unreadable folder.
    if (!catalog.generateFileList(from, std::nullopt, false) || catalog.count() == 0)
        return false;
    std::string target = to;
    if (target.back() != '/')
        target += '/';
    for (int i = 0; i < catalog.count(); ++i) {
        const std::string name = catalog.getStringAtIndex(i);
        const std::string destination = target + name;
        // A link planted among a set's files could hand anything readable to the shared data
        // folder: only real files are copied.
        if (platform::fs::isSymbolicLink(catalog.getFSRefAtIndex(i)))
            continue;
        // Only a newly created file is filled. An existing one answers kDupFNErr and is skipped,
        // which is what protects entries already in the destination.
        if (createFileUsingCFURL(destination, 0, 0, nullptr) == platform::kNoErr)
            copyFileFrom(catalog.getFSRefAtIndex(i), destination);
    }
    // True means the entries were gone through; a single entry that could not be created or copied
    // does not change the answer.
    return true;
}

bool ObjUtils::removeFolderWithFSRef(const std::string& folder, bool keepFolder)
{
    // A folder that is a link: its entries belong to wherever it points, so only the link
    // itself may go.
    if (platform::fs::isSymbolicLink(folder)) {
        if (!keepFolder)
            platform::fs::removeFile(folder);
        return true;
    }
    // The entries of the folder's catalog: hidden names are not listed, so they stay (and
    // then so does the folder).
    LumCat catalog;
    if (catalog.generateFileList(folder, std::nullopt, false)) {
        // Deleting on disk does not change the catalog, so the indexes stay valid throughout the
        // loop.
        for (int i = 0; i < catalog.count(); ++i)
            platform::fs::removeFile(catalog.getFSRefAtIndex(i)); // a non-empty subfolder stays
    }
    if (!keepFolder)
        platform::fs::removeFile(folder);
    return true;
}

void ObjUtils::removeFileWithPath(const char* macRomanPath)
{
    if (macRomanPath && *macRomanPath)
        platform::fs::removeFile(hostPath(macRomanPath));
}

void ObjUtils::removeFolderWithPath(const char* macRomanPath)
{
    // Unlike removeFolderWithFSRef this takes the whole tree, so null and empty paths are stopped
    // before they reach removeTree.
    if (macRomanPath && *macRomanPath)
        platform::fs::removeTree(hostPath(macRomanPath));
}

bool ObjUtils::checkOutSide(const std::string& path)
{
    // Compare canonical paths component by component, so that "..", symbolic links and
    // folders merely named like "ImportExport" cannot lead an export into the data folder.
    auto target = platform::fs::canonical(path);
    auto dataFolder = platform::fs::canonical(externalPath());
    // When either path cannot be resolved, the export is refused rather than guessed at.
    if (!target || !dataFolder)
        return false;
    if (!isInsideFolder(*target, *dataFolder))
        return true;
    auto exchange = platform::fs::canonical(externalPath() + "ImportExport");
    // With the data folder at "/Apps/Lum", "/Apps/Lum/ImportExport/a.txt" is accepted, while
    // "/Apps/Lum/ImportExport" itself and "/Apps/Lum/ImportExport2/a.txt" are refused. A missing
    // exchange folder refuses everything inside the data folder.
    return exchange && *target != *exchange && isInsideFolder(*target, *exchange);
}

void ObjUtils::cleanMicrosoftPath(char* path)
{
    for (; path && *path; ++path)
        if (*path == '\\')
            *path = '/';
}

bool ObjUtils::readOnlyName(const std::string& name)
{
    return !name.empty() && name.front() == '#';
}

bool ObjUtils::startsWithBlank(const std::string& name)
{
    return !name.empty() && name.front() == ' ';
}

bool ObjUtils::validAlphaChar(unsigned char c)
{
    // Plain ASCII ranges, independent of the locale: accented Mac Roman letters answer false.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool ObjUtils::validAlphaNumericChar(unsigned char c)
{
    return validAlphaChar(c) || (c >= '0' && c <= '9');
}

bool ObjUtils::punctuation(unsigned char c)
{
    return c == ',' || c == ':' || c == ';';
}

bool ObjUtils::sentence(unsigned char c)
{
    return c == '.' || c == '!' || c == '?';
}

bool ObjUtils::hasSentence(const char* s)
{
    size_t n = s ? std::strlen(s) : 0;
    // Only the last byte counts, so "Stop." passes but "Stop. " with a trailing blank does not.
    return n > 0 && sentence(static_cast<unsigned char>(s[n - 1]));
}

bool ObjUtils::hasPunctuation(const char* s)
{
    size_t n = s ? std::strlen(s) : 0;
    return n > 0 && punctuation(static_cast<unsigned char>(s[n - 1]));
}

int ObjUtils::removeCharFromBeginningOfString(char c, char* s)
{
    if (!s)
        return 0;
    size_t n = std::strlen(s);
    size_t lead = 0;
    while (lead < n && s[lead] == c)
        ++lead;
    // The ranges overlap, hence memmove; the extra byte carries the terminator. For "  ab" and a
    // blank, n is 4 and lead is 2, so 3 bytes move.
    std::memmove(s, s + lead, n - lead + 1);
    return static_cast<int>(lead);
}

int ObjUtils::removeCharFromEndOfString(char c, char* s)
{
    if (!s)
        return 0;
    size_t n = std::strlen(s);
    int removed = 0;
    while (n > 0 && s[n - 1] == c) {
        s[--n] = '\0';
        ++removed;
    }
    return removed;
}

// Works on a counted buffer, not a terminated string. The write position never passes the read
// position, so no unread byte is overwritten; bytes beyond the returned length are leftovers.
std::int32_t ObjUtils::removeCharFromBuffer(char c, char* buffer, std::int32_t size)
{
    std::int32_t out = 0;
    for (std::int32_t i = 0; i < size; ++i)
        if (buffer[i] != c)
            buffer[out++] = buffer[i];
    return out;
}

// Converts between three units numbered 0 to 2, where 12 of unit 0 make one of unit 1 and one of
// unit 0 makes 5 of unit 2. An unknown target returns the value unchanged; an unknown source is
// taken as 0. Division truncates, so a round trip can lose: 250 becomes 20 in unit 1 and 240 on
// the way back.
std::int32_t ObjUtils::speedConversion(std::int32_t value, std::int32_t from, std::int32_t to)
{
    if (to < 0 || to > 2)
        return value;
    if (from != 1 && from != 2)
        from = 0;
    if (from == to)
        return value;
    switch (from) {
    case 0:
        return to == 1 ? value / 12 : value * 5;
    case 1:
        return to == 0 ? value * 12 : value * 60;
    default:
        return to == 0 ? value / 5 : value / 60;
    }
}

std::int32_t ObjUtils::roundDivNom(std::int32_t nom, std::int32_t denom)
{
    if (denom == 0)
        return 0; // callers never divide by zero; answer something harmless if one does
    std::int32_t q = nom / denom;
    // Ten times the quotient exposes its first decimal, in 64 bits so that the product cannot
    // overflow. For 7 / 4, q is 1 and t is 17; the remaining 7 rounds up to 2. For 5 / 4, t is 12
    // and the 2 leaves 1.
    std::int64_t t = std::int64_t {nom} * 10 / denom;
    return (t - std::int64_t {q} * 10 >= 5) ? q + 1 : q;
}

// Maps 0.0 to 1.0 onto 0 to 65535 and drops the fraction: 0.5 gives 32767.5 and so 32767. Input
// outside that range is not clamped.
std::int32_t ObjUtils::colorFloatToInt(float component)
{
    // In double precision: a float product could round up to the next integer first.
    return static_cast<std::int32_t>(static_cast<double>(component) * 65535.0);
}

float ObjUtils::colorIntToFloat(std::int32_t component)
{
    return static_cast<float>(component) / 65535.0f;
}

bool ObjUtils::equalColor(const ColorRec& a, const ColorRec& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

void ObjUtils::copyFontTrait(FontRec& to, const FontRec& from)
{
    to.fontColor = from.fontColor;
    to.backgroundColor = from.backgroundColor;
    to.highlightBackgroundColor = from.highlightBackgroundColor;
    to.highlightFontColor = from.highlightFontColor;
    to.size = from.size;
    to.fontName.setText(from.fontName.text());
}

std::string ObjUtils::formatDateDT(std::uint32_t seconds)
{
    std::tm tm = localCalendar(seconds);
    char text[32];
    // tm_mon counts from 0 and tm_year from 1900, so in a GMT zone 0 seconds has month 0 and year
    // 101 and gives "01/01/2001".
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", tm.tm_mon + 1, tm.tm_mday, tm.tm_year + 1900);
    return text;
}

std::string ObjUtils::formatTimeDT(std::uint32_t seconds)
{
    std::tm tm = localCalendar(seconds);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", tm.tm_hour, tm.tm_min);
    return text;
}

char* ObjUtils::forkGetS(char* buffer, int length, std::FILE* file)
{
    if (!buffer || !file || length < 0)
        return nullptr;
    int stored = 0;
    while (stored < length) {
        // Kept as an int so that a 0xFF byte is not mistaken for EOF.
        int c = std::fgetc(file);
        if (c == EOF)
            break;
        buffer[stored++] = static_cast<char>(c);
        if (c == '\n')
            break;
    }
    // Also runs when nothing was read, leaving an empty string beside the nullptr answer. A line
    // longer than length is continued by the next call.
    buffer[stored] = '\0';
    return stored > 0 ? buffer : nullptr;
}

bool ObjUtils::isGraphicsFileFromSet(const std::string& setName, const std::string& fileName)
{
    const std::string folder = setPath("DrillText", setName);
    // Both names are settled before they are joined into a path; an empty folder or an invalid
    // file name ends the test here.
    if (folder.empty() || !isValidPathName(fileName, 250))
        return false;
    const std::string path = folder + fileName + ".txt";
    // Only a file is opened: opening a named pipe left in its place would wait for ever.
    if (!platform::fs::isRegularFile(path))
        return false;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    // 300 bytes plus the terminator that forkGetS adds.
    char line[301];
    // The second read overwrites the first, so the marker is sought in the second line only, at
    // any position. A file with a single line fails the second read and is no image list. A first
    // line of 300 bytes or more would have its remainder taken as the second.
    bool isImageList
        = forkGetS(line, 300, file) && forkGetS(line, 300, file) && std::strstr(line, kImageListMarker) != nullptr;
    std::fclose(file);
    return isImageList;
}

std::string ObjUtils::version()
{
    return LUM_VERSION_STRING;
}
