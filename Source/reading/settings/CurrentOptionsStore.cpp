/*
 * Reads and saves the whole options record through the shared holder, keeping no copy between
 * calls.
 */
#include "reading/settings/CurrentOptionsStore.h"

#include "core/settings/CurrentOptions.h"

void CurrentOptionsStore::getOptions(OptRec& rec)
{
    CurrentOptions::instance().getOptions(rec);
}

void CurrentOptionsStore::setOptions(const OptRec& rec)
{
    CurrentOptions::instance().setOptions(rec);
}

CurrentOptionsStore& CurrentOptionsStore::instance()
{
    // Created on first use; later calls return the same object.
    static auto* shared = new CurrentOptionsStore;
    return *shared;
}
