#pragma once

#include "core/files/DataFolder.h"
#include "core/records/FontRec.h"

#include <cstdint>
#include <cstdio>
#include <string>

/// Class-level utilities: the data and resource folders, file and folder creation, copying and
/// removal, character tests, C-string trimming, speed conversion, rounding, colours, dates.
/// C-string paths are Mac Roman; std::string paths are the host's UTF-8.
class ObjUtils final {
public:
    ObjUtils() = delete;

    // Folders (kept in DataFolder). The data folder is the folder that holds the bundle.
    static bool getExternalDir(char* buffer); // Mac Roman, ends in "/"; 1024 bytes
    static bool getInternalDir(char* buffer); // bundle + "/Contents/Resources/"
    static bool hasExternalDir() { return DataFolder::hasExternalDir(); }
    static bool hasInternalDir() { return DataFolder::hasInternalDir(); }
    static std::string externalPath() { return DataFolder::externalPath(); }
    static std::string internalPath() { return DataFolder::internalPath(); }
    static std::string sharedSupport() { return DataFolder::sharedSupport(); }
    static std::string usersPath() { return DataFolder::usersPath(); }
    static std::string userFolderPath(const std::string& userName) { return DataFolder::userFolderPath(userName); }
    static std::string setPath(const std::string& folder, const std::string& setName, const std::string& suffix = "/")
    {
        return DataFolder::setPath(folder, setName, suffix);
    }

    /// A Mac Roman C-string path as the host's UTF-8 path.
    static std::string hostPath(const char* macRomanPath);

    static bool fileOrDirExists(const char* macRomanPath);
    static bool fileOrDirExists(const std::string& path);

    /// 0 for a new file (bits by its folder), -48 when it exists (resultFSRef then names it), -4960 when
    /// the parent folder is missing or the name is empty, else the file system's code.
    /// The creator and signature codes are not applied.
    static std::int32_t createFileUsingCFURL(
        const std::string& path, std::uint32_t creator, std::uint32_t signature, std::string* resultFSRef);
    /// A folder (bits by its parent) named dirName inside parent; codes as for files.
    static std::int32_t createFolderUsingCFURL(
        const std::string& parent, const std::string& dirName, std::string* resultFSRef);
    static bool createFileAtPath(const std::string& path);

    static bool copyFileDatesFrom(const std::string& from, const std::string& to);
    /// Replaces the destination's data with the source's and copies its attributes;
    /// false when the data was not copied.
    static bool copyFileFrom(const std::string& from, const std::string& to);
    /// Copies one level of entries; entries already in the destination are left as they are.
    /// Links among the entries are not copied, and a destination that is a link is refused.
    static bool copyFolderFrom(const std::string& from, const std::string& to);
    /// Removes the entries of the folder's catalog (one level; hidden names and non-empty
    /// subfolders stay), then the folder unless kept; always true. A folder that is a link
    /// loses only the link (unless kept), never what it points at.
    static bool removeFolderWithFSRef(const std::string& folder, bool keepFolder);
    static void removeFileWithPath(const char* macRomanPath);
    static void removeFolderWithPath(const char* macRomanPath);

    /// True when an export file may be written at the path: anywhere outside the data folder,
    /// and inside it only in its "ImportExport" folder.
    static bool checkOutSide(const std::string& path);
    static void cleanMicrosoftPath(char* path);

    // Characters (bytes compared unsigned).
    static bool readOnlyName(const std::string& name);
    static bool startsWithBlank(const std::string& name);
    static bool validAlphaChar(unsigned char c);
    static bool validAlphaNumericChar(unsigned char c);
    static bool punctuation(unsigned char c);
    static bool sentence(unsigned char c);
    static bool hasSentence(const char* s);
    static bool hasPunctuation(const char* s);
    static int removeCharFromBeginningOfString(char c, char* s);
    static int removeCharFromEndOfString(char c, char* s);
    static std::int32_t removeCharFromBuffer(char c, char* buffer, std::int32_t size);

    // Numbers, colours, fonts.
    static std::int32_t speedConversion(std::int32_t value, std::int32_t from, std::int32_t to);
    static std::int32_t min(std::int32_t a, std::int32_t b) { return a < b ? a : b; }
    static std::int32_t max(std::int32_t a, std::int32_t b) { return a > b ? a : b; }
    static std::int32_t roundDivNom(std::int32_t nom, std::int32_t denom);
    static std::int32_t colorFloatToInt(float component);
    static float colorIntToFloat(std::int32_t component);
    static bool equalColor(const ColorRec& a, const ColorRec& b);
    /// Copies the four colours, size and font name; margin and style stay.
    static void copyFontTrait(FontRec& to, const FontRec& from);

    // Byte-order hooks of stored records: the files are little-endian, as is this host.
    static std::uint16_t swap16bits(std::uint16_t v) { return v; }
    static std::uint32_t swap32bits(std::uint32_t v) { return v; }
    static double swapDouble(double v) { return v; }

    /// "MM/DD/YYYY" and "HH:MM" of seconds since 2001-01-01 00:00 GMT, in local time.
    static std::string formatDateDT(std::uint32_t seconds);
    static std::string formatTimeDT(std::uint32_t seconds);

    /// Reads one line (up to and including a line feed, or length bytes) into buffer, which
    /// holds length + 1 bytes, and terminates it; nullptr when nothing was read.
    static char* forkGetS(char* buffer, int length, std::FILE* file);

    /// What the second line of an image list holds.
    static constexpr const char* kImageListMarker = "LUMIVARRO IMAGE FILE";
    /// True when the drill text (name without ".txt") of a drill text set is an image list.
    static bool isGraphicsFileFromSet(const std::string& setName, const std::string& fileName);

    static bool isLeopardOrGreater() { return true; }
    static std::string version();
};
