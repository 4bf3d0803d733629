/*
 * Makes a uniquely named folder for each test, offers helpers that work on paths relative to it,
 * and removes the whole tree at the end.
 */
#include "support/TempDir.h"

#include "platform/files/FileSystem.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace lumtest {

TempDir::TempDir()
{
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/lumtest.XXXXXX";
    // mkdtemp replaces the six X's in the string itself, so pattern holds the real path only after
    // this call.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder");
    mPath = pattern;
}

TempDir::~TempDir()
{
    platform::fs::removeTree(mPath);
}

std::string TempDir::file(const std::string& relative) const
{
    return mPath + "/" + relative;
}

std::string TempDir::write(const std::string& relative, const std::string& bytes) const
{
    std::string p = file(relative);
    platform::fs::createFolders(platform::fs::parentPath(p));
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
    // The stream closes as the function returns, so the bytes are in the file before the caller
    // uses the path.
    return p;
}

std::string TempDir::mkdir(const std::string& relative) const
{
    std::string p = file(relative);
    platform::fs::createFolders(p);
    return p;
}

TempDataFolder::TempDataFolder()
{
    mRoot.mkdir("Lumivarro/Lumivarro.app/Contents/Resources");
    mSeams.setBundlePath(bundle());
}

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    // A file that cannot be opened gives an empty string, just as an empty file does.
    s << in.rdbuf();
    return s.str();
}

std::string fixture(const std::string& relative)
{
    return std::string(LUM_FIXTURES_DIR) + "/" + relative;
}

} // namespace lumtest
