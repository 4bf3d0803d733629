#include "core/packages/EBookPackageUnpacker.h"

#include "core/files/ObjUtils.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/users/NameCheck.h"
#include "platform/FileErrors.h"
#include "platform/FileSystem.h"
#include "platform/MacRoman.h"

#include <cstring>

bool EBookPackageUnpacker::startUnpacking(const std::string& packageName)
{
    if (!loadPackage(packageName, ErrorKeys::kOpenAdditionalEBooksErr))
        return false;
    m_extPath = ObjUtils::externalPath() + "eBooks/";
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

bool EBookPackageUnpacker::nextEntry(std::string& name, std::size_t& contentStart, std::size_t& contentEnd)
{
    if (mPackage.size() - mPosition < 4 + kNameField)
        return false; // the package ends before this entry: stop after the last whole file
    const std::uint32_t size = readLittleEndian32(mPackage, mPosition);
    const char* field = mPackage.data() + mPosition + 4;
    const void* nul = std::memchr(field, '\0', kNameField);
    if (!nul) {
        fail(ErrorKeys::kPackageDamagedErr, "a book name is not terminated");
        return false;
    }
    name.assign(field, static_cast<std::size_t>(static_cast<const char*>(nul) - field));
    if (!isValidPathName(platform::macRomanToUtf8(name), kNameField - 1)) {
        fail(ErrorKeys::kPackageDamagedErr, "a book name is not allowed: " + platform::macRomanToUtf8(name));
        return false;
    }
    contentStart = mPosition + 4 + kNameField;
    if (size > mPackage.size() - contentStart) {
        fail(ErrorKeys::kPackageDamagedErr, "a book is larger than the package");
        return false;
    }
    contentEnd = contentStart + size;
    mPosition = contentEnd;
    return true;
}
