#pragma once

// Hash strings made from a real one, as a damaged disk or another account could leave them.

#include <string>

namespace lumtest {

/// The hash with its limits ("m=...,t=...,p=...") replaced; salt and hash stay as they were.
inline std::string withHashLimits(const std::string& hash, const std::string& limits)
{
    const std::string version = "$v=19$";
    const std::size_t start = hash.find(version);
    if (start == std::string::npos)
        return hash;
    const std::size_t from = start + version.size();
    const std::size_t to = hash.find('$', from);
    return hash.substr(0, from) + limits + hash.substr(to);
}

} // namespace lumtest
