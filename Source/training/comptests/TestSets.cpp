/*
 * Scans the parent folder once, at construction, and only when it is found.
 */
#include "training/comptests/TestSets.h"

#include "training/comptests/TestFiles.h"

#include "platform/files/FileErrors.h"

TestSets::TestSets()
{
    std::string folder;
    if (TestFiles::getParentRef(folder) == platform::kNoErr)
        generateDirectoryList(folder);
}
