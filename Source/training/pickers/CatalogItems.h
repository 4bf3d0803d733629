#pragma once

#include "core/lists/LumCat.h"
#include "training/pickers/TextStore.h"

#include <string>
#include <vector>

/// The names of a catalog, in its order.
std::vector<std::string> catalogNames(const LumCat& catalog);
/// The entries of a catalog as items, in its order.
std::vector<TextItem> catalogItems(const LumCat& catalog);
