#pragma once

#include <array>
#include <string>
#include <vector>

/// One of the six drill programs: its task code, its dialog's title, its three built-in drill
/// sets (at double speed, at triple speed, at goal speed) and the keys of the set and drill it
/// remembers.
struct DrillProgram {
    int taskCode;
    const char* title;
    std::array<const char*, 3> sets;
    const char* setKey;
    const char* drillKey;

    /// The six programs, codes 104 to 109 in order.
    static const std::array<DrillProgram, 6>& all();
    /// The program of a task code; nullptr for another code.
    static const DrillProgram* byTaskCode(int code);
    /// The indices (0 double, 1 triple, 2 goal) of the program's sets that are listed, in that
    /// order, so a title always names its own set whatever order the folder gives.
    std::vector<int> present(const std::vector<std::string>& listed) const;
};
