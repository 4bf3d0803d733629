#pragma once

#include "core/lists/LumCat.h"

#include <string>

/// The catalog of the custom option sets: the names of the ".db" files of the sets' folder,
/// without ".db", sorted ignoring case. A missing folder gives an empty catalog.
class CustomOptionsSets final : public LumCat {
public:
    /// The sets of the shared CustomOptionsFiles.
    CustomOptionsSets();
    /// The sets of the folder.
    explicit CustomOptionsSets(const std::string& setsFolder);
};
