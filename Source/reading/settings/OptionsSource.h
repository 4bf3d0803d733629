#pragma once

#include "core/records/OptRec.h"

/// Where a display view that follows the user's options reads them, afresh at every use.
class OptionsSource {
public:
    virtual ~OptionsSource() = default;
    virtual void getOptions(OptRec& rec) = 0;
};
