#pragma once

#include "core/optionsets/CustomOptionsFilesList.h"
#include "reading/menus/PresetOptionsMenu.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CustomOptionsFiles;

/// The rules of the custom option chooser: the custom option sets in a pop-up, the options
/// of the chosen set in a list, the last choice ("LastCustOptSet", "LastCustOption")
/// selected again, and OK applying the selected option's whole record like a preset.
class SelectCustomOptionsPresenter final {
public:
    using PrefGet = std::function<std::string(const std::string& key)>;
    using PrefSet = std::function<void(const std::string& value, const std::string& key)>;

    /// The sets of files; menu applies the chosen record; the preferences are read with get
    /// and written with set.
    SelectCustomOptionsPresenter(const CustomOptionsFiles& files, PresetOptionsMenu& menu, PrefGet get, PrefSet set);
    ~SelectCustomOptionsPresenter();
    SelectCustomOptionsPresenter(const SelectCustomOptionsPresenter&) = delete;
    SelectCustomOptionsPresenter& operator=(const SelectCustomOptionsPresenter&) = delete;

    /// Lists the sets afresh and opens the last set applied (its name compared ignoring
    /// case), else the first set.
    void initialize();
    /// The pop-up chose a set: its options are listed, the last option applied selected
    /// (its name compared exactly), else the first.
    void loadOptionsByIndex(int index);
    /// The list's selection: one row, or -1 for none.
    void selectRow(int row);
    /// Applies the selected option; false, changing nothing, while no option is selected.
    [[nodiscard]] bool ok();
    void cancel() { }

    const std::vector<std::string>& setNames() const { return mSetNames; }
    /// The set in the pop-up; -1 when there is none.
    int setIndex() const { return mSetIndex; }
    /// The options of the chosen set; 0 before a set was chosen.
    int optionCount() const;
    /// The name of the option in the row; empty outside the list.
    std::string optionName(int row) const;
    int selectedRow() const { return mSelectedRow; }
    bool okEnabled() const { return mSelectedRow >= 0 && mSelectedRow < optionCount(); }

private:
    const CustomOptionsFiles& mFiles;
    PresetOptionsMenu& mMenu;
    PrefGet mGet;
    PrefSet mSet;
    std::vector<std::string> mSetNames;
    int mSetIndex = -1;
    std::unique_ptr<CustomOptionsFilesList> m_pOptionsFiles;
    int mSelectedRow = -1;
};
