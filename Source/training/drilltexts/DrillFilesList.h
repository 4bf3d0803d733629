#pragma once

#include "core/lists/LumCat.h"

#include <string>

/// The texts of one drill text set: its ".txt" files, extension cut, hidden names left out.
class DrillFilesList final : public LumCat {
public:
    /// Keeps the name and lists the set; a missing set folder gives an empty list.
    explicit DrillFilesList(std::string setName);

    void generateList();
    const std::string& getSetName() const { return m_setName; }

private:
    std::string m_setName;
};
