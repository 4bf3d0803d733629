#pragma once

#include "support/TestSeams.h"

#include <string>

namespace lumtest {

/// A fresh folder under the system's temporary folder, removed with everything in it
/// when the object goes away.
class TempDir final {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    /// The folder, without a trailing "/".
    const std::string& path() const { return mPath; }
    /// path() + "/" + relative.
    std::string file(const std::string& relative) const;
    /// Writes a file (creating its folders) and answers its full path.
    std::string write(const std::string& relative, const std::string& bytes) const;
    /// Creates a folder (and its parents) and answers its full path.
    std::string mkdir(const std::string& relative) const;

private:
    std::string mPath;
};

/// A data folder laid out as the installed program has it: <temp>/Lumivarro with
/// Lumivarro.app/Contents/Resources inside, and the program pointed at it. It holds the
/// test's seams, so every seam is back to the program's own when it goes away.
class TempDataFolder final {
public:
    TempDataFolder();

    /// The data folder, ending in "/".
    std::string dataFolder() const { return mRoot.path() + "/Lumivarro/"; }
    std::string bundle() const { return dataFolder() + "Lumivarro.app"; }
    /// The resource folder, ending in "/".
    std::string resources() const { return bundle() + "/Contents/Resources/"; }
    const TempDir& root() const { return mRoot; }
    TestSeams& seams() { return mSeams; }
    const TestSeams& seams() const { return mSeams; }

private:
    TestSeams mSeams; // restored after the folder is gone
    TempDir mRoot;
};

std::string readAll(const std::string& path);
std::string fixture(const std::string& relative);

} // namespace lumtest
