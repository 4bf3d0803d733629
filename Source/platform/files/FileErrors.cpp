/*
 * Folds errno values into the program's file codes, several to one where callers get the same
 * answer; a value without a case becomes kIoErr, so only errno 0 reads as success.
 */
#include "platform/files/FileErrors.h"

#include <cerrno>

namespace platform {

std::int32_t fileErrorFromErrno(int err)
{
    switch (err) {
    case 0:
        return kNoErr;
    case ENOENT:
        return kFnfErr;
    case ENOTDIR:
        return kDirNotFoundErr;
    case EEXIST:
        return kDupFNErr;
    case EROFS:
        return kVolumeLockedErr;
    case EACCES:
    case EPERM:
        return kPermErr;
    case ETXTBSY:
    case EBUSY:
        return kFileBusyErr;
    case ENOMEM:
        return kMemFullErr;
    default:
        return kIoErr;
    }
}

} // namespace platform
