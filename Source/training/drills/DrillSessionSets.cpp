/*
 * Fills the inherited list once, at construction, and leaves it unfilled when DrillSessionFiles
 * reports no usable folder.
 */
#include "training/drills/DrillSessionSets.h"

#include "platform/files/FileErrors.h"
#include "training/drills/DrillSessionFiles.h"

DrillSessionSets::DrillSessionSets()
{
    std::string folder;
    if (DrillSessionFiles::getParentRef(folder) == platform::kNoErr)
        generateFileList(folder, std::string("db"), true);
}
