/*
 * Lists the folders inside "Tests"; without a usable one, nothing is generated.
 */
#include "training/TestSets.h"

#include "training/TestFiles.h"

#include "platform/FileErrors.h"

TestSets::TestSets()
{
    std::string folder;
    if (TestFiles::getParentRef(folder) == platform::kNoErr)
        generateDirectoryList(folder);
}
