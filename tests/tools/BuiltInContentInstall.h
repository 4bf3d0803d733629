#pragma once

#include "support/TempDir.h"

namespace lumtest {

/// Installs the built-in texts of one game (1 to 5) from the package the build made into the
/// data folder's "Library", as start-up does; a failure fails the calling test.
void installGameTexts(TempDataFolder& data, int game);

} // namespace lumtest
