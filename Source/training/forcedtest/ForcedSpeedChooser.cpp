/*
 * Gathers what a forced-speed test needs: a story, a custom option and a speed, which is given
 * outright or derived from the user's BRS or goal speed. initialize must run before each use,
 * since it resets the outcome and loads the preferences, bases and lists. A speed row whose base
 * is missing raises a question, and answer then either ends the dialog with a request for a test
 * or a goal, or falls back to the explicit row. begin checks everything, stores the preferences
 * and leaves the finished choice.
 */
#include "training/forcedtest/ForcedSpeedChooser.h"

#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/optionsets/CustomOptionsFiles.h"
#include "core/optionsets/CustomOptionsSets.h"
#include "core/records/OptRec.h"
#include "core/settings/CurrentPrefs.h"
#include "core/settings/PrefKeys.h"
#include "core/users/LumAdmin.h"
#include "reading/settings/OptionsStore.h"
#include "training/comptests/TestFiles.h"

#include <algorithm>

namespace {

// Both functions hold the preferences by reference, so these must outlive whatever keeps the
// result, here the story chooser. Note that the setter takes the value first, then the key.
PrefStrings prefStringsOf(CurrentPrefs& prefs)
{
    return {[&prefs](const std::string& key) { return prefs.stringValue(key); },
        [&prefs](const std::string& value, const std::string& key) { prefs.setStringValue(value, key); }};
}

std::string speedWithUnit(std::int64_t speed, std::int32_t unit)
{
    static const char* const kUnits[] = {" WPM", " CPS", " CPM"};
    // The clamp keeps an unknown unit inside the table: unit 1 gives " CPS", and 7 gives " CPM".
    return std::to_string(speed) + kUnits[std::clamp(unit, 0, 2)];
}

} // namespace

ForcedSpeedChooser::Sources ForcedSpeedChooser::currentUser()
{
    // The user name is taken once, here, while BRS and goal are functions, so each initialize
    // reads their current values.
    return {LumAdmin::instance().userName(), [] { return LumAdmin::instance().getCurrentBRS(); },
        [] { return LumAdmin::instance().getGoalSpeed(); }};
}

// The parameter has been moved from by the time the story chooser is built, so the name is read
// from mSources, which must therefore be declared ahead of mStories.
ForcedSpeedChooser::ForcedSpeedChooser(
    Sources sources, CurrentPrefs& prefs, OptionsStore& options, const CustomOptionsFiles& files)
    : mSources(std::move(sources))
    , mPrefs(prefs)
    , mOptions(options)
    , mFiles(files)
    , mStories(mSources.userName, prefStringsOf(prefs))
{
}

void ForcedSpeedChooser::initialize()
{
    m_bTakeTest = false;
    m_bSetGoal = false;
    m_bTextToSpeech = false;
    m_bCanceled = true; // until Begin: a dialog closed any other way did not start a test
    mPending = Pending::None;
    mChoice.reset();
    // A source without a function counts as 0, the value speedTypeRadioButton treats as not yet
    // measured or set.
    m_BRS = mSources.brs ? mSources.brs() : 0;
    mGoalSpeed = mSources.goal ? mSources.goal() : 0;
    // Overwrites the stored row before it is read below, so that without a BRS the dialog does not
    // open on a row that depends on one.
    if (m_BRS == 0)
        mPrefs.setIntValue(SpeedRows::kExplicit, PrefKeys::kForcedSpeedRelativeType);

    SpeedRows::Values& v = mRows.values();
    v.forceToChar = mPrefs.boolValue(PrefKeys::kForcedSpeedForceToChar);
    v.brsFactor = mPrefs.doubleValue(PrefKeys::kForcedSpeedSpeedFactor);
    v.goalFactor = mPrefs.doubleValue(PrefKeys::kForcedSpeedGoalFactor);
    v.percent = mPrefs.intValue(PrefKeys::kForcedSpeedPercentBetween);
    m_bIgnoreFineTune = mPrefs.boolValue(PrefKeys::kForcedSpeedIgnoreFineTune);
    v.explicitSpeed = mPrefs.intValue(PrefKeys::kForcedSpeedCustomSpeed);
    v.explicitUnit = std::clamp<std::int32_t>(mPrefs.intValue(PrefKeys::kForcedSpeedSpeedType), 0, optlimits::kMaxUnit);
    OptRec rec;
    mOptions.getOptions(rec);
    mSpeechSpeed = std::clamp(rec.speechSpeed, optlimits::kMinSpeechSpeed, optlimits::kMaxSpeechSpeed);
    mRows.setBases(m_BRS, mGoalSpeed);
    mRows.selectRow(mPrefs.intValue(PrefKeys::kForcedSpeedRelativeType));

    mStories.initialize();

    const CustomOptionsSets sets(mFiles.setsFolder());
    // mSelectedOptionSet indexes this copy of the names, so the selection is reset along with it.
    mOptionSetNames.clear();
    for (int i = 0; i < sets.count(); ++i)
        mOptionSetNames.push_back(sets.getStringAtIndex(i));
    mSelectedOptionSet = -1;
    m_pOptionsFiles.reset();
    mPreselectedOption = -1;
    const int last = sets.indexOfEqualString(mPrefs.stringValue(PrefKeys::kLastCustOptSet));
    // Tries the set used last, else the one offered first. When neither index is valid,
    // loadOptionsByIndex returns before its own voice check, so the check is made here.
    if (!loadOptionsByIndex(last >= 0 ? last : VoiceOptionSets::offeredFirst(mOptionSetNames)))
        checkForVoice();
    chooseStory(mStories.preselectedRow());
}

// Measures the chosen story's text so that the speed rows work with its pace. With no set, no name
// or an unreadable file they get a default TextPace instead.
void ForcedSpeedChooser::chooseStory(int storyRow)
{
    const int set = mStories.selectedSet();
    const std::string name = mStories.storyName(storyRow);
    std::optional<platform::MacRomanText> story;
    if (set >= 0 && !name.empty())
        story = TestFiles::getStoryFileFromURL(
            TestFiles::filePath(mStories.setNames()[static_cast<std::size_t>(set)], name, TestFiles::kStoryExtension),
            false, false); // read as the run reads it
    mRows.setPace(story ? TextPace::of(story->bytes()) : TextPace());
}

bool ForcedSpeedChooser::loadOptionsByIndex(int index)
{
    // A bad index leaves the former set, its files and the preselected option as they were.
    if (index < 0 || index >= static_cast<int>(mOptionSetNames.size()))
        return false;
    mSelectedOptionSet = index;
    m_pOptionsFiles.emplace(mFiles, mOptionSetNames[static_cast<std::size_t>(index)]);
    const int last = m_pOptionsFiles->indexOfEqualString(mPrefs.stringValue(PrefKeys::kLastCustOption));
    // An option name not found in this set gives a negative index, which becomes row 0; a set
    // without options gives -1.
    mPreselectedOption = m_pOptionsFiles->count() == 0 ? -1 : std::max(last, 0);
    checkForVoice();
    return true;
}

std::string ForcedSpeedChooser::optionName(int row) const
{
    return m_pOptionsFiles ? m_pOptionsFiles->stringAtIndex(row) : std::string();
}

bool ForcedSpeedChooser::isStandardOptions() const
{
    return mSelectedOptionSet >= 0
        && mOptionSetNames[static_cast<std::size_t>(mSelectedOptionSet)] == std::string(kStandardOptions);
}

void ForcedSpeedChooser::checkForVoice()
{
    m_bTextToSpeech = mSelectedOptionSet >= 0
        && VoiceOptionSets::isVoiceOptionSet(mOptionSetNames[static_cast<std::size_t>(mSelectedOptionSet)]);
}

// Selects the row only when the speeds it builds on exist. Otherwise the selection stays as it
// was, and mPending records which question the coming answer belongs to.
ForcedSpeedOutcome ForcedSpeedChooser::speedTypeRadioButton(std::int32_t row)
{
    mPending = Pending::None;
    if (row == SpeedRows::kTimesBrs && m_BRS == 0) {
        mPending = Pending::TakeTest;
        return ForcedSpeedOutcome::question(
            ErrorKeys::kTakeSelfPaceTest, LumAlert::errorText(ErrorKeys::kTakeSelfPaceTest));
    }
    // A percentage between BRS and goal needs a goal above the BRS: with a BRS of 250, a goal of
    // 250 raises the question and 300 does not.
    if ((row == SpeedRows::kTimesGoal && mGoalSpeed == 0)
        || (row == SpeedRows::kPercentBetween && mGoalSpeed <= m_BRS)) {
        mPending = Pending::SetGoal;
        return ForcedSpeedOutcome::question(ErrorKeys::kSetGoalSpeed, LumAlert::errorText(ErrorKeys::kSetGoalSpeed));
    }
    mRows.selectRow(row);
    return ForcedSpeedOutcome::stay();
}

ForcedSpeedOutcome ForcedSpeedChooser::answer(bool yes)
{
    const Pending pending = mPending;
    // Cleared before acting, so a second answer to the same question does nothing.
    mPending = Pending::None;
    if (pending == Pending::None)
        return ForcedSpeedOutcome::stay();
    if (yes) {
        m_bTakeTest = pending == Pending::TakeTest;
        m_bSetGoal = pending == Pending::SetGoal;
        // The dialog ends without being cancelled, yet begin has set no choice; the two flags
        // above tell the caller what to do next.
        m_bCanceled = false;
        mStories.cancel();
        return ForcedSpeedOutcome::ended();
    }
    // The explicit row depends on neither BRS nor goal, so it works whichever of them is missing.
    mRows.selectRow(SpeedRows::kExplicit);
    return ForcedSpeedOutcome::stay();
}

std::int32_t ForcedSpeedChooser::setSpeechSpeed(std::int32_t speed)
{
    mSpeechSpeed = std::clamp(speed, optlimits::kMinSpeechSpeed, optlimits::kMaxSpeechSpeed);
    return mSpeechSpeed;
}

bool ForcedSpeedChooser::canBegin(int storyRow, int optionRow) const
{
    // Both rows are checked from below too, so the -1 of an empty list or missing selection cannot
    // begin a test.
    return storyRow >= 0 && storyRow < mStories.storyCount() && optionRow >= 0 && optionRow < optionCount();
}

ForcedSpeedOutcome ForcedSpeedChooser::begin(int storyRow, int optionRow)
{
    if (!canBegin(storyRow, optionRow))
        return ForcedSpeedOutcome::stay();
    // A speed of 0 or below (a factor of 0, a goal factor never set) has no chunk time, and
    // one beyond the options' limits is no speed to read at: the user mends it here.
    const SpeedRows::Speed speed = mRows.selectedSpeed();
    if (!SpeedRows::paceable(speed.speed))
        return ForcedSpeedOutcome::message(ErrorKeys::kTestSpeedOutOfRange,
            formatWithStrings(
                LumAlert::errorText(ErrorKeys::kTestSpeedOutOfRange), {speedWithUnit(speed.speed, speed.unit)}));
    // Comes after the speed check, so a refused speed leaves the story chooser untouched and the
    // dialog open for another try.
    const std::optional<SelfTestChoice> story = mStories.begin(storyRow);
    if (!story)
        return ForcedSpeedOutcome::stay();

    ForcedSpeedChoice choice;
    choice.setName = story->setName;
    choice.storyName = story->storyName;
    choice.storyPath = story->storyPath;
    choice.optionSetName = mOptionSetNames[static_cast<std::size_t>(mSelectedOptionSet)];
    choice.optionName = optionName(optionRow);
    choice.speed = static_cast<std::int32_t>(speed.speed);
    choice.unit = speed.unit;
    choice.usedSpeech = m_bTextToSpeech;
    storeChoices(choice);
    // Only a speed entered outright is remembered here, not one derived from BRS or goal.
    if (mRows.values().row == SpeedRows::kExplicit)
        mPrefs.setIntValue(choice.speed, PrefKeys::kLastCompSpeed);
    if (m_bTextToSpeech) {
        OptRec rec;
        // Reads the full record first, so that writing it back changes the speech speed and keeps
        // the other options.
        mOptions.getOptions(rec);
        rec.speechSpeed = mSpeechSpeed;
        mOptions.setOptions(rec);
    }
    // Moved last, because the steps above still read from it.
    mChoice = std::move(choice);
    m_bCanceled = false;
    return ForcedSpeedOutcome::ended();
}

void ForcedSpeedChooser::storeChoices(const ForcedSpeedChoice& choice)
{
    // The story and its set are remembered by the story chooser.
    const SpeedRows::Values& v = mRows.values();
    // Stores the row, factors and percentage rather than the resulting speed, so the next run
    // derives it again from the BRS and goal of that time. Only begin calls this, so these entries
    // are not updated when the dialog is cancelled.
    mPrefs.setIntValue(v.row, PrefKeys::kForcedSpeedRelativeType);
    mPrefs.setStringValue(choice.optionSetName, PrefKeys::kLastCustOptSet);
    mPrefs.setStringValue(choice.optionName, PrefKeys::kLastCustOption);
    mPrefs.setIntValue(v.explicitSpeed, PrefKeys::kForcedSpeedCustomSpeed);
    mPrefs.setIntValue(v.percent, PrefKeys::kForcedSpeedPercentBetween);
    mPrefs.setDoubleValue(v.brsFactor, PrefKeys::kForcedSpeedSpeedFactor);
    mPrefs.setDoubleValue(v.goalFactor, PrefKeys::kForcedSpeedGoalFactor);
    mPrefs.setBOOLValue(v.forceToChar, PrefKeys::kForcedSpeedForceToChar);
    mPrefs.setBOOLValue(m_bIgnoreFineTune, PrefKeys::kForcedSpeedIgnoreFineTune);
    mPrefs.setIntValue(v.explicitUnit, PrefKeys::kForcedSpeedSpeedType);
}

// Writes no preferences itself, and a changed speech speed is dropped, since initialize reads it
// again from the options.
ForcedSpeedOutcome ForcedSpeedChooser::cancel()
{
    m_bCanceled = true;
    mStories.cancel();
    return ForcedSpeedOutcome::ended();
}
