#pragma once

#include "training/drills/DrillRec.h"
#include "training/drills/DrillSessionRec.h"

#include <vector>

/// One drill of a loaded drill set: its header and its sessions in run order. The header's
/// session count always equals the number of sessions.
struct DrillEntry {
    DrillRec header;
    std::vector<DrillSessionRec> sessions;
};
