#pragma once

#include "core/records/BrsRec.h"
#include "core/records/FilterRec.h"
#include "core/records/ScoreRec.h"
#include "support/TempDir.h"

#include <cstdint>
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
/// A self-paced result, and a forced-speed one paced by an option of an option set.
ScoreRec selfPacedScore(std::int32_t speed, std::int32_t percent, const char* story, const char* set, float seconds);
ScoreRec forcedScore(std::int32_t speed, std::int32_t percent, const char* story, const char* set,
    const char* optionSet, const char* option, float seconds);
/// The bytes of a user's filter file.
std::string filterFileOf(const TempDataFolder& data, const std::string& user);

} // namespace lumtest
