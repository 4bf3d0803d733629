/*
 * Unpacks a package, read whole into memory, into separate files in one folder. Either
 * startUnpacking loads the package, settles the target folder and takes the file count from the
 * first four bytes. After that each myTimer call does one step: openFile creates the next file,
 * readFiles fills it, and m_nAction says which is due. The two formats differ in nextEntry, which
 * answers the bounds of one entry's content and moves mPosition past it. Once begun, unpacking
 * ends through finish(true), whether it worked or failed.
 */
#include "core/PackageUnpacker.h"

#include "core/LumAlert.h"
#include "core/NameCheck.h"
#include "core/ObjUtils.h"
#include "platform/FileErrors.h"
#include "platform/FileSystem.h"
#include "platform/MacRoman.h"

#include <cstring>

namespace {

// Starts at the highest byte, so the result does not depend on the host's byte order: the bytes 10
// 02 00 00 (hex) give 0x210, which is 528. The caller makes sure that four bytes follow from at.
std::uint32_t readLittleEndian32(const std::string& bytes, std::size_t at)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return v;
}

} // namespace

bool PackageUnpacker::loadPackage(const std::string& packageName, const char* missingKey)
{
    char buffer[kPathBufferSize];
    if (!ObjUtils::getInternalDir(buffer) || !ObjUtils::getExternalDir(buffer))
        return false;
    const std::string path = ObjUtils::internalPath() + packageName;
    auto bytes = platform::fs::isRegularFile(path) ? platform::fs::readFile(path) : std::nullopt;
    // The four bytes are needed for the count, which startUnpacking reads without a further check.
    if (!bytes || bytes->size() < 4) {
        LumAlert::errorMessage(missingKey, 0, 2);
        return false;
    }
    mPackage = std::move(*bytes);
    // Entries begin right after the count. nextEntry relies on mPosition never passing the
    // package's size.
    mPosition = 4;
    return true;
}

void PackageUnpacker::beginUnpacking(const std::string& windowTitle, std::uint32_t fileCount)
{
    m_bFinished = false;
    m_bError = false;
    m_nFileNum = static_cast<std::int32_t>(fileCount);
    m_nCurrentFile = 0;
    m_nAction = 1;
    if (mView) {
        mView->setWindowTitle(windowTitle);
        mView->setFileTitle({});
        mView->setRange(0, m_nFileNum > 0 ? m_nFileNum - 1 : 0);
        mView->setProgress(0);
        mView->showWindow();
    }
}

void PackageUnpacker::myTimer()
{
    switch (m_nAction) {
    case 1: openFile(); break;
    case 2: readFiles(); break;
    default: break;
    }
}

// Call it only after startUnpacking answered true, since only a step that reaches finish(true)
// ends the loop. A package of two files takes five steps: two for each file and a last openFile
// that finds nothing left.
void PackageUnpacker::runToEnd()
{
    while (!m_bFinished)
        myTimer();
}

void PackageUnpacker::finish(bool finished)
{
    m_bFinished = finished;
    if (finished) {
        m_nAction = 0;
        mPackage.clear();
        // clear() alone would keep the capacity, and the whole package was held in memory.
        mPackage.shrink_to_fit();
        if (mView)
            mView->hideWindow();
    }
}

void PackageUnpacker::fail(const char* errorKey, const std::string& detail)
{
    // Set before finishing, so that m_bFinished together with m_bError tells a failed run from a
    // complete one.
    m_bError = true;
    if (mView)
        mView->hideWindow();
    LumAlert::message(formatWithStrings(LumAlert::errorText(errorKey), {detail}), 0, 2);
    finish(true);
}

void PackageUnpacker::openFile()
{
    // No step is due while this one runs, so a myTimer call that comes in during an error message
    // does nothing.
    m_nAction = 0;
    std::string name;
    // A count that does not fit the signed field is never reached: the package's end decides.
    if (m_nCurrentFile == m_nFileNum || !nextEntry(name, mContentStart, mContentEnd)) {
        // nextEntry also answers false after calling fail, which has finished the run already;
        // only a normal end is finished here.
        if (!m_bFinished) {
            if (mView)
                mView->setProgress(m_nCurrentFile);
            finish(true);
        }
        return;
    }
    const std::string hostName = platform::macRomanToUtf8(name);
    if (mView)
        mView->setFileTitle(hostName);
    mOutputPath = m_extPath + hostName;
    std::int32_t rc = platform::fs::createFile(mOutputPath);
    // A file that already exists is no error, as its content is replaced below.
    if (rc != platform::kNoErr && rc != platform::kDupFNErr) {
        fail("UnpackWriteErr", hostName);
        return;
    }
    // Truncate now so that an existing file is replaced, never appended to.
    if (platform::fs::overwriteFile(mOutputPath, {}) != platform::kNoErr) {
        fail("UnpackWriteErr", hostName);
        return;
    }
    ++m_nCurrentFile;
    if (mView)
        mView->setProgress(m_nCurrentFile);
    m_nAction = 2;
}

void PackageUnpacker::readFiles()
{
    m_nAction = 0;
    // The view points into mPackage, which stays untouched between openFile and this step.
    std::string_view content(mPackage.data() + mContentStart, mContentEnd - mContentStart);
    if (platform::fs::overwriteFile(mOutputPath, content) != platform::kNoErr) {
        fail("UnpackWriteErr", platform::fs::lastComponent(mOutputPath));
        return;
    }
    m_nAction = 1;
}

// ---- Test set packages ----

bool TestPackageUnpacker::startUnpacking(const std::string& packageName, const std::string& setName)
{
    if (!isValidPathName(setName, kMaxSetNameBytes))
        return false;
    if (!loadPackage(packageName, "OpenAdditionalTestsErr"))
        return false;
    const std::string tests = ObjUtils::externalPath() + "Tests/";
    ObjUtils::createFolderUsingCFURL(tests, setName, nullptr);
    m_extPath = tests + setName + "/";
    // The result of creating the folder is not looked at; what counts is that it exists, so a set
    // unpacked earlier can be unpacked again.
    if (!platform::fs::isDirectory(m_extPath)) {
        mPackage.clear();
        LumAlert::errorMessage("TestFolderNotFoundErr", 0, 2);
        return false;
    }
    // Only the low 16 bits hold the count here: a field of 0x00020005 means 5 files.
    beginUnpacking("Unpacking tests for " + setName, readLittleEndian32(mPackage, 0) & 0xFFFFu);
    return true;
}

// Answers the position just after the line feed, or the package's end for a last line without one.
// npos means that no line end came within kMaxLine bytes.
std::size_t TestPackageUnpacker::lineEnd(std::size_t from) const
{
    const std::size_t limit = std::min(mPackage.size(), from + kMaxLine);
    const void* lf = std::memchr(mPackage.data() + from, '\n', limit - from);
    if (lf)
        return static_cast<std::size_t>(static_cast<const char*>(lf) - mPackage.data()) + 1;
    // No line end within the limit: the last line of the package, or one that is too long.
    return mPackage.size() - from <= kMaxLine ? mPackage.size() : std::string::npos;
}

bool TestPackageUnpacker::isHeaderAt(std::size_t at) const
{
    return mPackage.compare(at, 3, "!!!") == 0;
}

bool TestPackageUnpacker::nextEntry(std::string& name, std::size_t& contentStart, std::size_t& contentEnd)
{
    if (mPosition >= mPackage.size())
        return false;
    const std::size_t headerEnd = lineEnd(mPosition);
    if (!isHeaderAt(mPosition) || headerEnd == std::string::npos) {
        fail("PackageDamagedErr", "a file header is missing or too long");
        return false;
    }
    const std::string_view header(mPackage.data() + mPosition, headerEnd - mPosition);
    const std::size_t cr = header.find('\r');
    if (cr == std::string_view::npos) {
        fail("PackageDamagedErr", "a file name is not terminated");
        return false;
    }
    // The header starts with "!!!", so cr is at least 3 and the length cannot go below zero:
    // "!!!a.txt" and a CR at 8 give the five bytes "a.txt".
    name.assign(header.substr(3, cr - 3));
    if (!isValidPathName(platform::macRomanToUtf8(name), kMaxPackageEntryName)) {
        fail("PackageDamagedErr", "a file name is not allowed: " + platform::macRomanToUtf8(name));
        return false;
    }
    contentStart = headerEnd;
    std::size_t at = headerEnd;
    // Moves on by whole lines, so "!!!" ends the content only at the start of a line; inside a
    // line it is ordinary text.
    while (at < mPackage.size() && !isHeaderAt(at)) {
        const std::size_t next = lineEnd(at);
        if (next == std::string::npos) {
            fail("PackageDamagedErr", "a line is too long");
            return false;
        }
        at = next;
    }
    contentEnd = at;
    mPosition = at;
    return true;
}

// ---- The e-book package ----

bool EBookPackageUnpacker::startUnpacking(const std::string& packageName)
{
    if (!loadPackage(packageName, "OpenAdditionalEBooksErr"))
        return false;
    m_extPath = ObjUtils::externalPath() + "eBooks/";
    if (!platform::fs::isDirectory(m_extPath)) {
        mPackage.clear();
        LumAlert::errorMessage("EBooksFolderNotFoundErr", 0, 2);
        return false;
    }
    beginUnpacking("Unpacking eBooks", readLittleEndian32(mPackage, 0));
    return true;
}

// An entry is a four-byte size, a name field of kNameField bytes ended by a zero byte, and then
// the content.
bool EBookPackageUnpacker::nextEntry(std::string& name, std::size_t& contentStart, std::size_t& contentEnd)
{
    if (mPackage.size() - mPosition < 4 + kNameField)
        return false; // the package ends before this entry: stop after the last whole file
    const std::uint32_t size = readLittleEndian32(mPackage, mPosition);
    const char* field = mPackage.data() + mPosition + 4;
    const void* nul = std::memchr(field, '\0', kNameField);
    if (!nul) {
        fail("PackageDamagedErr", "a book name is not terminated");
        return false;
    }
    name.assign(field, static_cast<std::size_t>(static_cast<const char*>(nul) - field));
    if (!isValidPathName(platform::macRomanToUtf8(name), kNameField - 1)) {
        fail("PackageDamagedErr", "a book name is not allowed: " + platform::macRomanToUtf8(name));
        return false;
    }
    contentStart = mPosition + 4 + kNameField;
    // Compares the size with the bytes that are left instead of adding it to contentStart, where a
    // huge size could wrap around in a 32-bit size_t.
    if (size > mPackage.size() - contentStart) {
        fail("PackageDamagedErr", "a book is larger than the package");
        return false;
    }
    contentEnd = contentStart + size;
    mPosition = contentEnd;
    return true;
}
