#pragma once

#include "training/results/FilterPair.h"
#include "training/results/ResultFilterStore.h"

class FilterOptions;
class GlobalOptions;

/// The logged-on user's view filter or export filter, kept by FilterOptions in the user's
/// filter file, with the site's rule of GlobalOptions.
class UserFilterStore final : public ResultFilterStore {
public:
    using Pair = FilterPair;

    /// The pair of the program's shared filters and site options.
    explicit UserFilterStore(Pair pair);
    UserFilterStore(Pair pair, FilterOptions& filters, GlobalOptions& site);

    BrsRec rule() override;
    FilterRec filter() override;
    BrsRec siteRule() override;
    void save(const FilterRec& filter, const BrsRec& rule) override;

private:
    Pair mPair;
    FilterOptions& mFilters;
    GlobalOptions& mSite;
};
