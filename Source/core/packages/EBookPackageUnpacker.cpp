/*
 * Starts the e-book unpacking and passes the entries on in package order, without comparing them
 * with the files present, so a book of the same name is replaced.
 */
#include "core/packages/EBookPackageUnpacker.h"

#include "core/files/ObjUtils.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "platform/files/FileSystem.h"

bool EBookPackageUnpacker::startUnpacking(const std::string& packageName)
{
    if (!loadPackage(packageName, ErrorKeys::kOpenAdditionalEBooksErr))
        return false;
    m_extPath = ObjUtils::externalPath() + "eBooks/";
    // Unlike the course and game folders, this one is not made here and must already exist.
    if (!platform::fs::isDirectory(m_extPath)) {
        mPackage.clear();
        LumAlert::errorMessage(ErrorKeys::kEBooksFolderNotFoundErr, 0, 2);
        return false;
    }
    if (!targetStaysInside(m_extPath))
        return false;
    beginUnpacking("Unpacking eBooks", readLittleEndian32(mPackage, 0));
    return true;
}

bool EBookPackageUnpacker::nextEntry(platform::MacRomanText& name, std::size_t& contentStart, std::size_t& contentEnd)
{
    // mPosition moves past the entry on success, so the next call reads the following one.
    return readSizedEntry(mPosition, name, contentStart, contentEnd, "book");
}
