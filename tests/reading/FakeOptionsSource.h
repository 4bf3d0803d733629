#pragma once

#include "reading/settings/OptionsSource.h"

/// Options a test sets, handed out at every use as the user's current options would be;
/// counts how often they were asked for.
class FakeOptionsSource final : public OptionsSource {
public:
    void getOptions(OptRec& rec) override
    {
        ++mReads;
        rec = mOptions;
    }

    OptRec mOptions {};
    int mReads = 0;
};
