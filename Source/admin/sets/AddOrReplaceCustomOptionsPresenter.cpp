/*
 * Runs the dialog that stores the current options under a typed name, from choosing a set to the
 * final write. initialize reads the sets and hands the preselected one to OptionsSetMenu, which
 * loads its options. OKButton only checks and remembers: it either accepts the name as new or
 * returns a question, and answer then settles the replacement. Nothing is written until
 * storeOption, which relies on the name and the two flags left by those calls.
 */
#include "admin/sets/AddOrReplaceCustomOptionsPresenter.h"

#include "core/files/ObjUtils.h"
#include "core/lists/LumStringList.h"
#include "core/messages/ErrorKeys.h"
#include "core/optionsets/CustomOptionsFiles.h"
#include "core/optionsets/CustomOptionsFilesList.h"
#include "core/optionsets/CustomOptionsSets.h"
#include "core/records/OptionFileRec.h"
#include "core/users/NameCheck.h"
#include "platform/text/MacRoman.h"

#include <optional>

namespace {

constexpr char kReplaceQuestion[]
    = "The specified Custom Option already exists. Do you want to replace it with your current option settings?";

// Builds the catalog anew on each call, so the names come from the sets folder as it is now and
// not from mSets.
std::vector<std::string> setNames(const CustomOptionsFiles& files)
{
    const CustomOptionsSets catalog(files.setsFolder());
    std::vector<std::string> names;
    for (int i = 0; i < catalog.count(); ++i)
        names.push_back(catalog.getStringAtIndex(i));
    return names;
}

bool equalIgnoringCase(const std::string& a, const std::string& b)
{
    return LumStringList::equalIgnoringCase(a, b);
}

} // namespace

AddOrReplaceCustomOptionsPresenter::AddOrReplaceCustomOptionsPresenter(const CustomOptionsFiles& files)
    : mFiles(files)
{
}

void AddOrReplaceCustomOptionsPresenter::initialize(const std::string& setName, const std::string& lastOption)
{
    mLastOption = lastOption;
    mSets = setNames(mFiles);
    // The loop has no break, so the last match wins: for the sets A, b and B with setName "b",
    // chosen goes from 0 to 1 and ends at 2.
    int chosen = mSets.empty() ? -1 : 0;
    for (int i = 0; i < static_cast<int>(mSets.size()); ++i)
        if (equalIgnoringCase(mSets[static_cast<std::size_t>(i)], setName))
            chosen = i;
    // Cleared here because OptionsSetMenu is not called when there are no sets, and the rows of an
    // earlier run would otherwise stay.
    mChosenSet = -1;
    mOptions.clear();
    mSelectedOption = -1;
    if (chosen >= 0)
        OptionsSetMenu(chosen);
}

void AddOrReplaceCustomOptionsPresenter::OptionsSetMenu(int index)
{
    if (index < 0 || index >= static_cast<int>(mSets.size()))
        return;
    mChosenSet = index;
    const CustomOptionsFilesList list(mFiles, mSets[static_cast<std::size_t>(index)]);
    mOptions = list.names();
    const int last = list.indexOfEqualString(mLastOption);
    // An index of -1 means the last option is not in this set; row 0 is then selected, provided
    // there is one.
    mSelectedOption = mOptions.empty() ? -1 : (last != -1 ? last : 0);
}

std::string AddOrReplaceCustomOptionsPresenter::optionsSetName() const
{
    return mChosenSet < 0 ? std::string() : mSets[static_cast<std::size_t>(mChosenSet)];
}

SetPanelOutcome AddOrReplaceCustomOptionsPresenter::OKButton(const std::string& typedName)
{
    const std::string setName = optionsSetName();
    if (setName.empty())
        return SetPanelOutcome::message(ErrorKeys::kCustomOptionNoSet);
    // The built-in sets come with the program and are not changed.
    if (ObjUtils::readOnlyName(setName))
        return SetPanelOutcome::message(ErrorKeys::kReadOnlySet);
    if (typedName.empty())
        return SetPanelOutcome::message(ErrorKeys::kCustomOptionNameEmpty);
    // An empty optional means some character has no Mac Roman form. The length test below needs
    // the converted text, because the limit counts Mac Roman bytes and not UTF-8 ones.
    const std::optional<platform::MacRomanText> macRoman = platform::utf8ToMacRoman(typedName);
    if (!macRoman)
        return SetPanelOutcome::refusal(
            ErrorKeys::kNameCharacterErr, refusalValuesOf(ErrorKeys::kNameCharacterErr, typedName));
    if (macRoman->bytes().find('\0') != std::string::npos)
        return SetPanelOutcome::message(ErrorKeys::kCustomOptionNameNotMacRoman);
    // A longer name would be cut when stored and could not be chosen again as typed.
    if (macRoman->size() > kMaxNewOptionNameBytes)
        return SetPanelOutcome::message(ErrorKeys::kCustomOptionNameTooLong);

    // Kept before the duplicate test, since answer gets no name and storeOption needs this one
    // after a Yes.
    mOptionName = typedName;
    // The set is listed again here, so the test does not depend on mOptions, which dates from when
    // the set was chosen.
    const CustomOptionsFilesList fresh(mFiles, setName);
    if (fresh.isDuplicate(typedName))
        return SetPanelOutcome::question(kReplaceQuestion);
    mReplace = false;
    m_bResult = true;
    return SetPanelOutcome::done();
}

SetPanelOutcome AddOrReplaceCustomOptionsPresenter::answer(bool yes)
{
    if (!yes)
        return SetPanelOutcome::stay();
    mReplace = true;
    m_bResult = true;
    return SetPanelOutcome::done();
}

SetPanelOutcome AddOrReplaceCustomOptionsPresenter::CancelButton()
{
    m_bResult = false;
    mReplace = false;
    return SetPanelOutcome::done();
}

SetPanelOutcome AddOrReplaceCustomOptionsPresenter::createOptionSet(
    const std::string& setName, const std::string& lastOption)
{
    for (const std::string& existing : setNames(mFiles))
        if (equalIgnoringCase(existing, setName))
            return SetPanelOutcome::message(ErrorKeys::kDuplicatOptionSetName);
    if (!mFiles.createOptionsSet(setName))
        return SetPanelOutcome::message(ErrorKeys::kCustomOptionSetCreateErr);
    // Reads the sets again, so that the new one is in mSets and is found by its name.
    initialize(setName, lastOption);
    return SetPanelOutcome::done();
}

bool AddOrReplaceCustomOptionsPresenter::storeOption() const
{
    if (!m_bResult)
        return false;
    const std::string setName = optionsSetName();
    // The flag chosen in OKButton or answer decides the operation; the set is the one chosen now.
    return mReplace ? mFiles.replaceOption(mOptionName, setName) : mFiles.addOption(mOptionName, setName);
}
