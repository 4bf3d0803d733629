/*
 * Serves comprehension tests through the TextStore interface without holding data of its own.
 * Catalogs are built as temporaries and copied into vectors, and changes to the files are left to
 * TestFiles, whose success flag is returned unchanged.
 */
#include "training/presenters/CompTestStore.h"
#include "core/messages/ErrorKeys.h"

#include "training/TestFiles.h"
#include "training/TestFilesList.h"
#include "training/TestSets.h"
#include "training/presenters/CatalogItems.h"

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
    // TestFiles takes the test's name before the set's, so the two arguments are passed in reverse
    // order.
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
