/*
 * Answers the pickers' requests for comprehension tests and keeps no state between calls. Listing
 * builds a catalog for the one call and copies it out; removal and creation pass straight to
 * TestFiles and hand back its result.
 */
#include "training/pickers/CompTestStore.h"
#include "core/messages/ErrorKeys.h"

#include "training/comptests/TestFiles.h"
#include "training/comptests/TestFilesList.h"
#include "training/comptests/TestSets.h"
#include "training/pickers/CatalogItems.h"

std::vector<std::string> CompTestStore::setNames() const
{
    return catalogNames(TestSets());
}

std::vector<TextItem> CompTestStore::items(const std::string& setName) const
{
    return catalogItems(TestFilesList(setName));
}

bool CompTestStore::removeItem(const std::string& setName, const TextItem& item) const
{
    // The item name goes first here, the reverse of this method's own order; both are strings, so
    // a swap would still compile.
    return TestFiles::removeStoryAndTestFromName(item.name, setName);
}

bool CompTestStore::createSet(const std::string& setName) const
{
    return TestFiles::createTestSet(setName);
}

const char* CompTestStore::duplicateSetKey() const
{
    return ErrorKeys::kCompTestSetExists;
}
