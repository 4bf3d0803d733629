/*
 * Drives the removal dialog by returning, for each button, what the panel has to do next.
 * initializeList must run before each use; okButton then turns the chosen name into a refusal or a
 * question, and answer(true) is what clears the cancelled flag. Nothing is deleted here: the
 * caller reads setName once the dialog has ended.
 */
#include "core/sets/DeleteSetPresenter.h"
#include "core/messages/DisplayKeys.h"
#include "core/messages/ErrorKeys.h"

#include "core/files/ObjUtils.h"
#include "core/messages/LumAlert.h"
#include "platform/text/StringTables.h"

#include <utility>

namespace {

std::string displayText(const char* key)
{
    return platform::StringTables::instance().text(DisplayKeys::kTable, key);
}

} // namespace

void DeleteSetPresenter::initializeList(std::vector<std::string> setNames, const std::string& kind, bool isSet)
{
    mKind = kind;
    m_bSet = isSet;
    if (isSet)
        mTexts = {formatWithStrings(displayText(DisplayKeys::kRemoveTheSet), {kind}),
            formatWithStrings(displayText(DisplayKeys::kSelectSetToRemove), {kind}),
            formatWithStrings(displayText(DisplayKeys::kSetThatWillBeRemoved), {kind}), {}};
    else
        mTexts = {displayText(DisplayKeys::kRemoveGameText),
            formatWithStrings(displayText(DisplayKeys::kRemoveTheGameText), {kind}),
            displayText(DisplayKeys::kSelectGameTextToBeRemoved), {}};
    mChoice.reset(std::move(setNames));
    // Cancelled is the starting state, so a dialog that ends without a Yes gives no name.
    m_bCanceled = true;
}

SetPanelOutcome DeleteSetPresenter::okButton()
{
    if (!okEnabled())
        return SetPanelOutcome::stay();
    const std::string name = mChoice.chosenName();
    if (ObjUtils::readOnlyName(name))
        return SetPanelOutcome::message(m_bSet ? ErrorKeys::kRemoveReadOnlySet : ErrorKeys::kRemoveReadOnlyGameText);
    if (m_bSet)
        return SetPanelOutcome::question(formatWithStrings(displayText(DisplayKeys::kRemoveSetProceed), {name, mKind}));
    return SetPanelOutcome::question(formatWithStrings(displayText(DisplayKeys::kRemoveGameTextProceed), {name}));
}

SetPanelOutcome DeleteSetPresenter::answer(bool yes)
{
    if (!yes)
        return SetPanelOutcome::stay();
    // The name is not captured at this point. setName reads the choice when it is called, so a
    // chooseSet after Yes would change the result.
    m_bCanceled = false;
    return SetPanelOutcome::done();
}

SetPanelOutcome DeleteSetPresenter::cancelButton()
{
    m_bCanceled = true;
    return SetPanelOutcome::done();
}

std::optional<std::string> DeleteSetPresenter::setName() const
{
    if (m_bCanceled)
        return std::nullopt;
    return mChoice.chosenName();
}
