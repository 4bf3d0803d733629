#pragma once

#include "core/records/OptRec.h"

/// Where a display view that follows the user's options reads them, afresh at every use.
class OptionsSource {
public:
    virtual ~OptionsSource() = default;
    virtual void getOptions(OptRec& rec) = 0;
    /// The options as they stand, for reading at once and keeping nothing: a source that holds
    /// the record answers it in place, any other copies it into scratch and answers that.
    virtual const OptRec& readOptions(OptRec& scratch)
    {
        getOptions(scratch);
        return scratch;
    }
};
