#include "training/drilltexts/DrillTextSets.h"

#include "platform/FileErrors.h"
#include "training/drilltexts/DrillFiles.h"

DrillTextSets::DrillTextSets()
{
    std::string folder;
    if (DrillFiles::getParentRef(folder) == platform::kNoErr)
        generateDirectoryList(folder);
}
