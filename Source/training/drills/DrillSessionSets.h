#pragma once

#include "core/lists/LumCat.h"

/// The names of the drill sets: the ".db" files of the "Drills3" folder, extension cut.
class DrillSessionSets final : public LumCat {
public:
    /// Lists the sets; empty when there is no "Drills3" folder.
    DrillSessionSets();
};
