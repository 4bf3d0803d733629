/*
 * Fills the catalog once, at construction; an empty folder path skips the listing and leaves the
 * catalog empty.
 */
#include "core/optionsets/CustomOptionsSets.h"

#include "core/optionsets/CustomOptionsFiles.h"

CustomOptionsSets::CustomOptionsSets()
    : CustomOptionsSets(CustomOptionsFiles::instance().setsFolder())
{
}

CustomOptionsSets::CustomOptionsSets(const std::string& setsFolder)
{
    if (!setsFolder.empty())
        generateFileList(setsFolder, std::string("db"), true);
}
