/*
 * Accepts a path after link, type and size tests; a size that cannot be obtained means refusal.
 */
#include "training/comptests/TextFileRules.h"

#include "platform/files/FileSystem.h"

namespace fs = platform::fs;

bool readableTextFile(const std::string& path)
{
    if (fs::isSymbolicLink(path) || !fs::isRegularFile(path))
        return false;
    const auto size = fs::fileSize(path);
    return size && *size <= kMaxTextFileBytes;
}
