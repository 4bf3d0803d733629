/*
 * Takes the bundle folder from the Linux link /proc/self/exe, worked out once and kept, unless an
 * override is set, which is looked at first on each call.
 */
#include "platform/files/BundleLocation.h"

#include "platform/files/FileSystem.h"

#include <climits>
#include <unistd.h>

namespace platform {
namespace {

std::string& overridePath()
{
    static std::string path;
    return path;
}

std::string executablePath()
{
    char buffer[PATH_MAX + 1];
    ssize_t n = ::readlink("/proc/self/exe", buffer, PATH_MAX);
    if (n <= 0)
        return {};
    // readlink writes no terminating zero, so the length has to come from its result.
    return std::string(buffer, static_cast<size_t>(n));
}

} // namespace

std::string bundlePath()
{
    if (!overridePath().empty())
        return overridePath();
    static const std::string fromExecutable = [] {
        std::string p = executablePath();
        // An unreadable link stays an empty path: parentPath() would turn it into ".".
        for (int i = 0; i < 3 && !p.empty(); ++i)
            p = fs::parentPath(p);
        return p;
    }();
    return fromExecutable;
}

void setBundlePathForTesting(const std::string& path)
{
    std::string p = path;
    while (p.size() > 1 && p.back() == '/')
        p.pop_back();
    overridePath() = p;
}

} // namespace platform
