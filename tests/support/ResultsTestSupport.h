#pragma once

#include "core/records/BrsRec.h"
#include "core/records/FilterRec.h"
#include "support/TempDir.h"

#include <initializer_list>
#include <string>

namespace lumtest {

/// Makes the users' folder with a folder for each user, reads the data folder's site options
/// and logs the first user on, with that user's result filters loaded (a new user's are made
/// with the defaults).
void logOnWithUsers(const TempDataFolder& data, std::initializer_list<const char*> users);
/// The logged-on user's view filter and view rule as stored.
FilterRec storedViewFilter();
BrsRec storedViewRule();
/// Stores a view filter of the logged-on user that lists every result.
void viewAllResults();
/// The bytes of a user's filter file.
std::string filterFileOf(const TempDataFolder& data, const std::string& user);

} // namespace lumtest
