#pragma once

#include <string>

/// The build's edition (1 to 4, fixed by LUM_EDITION) and its product strings.
class LumVersion final {
public:
    LumVersion() = delete;

    static int lumVersion();
    /// Makes lumVersion answer another edition (1 to 4) until called again; 0 gives the
    /// build's edition back. For tests, which walk every edition in one build.
    static void setEditionForTesting(int edition);
    static std::string lumVersionString();
    static std::string lumEditionString();
    /// The product and edition strings of any edition (for tests and the menus of other editions).
    static std::string lumVersionString(int edition);
    static std::string lumEditionString(int edition);
    /// File name of the logo image in the resource folder.
    static std::string logo();
};
