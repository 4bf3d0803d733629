#pragma once

#include "core/settings/StoreReporter.h"

/// Reports a store's trouble as a warning alert through `LumAlert`, with an OK button.
class AlertStoreReporter final : public StoreReporter {
public:
    /// The one the program's stores are wired with.
    static AlertStoreReporter& instance();

    void report(const std::string& errorKey, const std::vector<std::string>& arguments) override;
};
