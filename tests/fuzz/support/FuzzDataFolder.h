#pragma once

#include "support/TempDir.h"

#include <string>

namespace lumfuzz {

/// One data folder for the whole run (the program's seams point at it), laid out as the
/// installed program has it, with the source tree's string tables.
lumtest::TempDataFolder& dataFolder();

/// Empties a folder of the data folder (making it when missing) and answers its path, ending
/// in "/", so that no input sees what an earlier one left.
std::string freshFolder(const std::string& relative);

/// The file's bytes, or an empty string when it is missing.
std::string fileBytes(const std::string& path);

} // namespace lumfuzz
