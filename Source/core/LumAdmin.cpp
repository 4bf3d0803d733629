/*
 * Keeps the name of the logged-on user in one shared object, derives that user's folder from it,
 * and makes sure the "Users" folder exists.
 */
#include "core/LumAdmin.h"

#include "core/LumAlert.h"
#include "core/ObjUtils.h"
#include "platform/FileErrors.h"
#include "platform/FileSystem.h"

LumAdmin& LumAdmin::instance()
{
    static LumAdmin* admin = new LumAdmin; // lives for the whole run
    return *admin;
}

bool LumAdmin::createUsersDirectory()
{
    char dataFolder[kPathBufferSize];
    if (!ObjUtils::getExternalDir(dataFolder))
        return false;
    if (platform::fs::isDirectory(ObjUtils::usersPath()))
        return true;
    std::int32_t rc = ObjUtils::createFolderUsingCFURL(ObjUtils::externalPath(), "Users", nullptr);
    // Success needs both a good result code and a folder that is really there afterwards.
    if (rc != platform::kNoErr || !platform::fs::isDirectory(ObjUtils::usersPath())) {
        LumAlert::errorMessage("UserDirectoryCreateErr", 0, 2);
        return false;
    }
    return true;
}

std::string LumAdmin::userFolder() const
{
    return validUser() ? ObjUtils::userFolderPath(mUserName) : std::string();
}
