/*
 * Fills the inherited list once with subfolder names, provided DrillFiles reports a usable parent
 * folder.
 */
#include "training/drilltexts/DrillTextSets.h"

#include "platform/files/FileErrors.h"
#include "training/drilltexts/DrillFiles.h"

DrillTextSets::DrillTextSets()
{
    std::string folder;
    if (DrillFiles::getParentRef(folder) == platform::kNoErr)
        generateDirectoryList(folder);
}
