#pragma once

#include <functional>
#include <string>

/// Answers a folder, ending in "/", as it is when asked (a store that follows the logged-on
/// user asks at every load and save); empty when there is none.
using FolderSource = std::function<std::string()>;

/// Answers the folder of the named user, ending in "/"; empty for a name that cannot be a user's.
using UserFolderOf = std::function<std::string(const std::string& userName)>;
