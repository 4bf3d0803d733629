#pragma once

#include "reading/settings/OptionsSource.h"

/// Where a dialog reads the user's options and stores a changed copy back.
class OptionsStore : public OptionsSource {
public:
    /// Replaces the whole record and saves it.
    virtual void setOptions(const OptRec& rec) = 0;
};
