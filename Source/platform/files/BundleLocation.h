#pragma once

#include <string>

namespace platform {

/// The application bundle's folder ("…/Lumivarro.app"), found from the running executable
/// (…/Lumivarro.app/Contents/bin/lumivarro: three levels up), without a trailing "/".
std::string bundlePath();

/// Points the program at another bundle folder; tests use it to run on a temporary data
/// folder. An empty path goes back to the executable's own location.
void setBundlePathForTesting(const std::string& path);

} // namespace platform
