#pragma once

#include "core/lists/LumCat.h"

/// The comprehension test sets: the subfolders of the data folder's "Tests" folder.
class TestSets final : public LumCat {
public:
    /// Lists the sets; empty when there is no "Tests" folder.
    TestSets();
};
