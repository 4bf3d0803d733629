#pragma once

#include "core/lists/LumStringList.h"

#include <string>

/// The option sets, or the drill text sets, that the sessions of one drill set use: each
/// name once, in the order of first use. The set exchange exports these with the drill set.
class DrillConflictList final : public LumStringList {
public:
    /// Fills the list with the custom option sets of the drill set; count is their number.
    void createCOSetList(const std::string& setName, int& count);
    /// Fills the list with the drill text sets of the drill set; count is their number.
    void createDTSetList(const std::string& setName, int& count);

private:
    template<class Field> void createList(const std::string& setName, int& count, Field field);
};
