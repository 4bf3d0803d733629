/*
 * Copies a catalog's entries into plain vectors, index by index from zero, so a caller may pass a
 * temporary catalog and keep just the result.
 */
#include "training/pickers/CatalogItems.h"

std::vector<std::string> catalogNames(const LumCat& catalog)
{
    std::vector<std::string> names;
    for (int i = 0; i < catalog.count(); ++i)
        names.push_back(catalog.getStringAtIndex(i));
    return names;
}

std::vector<TextItem> catalogItems(const LumCat& catalog)
{
    std::vector<TextItem> items;
    for (int i = 0; i < catalog.count(); ++i)
        items.push_back({catalog.getStringAtIndex(i), catalog.getFSRefAtIndex(i)});
    return items;
}
