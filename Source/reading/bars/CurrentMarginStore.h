#pragma once

#include "reading/bars/MarginStore.h"

/// The logged-on user's margin, the font margin of the shared CurrentOptions.
class CurrentMarginStore final : public MarginStore {
public:
    std::int32_t margin() override;
    void holdMargin(std::int32_t margin) override;
    void saveMargin() override;
};
