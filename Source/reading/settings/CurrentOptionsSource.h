#pragma once

#include "reading/settings/OptionsSource.h"

/// The logged-on user's options, as the shared CurrentOptions holds them.
class CurrentOptionsSource final : public OptionsSource {
public:
    void getOptions(OptRec& rec) override;
    const OptRec& readOptions(OptRec& scratch) override;
    std::optional<std::uint64_t> changeCount() override;
};
