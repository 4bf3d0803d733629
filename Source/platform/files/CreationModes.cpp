#include "platform/files/CreationModes.h"

#include <sys/stat.h>

namespace platform::fs::modes {

namespace {
constexpr mode_t kAllBits = 07777;
constexpr mode_t kOwnerAndGroup = 0770;
constexpr mode_t kOwnerAndGroupReading = 0750;
} // namespace

mode_t newFileMode(Privacy privacy)
{
    switch (privacy) {
    case Privacy::Shared:
        break;
    case Privacy::Private:
        return kPrivateFile;
    case Privacy::OwnerWritten:
        return kOwnerWrittenFile;
    }
    return kNewFile;
}

mode_t rewrittenMode(mode_t existing, Privacy privacy)
{
    const mode_t kept = existing & kAllBits;
    switch (privacy) {
    case Privacy::Shared:
        break;
    case Privacy::Private:
        return kept & kOwnerAndGroup;
    case Privacy::OwnerWritten:
        return kept & kOwnerAndGroupReading;
    }
    return kept;
}

mode_t copiedMode(mode_t source)
{
    return source & kAllBits & ~static_cast<mode_t>(S_IWOTH | S_ISUID);
}

mode_t withSticky(mode_t existing)
{
    return (existing & kAllBits) | S_ISVTX;
}

} // namespace platform::fs::modes
