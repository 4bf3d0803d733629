/*
 * Reads and writes one of two filter-and-rule pairs, chosen once at construction: each call
 * branches on that choice and hands a record to the matching FilterOptions call. The site's rule
 * comes from GlobalOptions whichever pair was chosen, and is only read here.
 */
#include "training/results/UserFilterStore.h"

#include "core/settings/FilterOptions.h"
#include "core/settings/GlobalOptions.h"

UserFilterStore::UserFilterStore(Pair pair)
    : UserFilterStore(pair, FilterOptions::instance(), GlobalOptions::instance())
{
}

// Both option objects are held by reference, so they must outlive the store.
UserFilterStore::UserFilterStore(Pair pair, FilterOptions& filters, GlobalOptions& site)
    : mPair(pair)
    , mFilters(filters)
    , mSite(site)
{
}

BrsRec UserFilterStore::rule()
{
    BrsRec rec;
    if (mPair == Pair::View)
        mFilters.getViewSelfPacedValues(rec);
    else
        mFilters.getExportSelfPacedValues(rec);
    return rec;
}

FilterRec UserFilterStore::filter()
{
    FilterRec rec;
    if (mPair == Pair::View)
        mFilters.getViewFilterValues(rec);
    else
        mFilters.getExportFilterValues(rec);
    return rec;
}

BrsRec UserFilterStore::siteRule()
{
    BrsRec rec;
    mSite.getBRSValues(rec);
    return rec;
}

void UserFilterStore::save(const FilterRec& filter, const BrsRec& rule)
{
    if (mPair == Pair::View) {
        mFilters.saveViewFilterValues(filter);
        mFilters.saveViewSelfPacedValues(rule);
    } else {
        mFilters.saveExportFilterValues(filter);
        mFilters.saveExportSelfPacedValues(rule);
    }
}
