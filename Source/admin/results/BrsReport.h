#pragma once

#include "platform/text/MacRomanText.h"

#include <cstdint>
#include <string>
#include <vector>

/// The base-reading-speed report of several users: one line a user with the speed the site's
/// rule gives, "Undetermined" (and an empty line after it) when no result passes the rule.
class BrsReport final {
public:
    BrsReport() = delete;

    /// One user's line, Mac Roman, ending in a carriage return (two for an undetermined speed).
    static platform::MacRomanText reportLine(const std::string& userName, std::int32_t brs);
    /// The lines of the users in order, each speed computed now.
    static platform::MacRomanText report(const std::vector<std::string>& userNames);
};
