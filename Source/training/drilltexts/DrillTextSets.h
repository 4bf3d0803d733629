#pragma once

#include "core/lists/LumCat.h"

/// The drill text sets: the subfolders of the data folder's "DrillText" folder.
class DrillTextSets final : public LumCat {
public:
    /// Lists the sets; empty when there is no "DrillText" folder.
    DrillTextSets();
};
