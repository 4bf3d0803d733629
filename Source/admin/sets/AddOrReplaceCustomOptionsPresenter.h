#pragma once

#include "core/sets/SetPanelOutcome.h"

#include <string>
#include <vector>

class CustomOptionsFiles;

/// The rules of the dialog that stores the user's current reading options as a named option
/// of a custom option set: the set preselected by name, the option list of the chosen set,
/// the question before an option of the same name (case counts) is replaced, the names and
/// sets refused, and a new set made from the dialog. Storing replaces an option in one
/// rewrite of the set file.
class AddOrReplaceCustomOptionsPresenter final {
public:
    explicit AddOrReplaceCustomOptionsPresenter(const CustomOptionsFiles& files);

    /// Prepares the dialog: the set named setName (case ignored; the last of several), else
    /// the first; in its options the one named lastOption (case counts), else the first.
    void initialize(const std::string& setName, const std::string& lastOption);
    /// Chooses the set at index and loads its options.
    void OptionsSetMenu(int index);

    const std::vector<std::string>& sets() const { return mSets; }
    int chosenSet() const { return mChosenSet; }
    const std::vector<std::string>& options() const { return mOptions; }
    /// The option selected on loading; -1 when the set has none.
    int selectedOption() const { return mSelectedOption; }
    /// The chosen set's name; empty when there is no set.
    std::string optionsSetName() const;

    /// Checks the typed name: a message for a name or set refused, the question when the set
    /// holds the name, else the dialog ends with its result.
    SetPanelOutcome OKButton(const std::string& typedName);
    /// The answer to the question: Yes ends the dialog to replace the option; No stays.
    SetPanelOutcome answer(bool yes);
    SetPanelOutcome CancelButton();

    /// The new set's name given in the create dialog: a message when a set of the name
    /// exists (case ignored) or the set cannot be made; otherwise the set is made and chosen.
    SetPanelOutcome createOptionSet(const std::string& setName, const std::string& lastOption);

    /// True after OK; false after Cancel.
    bool result() const { return m_bResult; }
    /// The name the option is stored under.
    const std::string& optionsFileName() const { return mOptionName; }
    /// True when OK was to replace an option of the name.
    bool replaces() const { return mReplace; }
    /// Stores the current options under the accepted name: added, or put in place of the
    /// option of that name. False when nothing was stored (the user has been told).
    bool storeOption() const;

private:
    const CustomOptionsFiles& mFiles;
    std::vector<std::string> mSets;
    int mChosenSet = -1;
    std::vector<std::string> mOptions;
    int mSelectedOption = -1;
    std::string mLastOption;
    std::string mOptionName;
    bool m_bResult = false;
    bool mReplace = false;
};
