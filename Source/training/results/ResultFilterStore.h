#pragma once

#include "core/records/BrsRec.h"
#include "core/records/FilterRec.h"

/// Where a result filter dialog reads and stores its pair: a filter and its copy of the
/// base-reading-speed rule, beside the site's own rule.
class ResultFilterStore {
public:
    virtual ~ResultFilterStore() = default;

    /// The stored rule; the site's rule in its place when the stored filter always matches it.
    virtual BrsRec rule() = 0;
    virtual FilterRec filter() = 0;
    virtual BrsRec siteRule() = 0;
    /// Stores the filter, then the rule.
    virtual void save(const FilterRec& filter, const BrsRec& rule) = 0;
};
