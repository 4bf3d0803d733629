#pragma once

#include "reading/settings/OptionsStore.h"

/// The logged-on user's options, read from and saved through the shared CurrentOptions.
class CurrentOptionsStore final : public OptionsStore {
public:
    /// One shared instance for the dialogs and menus, never freed.
    static CurrentOptionsStore& instance();
    void getOptions(OptRec& rec) override;
    void setOptions(const OptRec& rec) override;
};
