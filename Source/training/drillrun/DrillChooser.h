#pragma once

#include "training/drills/DrillSessionFilesList.h"

#include <memory>
#include <string>
#include <vector>

/// The rules of the drill choosers: which drill sets a chooser offers, the set and drill it
/// offers first from the remembered names, and the names it remembers on Begin.
class DrillChooser final {
public:
    /// The sets the general chooser hides: "# Warm-up" and the sets of the five programs that
    /// have their own dialogs.
    static const std::vector<std::string>& hiddenSets();
    /// The general chooser's sets, in listing order, without the hidden ones.
    static std::vector<std::string> generalSets(const std::vector<std::string>& listed);
    /// The row offered first: the drill after the remembered one (or the remembered one when
    /// it is the last), else the first; -1 without drills.
    static int preselect(const DrillSessionFilesList& drills, const std::string& remembered);
    /// The index of a set by name, letter case ignored; 0 when not found (or empty).
    static int setIndex(const std::vector<std::string>& sets, const std::string& remembered);

    /// Shows the sets (none: nothing is offered) and offers the remembered set and drill.
    void load(std::vector<std::string> sets, const std::string& rememberedSet, const std::string& rememberedDrill);
    /// Another set: its drills with the first offered. False for an index outside the sets.
    bool chooseSet(int index);

    const std::vector<std::string>& sets() const { return mSets; }
    int setShown() const { return mSetShown; }
    std::string setName() const;
    /// The drills of the set shown; none without a set.
    const DrillSessionFilesList* drills() const { return mDrills.get(); }
    int drillCount() const { return mDrills ? mDrills->count() : 0; }
    std::string drillName(int row) const;
    int offered() const { return mOffered; }
    /// The drill at a row; none for a row outside the drills.
    const DrillEntry* drillAt(int row) const;

private:
    void loadSet(int index, const std::string& rememberedDrill);

    std::vector<std::string> mSets;
    int mSetShown = -1;
    std::unique_ptr<DrillSessionFilesList> mDrills;
    int mOffered = -1;
};
