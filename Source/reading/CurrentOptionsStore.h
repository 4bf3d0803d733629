#pragma once

#include "reading/OptionsStore.h"

/// The logged-on user's options, read from and saved through the shared CurrentOptions.
class CurrentOptionsStore final : public OptionsStore {
public:
    void getOptions(OptRec& rec) override;
    void setOptions(const OptRec& rec) override;
};
