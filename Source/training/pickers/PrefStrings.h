#pragma once

#include <functional>
#include <string>

/// Reads and writes the text preferences a picker remembers its choice in (the logged-on
/// user's, see CurrentPrefs).
struct PrefStrings {
    std::function<std::string(const std::string& key)> get;
    std::function<void(const std::string& value, const std::string& key)> set;

    /// The logged-on user's preferences.
    static PrefStrings currentUser();
};
