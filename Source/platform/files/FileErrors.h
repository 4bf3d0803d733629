#pragma once

#include <cstdint>

namespace platform {

/// File-system result codes in the classic numbering that the program's callers and
/// messages use: 0 is success, every failure is negative.
enum FileError : std::int32_t {
    kNoErr = 0,
    kIoErr = -36, // any other I/O failure
    kFnfErr = -43, // file or folder not found
    kVolumeLockedErr = -46,
    kDupFNErr = -48, // the name already exists
    kFileBusyErr = -49,
    kPermErr = -61, // no write permission
    kMemFullErr = -108,
    kDirNotFoundErr = -120,
    kParentNotFoundErr = -4960, // parent folder missing or the name is empty
    kAccessDeniedErr = -5000,
};

/// Maps an errno value to the codes above.
std::int32_t fileErrorFromErrno(int err);

} // namespace platform
