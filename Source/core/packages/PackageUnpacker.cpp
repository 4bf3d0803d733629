/*
 * Holds a package in memory and writes its entries out one file at a time, driven by repeated
 * calls of myTimer(). A derived start loads the package, sets m_extPath, checks that folder and
 * may collect pending entries, before beginUnpacking() arms the first step. From then on m_nAction
 * alternates between 1, where openFile() finds an entry, and 2, where readFiles() writes it. The
 * content offsets passed between the two refer to mPackage, so it must not change in between.
 * finish() ends the run and releases the package, after the last entry or by way of fail().
 */
#include "core/packages/PackageUnpacker.h"

#include "core/files/DataFolder.h"
#include "core/files/ObjUtils.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/users/NameCheck.h"
#include "platform/files/FileErrors.h"
#include "platform/files/FileSystem.h"
#include "platform/text/MacRoman.h"

#include <algorithm>
#include <cstring>

std::uint32_t PackageUnpacker::readLittleEndian32(const std::string& bytes, std::size_t at)
{
    std::uint32_t v = 0;
    // Goes from the highest byte down: 10 01 00 00 in hex gives 0x110, or 272. The unsigned cast
    // keeps bytes above 0x7F from spreading their sign into v. The caller must make sure that four
    // bytes are there.
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return v;
}

bool PackageUnpacker::readSizedEntry(std::size_t& position, platform::MacRomanText& name, std::size_t& contentStart,
    std::size_t& contentEnd, const std::string& what)
{
    // The position is compared first so that the subtraction cannot wrap. No error is set here,
    // which lets callers tell the end of the package from damage through hadError().
    if (position > mPackage.size() || mPackage.size() - position < 4 + kSizedEntryNameField)
        return false; // the package ends before this entry: stop after the last whole file
    const std::uint32_t size = readLittleEndian32(mPackage, position);
    const char* field = mPackage.data() + position + 4;
    // The search is bounded by the field, so a name without a NUL cannot run on into the content.
    const void* nul = std::memchr(field, '\0', kSizedEntryNameField);
    if (!nul) {
        fail(ErrorKeys::kPackageDamagedErr, "a " + what + " name is not terminated");
        return false;
    }
    name = platform::MacRomanText(
        std::string_view(field, static_cast<std::size_t>(static_cast<const char*>(nul) - field)));
    if (const std::string utf8 = platform::macRomanToUtf8(name); !entryNameAllowed(utf8)) {
        fail(ErrorKeys::kPackageDamagedErr, "a " + what + " name is not allowed: " + utf8);
        return false;
    }
    contentStart = position + 4 + kSizedEntryNameField;
    // Compared with what is left rather than added to contentStart, so a huge size cannot
    // overflow. In a package of 204 bytes, the entry at 4 has its content at 108 and 96 bytes
    // left: size 96 passes, 97 fails. Size 0 is a valid empty file.
    if (size > mPackage.size() - contentStart) {
        fail(ErrorKeys::kPackageDamagedErr, "a " + what + " is larger than the package");
        return false;
    }
    contentEnd = contentStart + size;
    position = contentEnd;
    return true;
}

bool PackageUnpacker::collectPending(
    const std::string& what, const std::function<bool(const platform::MacRomanText&, std::string_view)>& wanted)
{
    platform::MacRomanText name;
    std::size_t start = 0;
    std::size_t end = 0;
    // The error is asked for again after wanted(), which may have failed the run and released the
    // package; the entry is then not kept and the loop ends.
    while (!hadError() && readSizedEntry(mPosition, name, start, end, what))
        if (wanted(name, std::string_view(mPackage.data() + start, end - start)) && !hadError())
            mPending.push_back({name, start, end});
    return !hadError();
}

bool PackageUnpacker::nextPendingEntry(platform::MacRomanText& name, std::size_t& contentStart, std::size_t& contentEnd)
{
    if (mNextPending >= mPending.size())
        return false;
    // Taking an entry only moves the index; the list keeps its length, so pendingCount() stays the
    // total until clearPending().
    const Pending& next = mPending[mNextPending++];
    name = next.name;
    contentStart = next.contentStart;
    contentEnd = next.contentEnd;
    return true;
}

void PackageUnpacker::clearPending()
{
    mPending.clear();
    mNextPending = 0;
}

std::vector<platform::MacRomanText> PackageUnpacker::pendingNames() const
{
    std::vector<platform::MacRomanText> names;
    for (const auto& p : mPending)
        names.push_back(p.name);
    return names;
}

bool PackageUnpacker::entryNameAllowed(const std::string& utf8Name) const
{
    // One byte of the field is reserved for the NUL.
    return isValidPathName(utf8Name, kSizedEntryNameField - 1);
}

bool PackageUnpacker::loadPackage(const std::string& packageName, const char* missingKey)
{
    if (!ObjUtils::hasInternalDir() || !ObjUtils::hasExternalDir())
        return false;
    const std::string path = ObjUtils::internalPath() + packageName;
    auto bytes = platform::fs::isRegularFile(path) ? platform::fs::readFile(path) : std::nullopt;
    // Fewer than four bytes cannot hold the count, so such a file gets the same message as a
    // missing one.
    if (!bytes || bytes->size() < 4) {
        LumAlert::errorMessage(missingKey, 0, 2);
        return false;
    }
    mPackage = std::move(*bytes);
    // Reading begins behind the 4-byte count.
    mPosition = 4;
    m_bError = false; // a fresh start: what an earlier run of this unpacker met is over
    return true;
}

bool PackageUnpacker::targetStaysInside(const std::string& folder)
{
    if (!DataFolder::leadsOutside(folder))
        return true;
    mPackage.clear();
    LumAlert::message(formatWithStrings(LumAlert::errorText(ErrorKeys::kFolderLeadsOutsideErr),
                          {platform::fs::lastComponent(folder)}),
        0, 2);
    return false;
}

void PackageUnpacker::beginUnpacking(const std::string& windowTitle, std::uint32_t fileCount)
{
    m_bFinished = false;
    m_bError = false;
    m_nFileNum = static_cast<std::int32_t>(fileCount);
    m_nCurrentFile = 0;
    m_nAction = 1;
    // The bar counts files written, from none to all of them.
    mProgressMaximum = m_nFileNum > 0 ? m_nFileNum : 0;
    // The view may be null; the unpacking then runs the same steps without a window.
    if (mView) {
        mView->setWindowTitle(windowTitle);
        mView->setFileTitle({});
        mView->setRange(0, mProgressMaximum);
        mView->setProgress(0);
        mView->showWindow();
    }
}

void PackageUnpacker::myTimer()
{
    // Action 0 does nothing. Both steps set it on entry, so a tick that arrives while a step is
    // still running, or after the end, has no effect.
    switch (m_nAction) {
    case 1:
        openFile();
        break;
    case 2:
        readFiles();
        break;
    default:
        break;
    }
}

void PackageUnpacker::runToEnd()
{
    // Returns at once if nothing was started, since m_bFinished begins as true. Otherwise each
    // step either arms the other one or finishes, so the loop ends.
    while (!m_bFinished)
        myTimer();
}

void PackageUnpacker::finish(bool finished)
{
    m_bFinished = finished;
    if (finished) {
        m_nAction = 0;
        mPackage.clear();
        // clear() alone may keep the memory of a large package, so its release is requested as
        // well.
        mPackage.shrink_to_fit();
        if (mView)
            mView->hideWindow();
    }
}

void PackageUnpacker::fail(const char* errorKey, const std::string& detail)
{
    // The error stays set after finish(), so a caller that sees isFinished() must also ask
    // hadError() to know how the run ended.
    m_bError = true;
    if (mView)
        mView->hideWindow();
    LumAlert::message(formatWithStrings(LumAlert::errorText(errorKey), {detail}), 0, 2);
    finish(true);
}

void PackageUnpacker::openFile()
{
    m_nAction = 0;
    platform::MacRomanText name;
    // A count that does not fit the signed field is never reached: the package's end decides.
    if (m_nCurrentFile == m_nFileNum || !nextEntry(name, mContentStart, mContentEnd)) {
        // When nextEntry() met a damaged entry, fail() has already finished the run; only a normal
        // end brings the bar to its final state.
        if (!m_bFinished) {
            showFinalProgress();
            finish(true);
        }
        return;
    }
    const std::string hostName = platform::macRomanToUtf8(name);
    if (mView)
        mView->setFileTitle(hostName);
    // For courses hostName contains slashes, so the folders in the path must have been made
    // before.
    mOutputPath = m_extPath + hostName;
    m_nAction = 2;
}

void PackageUnpacker::readFiles()
{
    m_nAction = 0;
    // Written whole under a temporary name and renamed into place, so an existing file keeps
    // its old content until the new one is complete, and a failure leaves nothing behind.
    std::string_view content(mPackage.data() + mContentStart, mContentEnd - mContentStart);
    if (platform::fs::writeFileAtomically(mOutputPath, content) != platform::kNoErr) {
        fail(ErrorKeys::kUnpackWriteErr, platform::fs::lastComponent(mOutputPath));
        return;
    }
    // Counted only after the write succeeded, so filesWritten() never includes a failed file.
    ++m_nCurrentFile;
    if (mView)
        mView->setProgress(std::min(m_nCurrentFile, mProgressMaximum));
    m_nAction = 1;
}

void PackageUnpacker::showFinalProgress()
{
    if (!mView)
        return;
    // A package may hold fewer files than it announces (or a count the bar cannot show):
    // the bar then ends full at the number actually written.
    if (m_nCurrentFile != mProgressMaximum) {
        // With 10 files announced and 7 found, the range becomes 0 to 7 and the bar ends full at
        // 7.
        mProgressMaximum = m_nCurrentFile;
        mView->setRange(0, mProgressMaximum);
    }
    mView->setProgress(m_nCurrentFile);
}
