/*
 * Keeps one set's drill list in memory and, beside it, the values the controls show for the
 * selected session. A user's change to a session goes through editSession, which stores a changed
 * copy in the list and then calls showSession to read the controls' values back from it. Choosing
 * a drill or session only moves the selection and refreshes those values. The text and option
 * lists depend on the set chosen, so a set is chosen before a row in it is looked up. The set file
 * is written by OKButton alone; after CancelButton the list is gone and the commands that need it
 * do nothing.
 */
#include "training/editors/DrillEditorPresenter.h"

#include "core/files/ObjUtils.h"
#include "core/lists/LumStringList.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/optionsets/CustomOptionsFiles.h"
#include "core/optionsets/CustomOptionsFilesList.h"
#include "core/optionsets/CustomOptionsSets.h"
#include "platform/text/MacRoman.h"
#include "training/drills/DrillSpeedType.h"
#include "training/drills/VoiceOptionSets.h"
#include "training/drilltexts/DrillFilesList.h"
#include "training/drilltexts/DrillTextSets.h"
#include "training/pickers/CatalogItems.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::int32_t kNewSessionSpeed = 250;
constexpr std::int32_t kNewSessionSpeechSpeed = 11;

// Exact match, case included; -1 when the name is not there.
int indexOf(const std::vector<std::string>& names, const std::string& name)
{
    const auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

// Used for drill text names, which may differ in case between a session and the catalog; set and
// option names are matched exactly.
int indexIgnoringCase(const std::vector<std::string>& names, const std::string& name)
{
    for (std::size_t i = 0; i < names.size(); ++i)
        if (LumStringList::equalIgnoringCase(names[i], name))
            return static_cast<int>(i);
    return -1;
}

// An index out of range, -1 for "none chosen" included, gives an empty string, so callers can pass
// a selection without testing it.
std::string at(const std::vector<std::string>& names, int index)
{
    return index >= 0 && index < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(index)]
                                                                : std::string();
}

} // namespace

DrillEditorPresenter::DrillEditorPresenter(DrillEditorView& view)
    : mView(view)
{
}

void DrillEditorPresenter::initializeName(const std::string& setName)
{
    mSetName = setName;
    m_bReadonly = ObjUtils::readOnlyName(setName);
    m_pDrillSessionFiles = std::make_unique<DrillSessionFilesList>(setName);
    mTextSets = catalogNames(DrillTextSets());
    mOptionSets = catalogNames(CustomOptionsSets());
    // These first choices are what the controls show when the set has no drills. They must come
    // before showDrill, which replaces them with the sets the first session names.
    chooseTextSet(mTextSets.empty() ? -1 : 0);
    // The standard set, not the voice set that sorts first: a new session is a paced one.
    chooseOptionSet(VoiceOptionSets::offeredFirst(mOptionSets));
    mSelectedDrill = m_pDrillSessionFiles->count() > 0 ? 0 : -1;
    showDrill();
}

std::string DrillEditorPresenter::descriptionText() const
{
    return formatWithStrings("Drill Set: %@", {mSetName});
}

// Follows the set shown in the menu, not the name stored in the session; the two differ when the
// stored set is not in the list.
bool DrillEditorPresenter::textToSpeech() const
{
    return VoiceOptionSets::isVoiceOptionSet(at(mOptionSets, mChosenOptionSet));
}

std::vector<std::string> DrillEditorPresenter::drillNames() const
{
    std::vector<std::string> names;
    if (m_pDrillSessionFiles)
        for (int i = 0; i < m_pDrillSessionFiles->count(); ++i)
            names.push_back(m_pDrillSessionFiles->stringAtIndex(i));
    return names;
}

int DrillEditorPresenter::sessionRows() const
{
    const DrillEntry* drill = m_pDrillSessionFiles ? m_pDrillSessionFiles->drillAtIndex(mSelectedDrill) : nullptr;
    return drill ? static_cast<int>(drill->sessions.size()) : 0;
}

bool DrillEditorPresenter::drillCommandsEnabled() const
{
    return !m_bReadonly && m_pDrillSessionFiles && m_pDrillSessionFiles->count() > 0;
}

// The pointer leads into the drill list itself, so fetch it again after a change to the list
// instead of keeping it.
const DrillSessionRec* DrillEditorPresenter::shownSession() const
{
    const DrillEntry* drill = m_pDrillSessionFiles ? m_pDrillSessionFiles->drillAtIndex(mSelectedDrill) : nullptr;
    if (!drill || mSelectedSession < 0 || mSelectedSession >= static_cast<int>(drill->sessions.size()))
        return nullptr;
    return &drill->sessions[static_cast<std::size_t>(mSelectedSession)];
}

// Changes only what is shown: the set, its texts and the first row, or -1 when there are none.
// Storing the choice in the session is left to storeChoice.
void DrillEditorPresenter::chooseTextSet(int index)
{
    mChosenTextSet = index;
    mTexts = index >= 0 ? catalogNames(DrillFilesList(at(mTextSets, index))) : std::vector<std::string> {};
    mSelectedText = mTexts.empty() ? -1 : 0;
}

// The counterpart for options; an index of -1 leaves the list empty and nothing selected.
void DrillEditorPresenter::chooseOptionSet(int index)
{
    mChosenOptionSet = index;
    mOptions.clear();
    if (index >= 0)
        mOptions = CustomOptionsFilesList(CustomOptionsFiles::instance(), at(mOptionSets, index)).names();
    mSelectedOption = mOptions.empty() ? -1 : 0;
}

// Each drill opens on its first session; the session selected in the drill before is not carried
// over.
void DrillEditorPresenter::showDrill()
{
    mSelectedSession = sessionRows() > 0 ? 0 : -1;
    showSession();
}

void DrillEditorPresenter::showSession()
{
    const DrillSessionRec* session = shownSession();
    // With no session the controls keep the values they had, which getNewSession and
    // AddDrillButton can then build on.
    if (!session)
        return;
    const std::string textSet = sessionName(session->textSet);
    // The texts are loaded again only when the set really changes. A stored set that is not in the
    // list leaves the present one shown, and the session keeps its stored name.
    if (at(mTextSets, mChosenTextSet) != textSet && indexOf(mTextSets, textSet) >= 0)
        chooseTextSet(indexOf(mTextSets, textSet));
    const int text = indexIgnoringCase(mTexts, sessionName(session->textName));
    // A text that is not found shows the first row instead. This is display only: the stored name
    // stays until the user picks a text or a set.
    mSelectedText = text >= 0 ? text : (mTexts.empty() ? -1 : 0);
    const std::string optSet = sessionName(session->optSet);
    if (at(mOptionSets, mChosenOptionSet) != optSet && indexOf(mOptionSets, optSet) >= 0)
        chooseOptionSet(indexOf(mOptionSets, optSet));
    const int option = indexOf(mOptions, sessionName(session->optName));
    mSelectedOption = option >= 0 ? option : (mOptions.empty() ? -1 : 0);
    switch (static_cast<DrillSpeedType>(session->speedType)) {
    case DrillSpeedType::RelativeToBase:
        mSpeedRow = SpeedRow::Relative;
        break;
    case DrillSpeedType::Explicit:
        mSpeedRow = SpeedRow::Explicit;
        break;
    default: // a goal-based rule: shown with the explicit group, no row claimed
        mSpeedRow = SpeedRow::None;
        break;
    }
    mMultiplier = session->brsFactor;
    mForceToChar = session->forceToChar != 0;
    mExplicitSpeed = session->explicitSpeed;
    // A stored unit outside 0 to 2 is only shown within the range, for example 7 as 2; the session
    // keeps its own value.
    mUnit = std::clamp(session->unit, 0, 2);
    mSpeechSpeed = session->speechSpeed;
}

bool DrillEditorPresenter::putName(SessionNameField& field, const std::string& utf8)
{
    const std::optional<platform::MacRomanText> name = platform::utf8ToMacRoman(utf8);
    // The length is measured after conversion, so an accented letter of two UTF-8 bytes counts as
    // one. A name that has no Mac Roman form or holds a zero byte is refused with the same
    // message.
    if (!name || name->size() > SessionNameField::kMaxBytes || name->bytes().find('\0') != std::string::npos) {
        LumAlert::message(formatWithStrings(LumAlert::errorText(ErrorKeys::kSessionNameTooLong), {utf8}), 0, 1);
        return false;
    }
    field.setText(*name);
    return true;
}

template<class Change> void DrillEditorPresenter::editSession(Change change)
{
    const DrillSessionRec* shown = m_bReadonly ? nullptr : shownSession();
    if (!shown)
        return;
    DrillSessionRec session = *shown;
    change(session);
    m_pDrillSessionFiles->updateSession(session, mSelectedSession, mSelectedDrill);
    // Reads everything back from the stored session, so a name that putName refused disappears
    // from the controls and the old one returns.
    showSession();
}

// A row without a drill leaves the selection as it is. Selecting the current drill again goes back
// to its first session.
void DrillEditorPresenter::selectDrill(int row)
{
    if (!m_pDrillSessionFiles || !m_pDrillSessionFiles->drillAtIndex(row))
        return;
    mSelectedDrill = row;
    showDrill();
}

void DrillEditorPresenter::selectSession(int row)
{
    if (row < 0 || row >= sessionRows())
        return;
    mSelectedSession = row;
    showSession();
}

// Set and name are stored together even when only a row was picked, because the name belongs to
// the set shown, which need not be the one the session held.
void DrillEditorPresenter::storeChoice(Choice choice)
{
    const bool text = choice == Choice::Text;
    const std::string set = text ? at(mTextSets, mChosenTextSet) : at(mOptionSets, mChosenOptionSet);
    const int row = text ? mSelectedText : mSelectedOption;
    const std::string name = text ? at(mTexts, row) : at(mOptions, row);
    editSession([&](DrillSessionRec& s) {
        // A chosen set with nothing in it changes the set and leaves the name as it was.
        if (putName(text ? s.textSet : s.optSet, set) && row >= 0)
            putName(text ? s.textName : s.optName, name);
    });
}

void DrillEditorPresenter::DrillTextSetMenu(int index)
{
    if (m_bReadonly || index < 0 || index >= static_cast<int>(mTextSets.size()))
        return;
    // The set is chosen first because storeChoice reads the selection. A new set therefore stores
    // its first text along with it.
    chooseTextSet(index);
    storeChoice(Choice::Text);
}

void DrillEditorPresenter::PresetOptionsSetMenu(int index)
{
    if (m_bReadonly || index < 0 || index >= static_cast<int>(mOptionSets.size()))
        return;
    // Same order as for the text sets: the session receives the new set and its first option.
    // Whether speech mode is on follows from this choice.
    chooseOptionSet(index);
    storeChoice(Choice::Option);
}

void DrillEditorPresenter::selectText(int row)
{
    if (m_bReadonly || row < 0 || row >= static_cast<int>(mTexts.size()))
        return;
    mSelectedText = row;
    storeChoice(Choice::Text);
}

void DrillEditorPresenter::selectOption(int row)
{
    if (m_bReadonly || row < 0 || row >= static_cast<int>(mOptions.size()))
        return;
    mSelectedOption = row;
    storeChoice(Choice::Option);
}

void DrillEditorPresenter::TargetSpeedMatrix(int row)
{
    // SpeedRow::None is no row the user can pick, so a goal-based rule stays until one of the two
    // real rows is chosen.
    if (row != static_cast<int>(SpeedRow::Relative) && row != static_cast<int>(SpeedRow::Explicit))
        return;
    editSession([row](DrillSessionRec& s) {
        s.speedType = static_cast<std::uint32_t>(row == 0 ? DrillSpeedType::RelativeToBase : DrillSpeedType::Explicit);
    });
}

void DrillEditorPresenter::ExplicitSpeedEdit(int speed)
{
    // Changes the number alone; the speed type stays as it was, so typing here does not switch a
    // relative session to an explicit speed.
    editSession([speed](DrillSessionRec& s) { s.explicitSpeed = speed; });
}

void DrillEditorPresenter::ExplicitSpeedMenu(int unit)
{
    if (unit < 0 || unit > 2)
        return;
    editSession([unit](DrillSessionRec& s) { s.unit = unit; });
}

void DrillEditorPresenter::RelativeMultiplierEdit(double factor)
{
    editSession([factor](DrillSessionRec& s) { s.brsFactor = factor; });
}

void DrillEditorPresenter::RelativeForceToCharChk(bool on)
{
    editSession([on](DrillSessionRec& s) { s.forceToChar = on ? 1 : 0; });
}

void DrillEditorPresenter::TextToSpeechStepper(int step)
{
    // Steps from the speed shown. At 20 a step of 1 asks for 21, and TextToSpeechEdit brings it
    // back to 20.
    TextToSpeechEdit(mSpeechSpeed + step);
}

void DrillEditorPresenter::TextToSpeechEdit(int speed)
{
    const int kept = std::clamp(speed, kMinSpeechSpeed, kMaxSpeechSpeed);
    // Stored at once: a speed changed last of all would otherwise be lost on OK.
    editSession([kept](DrillSessionRec& s) {
        s.speechSpeed = kept;
        // The marker is written together with the speed, as in getNewSession.
        s.speechSpeedMarker = kSpeechSpeedMarker;
    });
}

DrillSessionRec DrillEditorPresenter::getNewSession() const
{
    DrillSessionRec session;
    // With nothing selected, row 0 is asked for; in an empty list that gives an empty name. As in
    // storeChoice, a name is put in only when its set was accepted.
    const int text = mSelectedText >= 0 ? mSelectedText : 0;
    const int option = mSelectedOption >= 0 ? mSelectedOption : 0;
    if (putName(session.textSet, at(mTextSets, mChosenTextSet)))
        putName(session.textName, at(mTexts, text));
    if (putName(session.optSet, at(mOptionSets, mChosenOptionSet)))
        putName(session.optName, at(mOptions, option));
    session.speedType = static_cast<std::uint32_t>(DrillSpeedType::Explicit);
    session.brsFactor = 1.0;
    session.forceToChar = 0;
    session.explicitSpeed = kNewSessionSpeed;
    session.unit = 0;
    session.speechSpeedMarker = kSpeechSpeedMarker;
    session.speechSpeed = kNewSessionSpeechSpeed;
    return session;
}

void DrillEditorPresenter::AddDrillButton()
{
    if (m_bReadonly || !m_pDrillSessionFiles)
        return;
    const std::optional<std::string> name = mView.runNewDrillName(std::string(), *m_pDrillSessionFiles);
    // A cancelled dialog or a refusal by the list leaves both the drills and the selection as they
    // were.
    if (!name || !m_pDrillSessionFiles->addNewDrillFromSession(getNewSession(), *name))
        return;
    // The row is looked up by name because the list decides where the new drill goes.
    mSelectedDrill = m_pDrillSessionFiles->indexOfEqualString(*name);
    showDrill();
}

void DrillEditorPresenter::DuplicateDrillButton()
{
    if (!drillCommandsEnabled() || mSelectedDrill < 0)
        return;
    const std::optional<std::string> name
        = mView.runNewDrillName(m_pDrillSessionFiles->stringAtIndex(mSelectedDrill), *m_pDrillSessionFiles);
    if (!name || !m_pDrillSessionFiles->duplicateDrillAtIndex(mSelectedDrill, *name))
        return;
    // The sorted list may have moved every drill after the copy: the copy is the one shown.
    mSelectedDrill = m_pDrillSessionFiles->indexOfEqualString(*name);
    showDrill();
}

void DrillEditorPresenter::RemoveDrillButton()
{
    if (!drillCommandsEnabled() || mSelectedDrill < 0)
        return;
    m_pDrillSessionFiles->removeDrillAtIndex(mSelectedDrill);
    // The row stays where it is and so shows the drill that moved up. Removing the last of three
    // changes row 2 to 1; removing the only drill gives -1, nothing selected.
    mSelectedDrill = std::min(mSelectedDrill, m_pDrillSessionFiles->count() - 1);
    showDrill();
}

void DrillEditorPresenter::AddSessionButton()
{
    if (!drillCommandsEnabled() || mSelectedDrill < 0)
        return;
    const DrillSessionRec* shown = shownSession();
    // The new session starts as a copy of the one shown, so that only the differences need
    // setting; a drill without one gets the values of getNewSession.
    m_pDrillSessionFiles->addSession(shown ? *shown : getNewSession(), mSelectedDrill);
    // The new session is the one the controls change next.
    mSelectedSession = sessionRows() - 1;
    showSession();
}

void DrillEditorPresenter::RemoveSessionButton()
{
    if (!drillCommandsEnabled() || !shownSession())
        return;
    // A drill keeps at least one session: removing the last is refused with a message. That is why
    // the selection below cannot become -1.
    if (sessionRows() < 2) {
        LumAlert::errorMessage(ErrorKeys::kDrillSessionErr, 0, 0);
        return;
    }
    m_pDrillSessionFiles->removeSessionIndex(mSelectedSession, mSelectedDrill);
    mSelectedSession = std::min(mSelectedSession, sessionRows() - 1);
    showSession();
}

bool DrillEditorPresenter::OKButton()
{
    // With nothing to write, the editor may close; this also holds after CancelButton has dropped
    // the list.
    if (m_bReadonly || !m_pDrillSessionFiles)
        return true;
    return m_pDrillSessionFiles->saveToFile();
}

void DrillEditorPresenter::CancelButton()
{
    // The selected rows keep their numbers, but without a list sessionRows gives 0 and
    // shownSession gives nullptr, so later edits change nothing.
    m_pDrillSessionFiles.reset();
}
