#include "core/packages/PackageUnpacker.h"

#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/users/NameCheck.h"
#include "core/files/ObjUtils.h"
#include "platform/FileErrors.h"
#include "platform/FileSystem.h"
#include "platform/MacRoman.h"


#include <cstring>

std::uint32_t PackageUnpacker::readLittleEndian32(const std::string& bytes, std::size_t at)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return v;
}

bool PackageUnpacker::loadPackage(const std::string& packageName, const char* missingKey)
{
    if (!ObjUtils::hasInternalDir() || !ObjUtils::hasExternalDir())
        return false;
    const std::string path = ObjUtils::internalPath() + packageName;
    auto bytes = platform::fs::isRegularFile(path) ? platform::fs::readFile(path) : std::nullopt;
    if (!bytes || bytes->size() < 4) {
        LumAlert::errorMessage(missingKey, 0, 2);
        return false;
    }
    mPackage = std::move(*bytes);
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
        mPackage.shrink_to_fit();
        if (mView)
            mView->hideWindow();
    }
}

void PackageUnpacker::fail(const char* errorKey, const std::string& detail)
{
    m_bError = true;
    if (mView)
        mView->hideWindow();
    LumAlert::message(formatWithStrings(LumAlert::errorText(errorKey), {detail}), 0, 2);
    finish(true);
}

void PackageUnpacker::openFile()
{
    m_nAction = 0;
    std::string name;
    // A count that does not fit the signed field is never reached: the package's end decides.
    if (m_nCurrentFile == m_nFileNum || !nextEntry(name, mContentStart, mContentEnd)) {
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
    if (rc != platform::kNoErr && rc != platform::kDupFNErr) {
        fail(ErrorKeys::kUnpackWriteErr, hostName);
        return;
    }
    // Truncate now so that an existing file is replaced, never appended to.
    if (platform::fs::overwriteFile(mOutputPath, {}) != platform::kNoErr) {
        fail(ErrorKeys::kUnpackWriteErr, hostName);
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
    std::string_view content(mPackage.data() + mContentStart, mContentEnd - mContentStart);
    if (platform::fs::overwriteFile(mOutputPath, content) != platform::kNoErr) {
        fail(ErrorKeys::kUnpackWriteErr, platform::fs::lastComponent(mOutputPath));
        return;
    }
    m_nAction = 1;
}
