/*
 * Answers the pickers' requests for drill texts and keeps no state between calls. Listing builds a
 * catalog for the one call and copies it out; removal and creation pass straight to DrillFiles and
 * hand back its result.
 */
#include "training/pickers/DrillTextStore.h"
#include "core/messages/ErrorKeys.h"

#include "training/drilltexts/DrillFiles.h"
#include "training/drilltexts/DrillFilesList.h"
#include "training/drilltexts/DrillTextSets.h"
#include "training/pickers/CatalogItems.h"

std::vector<std::string> DrillTextStore::setNames() const
{
    return catalogNames(DrillTextSets());
}

std::vector<TextItem> DrillTextStore::items(const std::string& setName) const
{
    return catalogItems(DrillFilesList(setName));
}

bool DrillTextStore::removeItem(const std::string& setName, const TextItem& item) const
{
    // The set name comes first, and the item is identified by its name; its path plays no part.
    return DrillFiles::removeDrillTextFile(setName, item.name);
}

bool DrillTextStore::createSet(const std::string& setName) const
{
    return DrillFiles::createDrillSet(setName);
}

const char* DrillTextStore::duplicateSetKey() const
{
    return ErrorKeys::kDuplicateDrillTextSet;
}
