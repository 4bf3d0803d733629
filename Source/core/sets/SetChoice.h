#pragma once

#include <string>
#include <utility>
#include <vector>

/// The sets a dialog offers, in list order, and the one chosen (the first at the start).
class SetChoice final {
public:
    void reset(std::vector<std::string> names)
    {
        mNames = std::move(names);
        mChosen = mNames.empty() ? -1 : 0;
    }
    const std::vector<std::string>& names() const { return mNames; }
    /// An index outside the list chooses nothing.
    void choose(int index) { mChosen = index >= 0 && index < static_cast<int>(mNames.size()) ? index : -1; }
    int chosenIndex() const { return mChosen; }
    bool hasChoice() const { return mChosen != -1; }
    /// The chosen set's name; empty when none is chosen.
    std::string chosenName() const { return hasChoice() ? mNames[static_cast<std::size_t>(mChosen)] : std::string(); }

private:
    std::vector<std::string> mNames;
    int mChosen = -1;
};
