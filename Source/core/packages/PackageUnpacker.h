#pragma once

#include "core/packages/UnpackProgressView.h"
#include "platform/text/MacRomanText.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// The longest name of an unpacked file, in Mac Roman bytes.
inline constexpr std::size_t kMaxPackageEntryName = 250;
/// The name field of the packages whose entries carry their size (e-books, game texts).
inline constexpr std::size_t kSizedEntryNameField = 100;

/// Shared machinery of the two built-in package formats. A started unpacker is stepped by a
/// repeating timer: one step takes the next entry, the next writes its file atomically.
/// Every entry name passes the path-name check, so nothing is written outside the target
/// folder; a damaged package or a file that cannot be written ends the unpacking with a
/// message, and the files already written stay.
class PackageUnpacker {
public:
    explicit PackageUnpacker(UnpackProgressView* view)
        : mView(view)
    {
    }
    virtual ~PackageUnpacker() = default;
    PackageUnpacker(const PackageUnpacker&) = delete;
    PackageUnpacker& operator=(const PackageUnpacker&) = delete;

    bool isFinished() const { return m_bFinished; }
    bool hadError() const { return m_bError; }
    /// Output files written in full so far.
    int filesWritten() const { return m_nCurrentFile; }
    int fileCount() const { return m_nFileNum; }
    /// The next step: 0 none, 1 take the next entry, 2 write its file.
    std::uint32_t action() const { return m_nAction; }
    const std::string& targetFolder() const { return m_extPath; }

    /// One timer step.
    void myTimer();
    /// Steps until finished (for callers without an event loop).
    void runToEnd();

protected:
    /// Reads the package from the resource folder; false (with the message of the key shown)
    /// when it is missing or unreadable.
    bool loadPackage(const std::string& packageName, const char* missingKey);
    /// False, with a message naming the folder, when the target folder is a link that leads
    /// out of the data folder: nothing is then written through it.
    bool targetStaysInside(const std::string& folder);
    void beginUnpacking(const std::string& windowTitle, std::uint32_t fileCount);
    void finish(bool finished);
    void fail(const char* errorKey, const std::string& detail);
    /// The little-endian 32-bit number at the offset of the bytes.
    static std::uint32_t readLittleEndian32(const std::string& bytes, std::size_t at);
    /// Reads the sized entry at `position` (a 4-byte size, the NUL-terminated name field, the
    /// content) and moves past it. False at the end of the package or before an entry cut
    /// short; false after fail() for a damaged entry, whose kind `what` names in the message.
    bool readSizedEntry(std::size_t& position, platform::MacRomanText& name, std::size_t& contentStart,
        std::size_t& contentEnd, const std::string& what);

    /// Reads every sized entry from the read position and keeps those for which `wanted`
    /// (name, content) answers true, to be taken by nextPendingEntry(); `wanted` may fail()
    /// the unpacking, which ends the reading. False after a failure.
    bool collectPending(
        const std::string& what, const std::function<bool(const platform::MacRomanText&, std::string_view)>& wanted);
    /// The next kept entry; false when every one was taken.
    bool nextPendingEntry(platform::MacRomanText& name, std::size_t& contentStart, std::size_t& contentEnd);
    /// No entry kept any more.
    void clearPending();
    bool hasPending() const { return !mPending.empty(); }
    std::size_t pendingCount() const { return mPending.size(); }
    /// The names of the kept entries.
    std::vector<platform::MacRomanText> pendingNames() const;

    /// Whether an entry of that name (UTF-8) may be unpacked into the target folder: by
    /// default a plain file name that fits the name field.
    virtual bool entryNameAllowed(const std::string& utf8Name) const;

    /// Reads the next entry's name and content bounds; false at the end of the package.
    /// On a damaged entry, calls fail() and answers false.
    virtual bool nextEntry(platform::MacRomanText& name, std::size_t& contentStart, std::size_t& contentEnd) = 0;

    std::string mPackage; // the whole package
    std::size_t mPosition = 0; // read position in mPackage
    std::string m_extPath; // target folder, ending in "/"

private:
    struct Pending {
        platform::MacRomanText name;
        std::size_t contentStart;
        std::size_t contentEnd;
    };

    void openFile();
    void readFiles();
    void showFinalProgress();

    UnpackProgressView* mView;
    bool m_bFinished = true;
    bool m_bError = false;
    std::uint32_t m_nAction = 0;
    std::int32_t m_nFileNum = 0;
    std::int32_t m_nCurrentFile = 0;
    std::int32_t mProgressMaximum = 0; // the bar's range ends here
    std::string mOutputPath;
    std::size_t mContentStart = 0;
    std::size_t mContentEnd = 0;
    std::vector<Pending> mPending;
    std::size_t mNextPending = 0;
};
