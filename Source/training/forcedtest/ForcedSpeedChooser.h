#pragma once

#include "core/optionsets/CustomOptionsFilesList.h"
#include "training/drills/VoiceOptionSets.h"
#include "training/forcedtest/ForcedSpeedChoice.h"
#include "training/forcedtest/ForcedSpeedOutcome.h"
#include "training/selftest/SelfTestChooser.h"
#include "training/speed/SpeedRows.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class CurrentPrefs;
class CustomOptionsFiles;
class OptionsStore;

/// The rules of the forced-speed test's dialog: the story (as the self-paced test's chooser
/// offers it), the custom option set and option that lay it out, and the speed, given in one of
/// the four speed rows or, for the two voice option sets, as a speech speed instead. The rows
/// relative to the base reading speed or the goal speed are refused with a question that can
/// send the user to a self-paced test or to setting a goal first. Begin remembers every choice
/// for the next time.
class ForcedSpeedChooser final {
public:
    /// Where the user's base reading speed and goal speed come from (0: none).
    struct Sources {
        std::string userName;
        std::function<std::int32_t()> brs;
        std::function<std::int32_t()> goal;
    };
    /// The logged-on user's.
    static Sources currentUser();

    static constexpr const char* kStandardOptions = VoiceOptionSets::kStandardOptions;

    /// The preferences, the options and the option sets outlive the presenter.
    ForcedSpeedChooser(Sources sources, CurrentPrefs& prefs, OptionsStore& options, const CustomOptionsFiles& files);

    /// Before each showing: the speeds, the remembered rows, the stories and the option sets.
    void initialize();

    /// "%d Words Per Minute", or "Undetermined" while there is none.
    std::string brsText() const { return SpeedRows::baseSpeedText(m_BRS); }
    std::string goalText() const { return SpeedRows::baseSpeedText(mGoalSpeed); }

    // The stories: the test sets and the stories of the chosen one.
    SelfTestChooser& stories() { return mStories; }
    const SelfTestChooser& stories() const { return mStories; }
    /// The story of this row (of the set shown; -1 for none) is the one to be run: a speed in
    /// characters is shown in words per minute over its own words and letters.
    void chooseStory(int storyRow);

    // The option sets and the options of the chosen one. With none remembered the standard
    // set is offered, not the voice set that sorts first.
    const std::vector<std::string>& optionSetNames() const { return mOptionSetNames; }
    int selectedOptionSet() const { return mSelectedOptionSet; }
    /// Shows the options of the set at index, with the last one used offered first, and
    /// switches speech mode for that set; false for an index outside the sets.
    bool loadOptionsByIndex(int index);
    int optionCount() const { return m_pOptionsFiles ? m_pOptionsFiles->count() : 0; }
    std::string optionName(int row) const;
    /// The row offered first: "LastCustOption", else the first; -1 without options.
    int preselectedOption() const { return mPreselectedOption; }
    bool isStandardOptions() const;
    /// True when the chosen set is a voice set (VoiceOptionSets): a speech speed replaces the
    /// speed rows.
    bool speechMode() const { return m_bTextToSpeech; }

    // The speed.
    SpeedRows& rows() { return mRows; }
    const SpeedRows& rows() const { return mRows; }
    /// A row was chosen. The rows relative to a speed the user lacks ask a question instead.
    ForcedSpeedOutcome speedTypeRadioButton(std::int32_t row);
    /// The answer to the question of the last outcome. Yes ends the dialog, the user going to a
    /// self-paced test or to setting a goal first; No returns the choice to the explicit row.
    ForcedSpeedOutcome answer(bool yes);
    /// The percent was edited: forced into 1 to 100; answers the value the field shows.
    std::int32_t percentBetweenEdit(std::int32_t percent) { return mRows.setPercent(percent); }
    void setIgnoreFineTune(bool on) { m_bIgnoreFineTune = on; }
    bool ignoreFineTune() const { return m_bIgnoreFineTune; }
    /// The speech speed, kept within 1 to 20; answers the value the field shows.
    std::int32_t setSpeechSpeed(std::int32_t speed);
    std::int32_t speechSpeed() const { return mSpeechSpeed; }

    /// Begin on the story and option of these rows. A speed no run can be paced at is refused
    /// with a message; nothing happens without a story or an option. Otherwise every choice is
    /// remembered, the speech speed of a voice set is stored in the user's options, and the
    /// dialog ends with the choice ready.
    ForcedSpeedOutcome begin(int storyRow, int optionRow);
    /// True when Begin can do anything with these rows.
    bool canBegin(int storyRow, int optionRow) const;
    ForcedSpeedOutcome cancel();

    bool canceled() const { return m_bCanceled; }
    bool takeTest() const { return m_bTakeTest; }
    bool setGoal() const { return m_bSetGoal; }
    /// The test to run, after Begin.
    const std::optional<ForcedSpeedChoice>& choice() const { return mChoice; }

private:
    enum class Pending { None, TakeTest, SetGoal };

    void checkForVoice();
    void storeChoices(const ForcedSpeedChoice& choice);

    Sources mSources;
    CurrentPrefs& mPrefs;
    OptionsStore& mOptions;
    const CustomOptionsFiles& mFiles;
    SelfTestChooser mStories;
    std::vector<std::string> mOptionSetNames;
    int mSelectedOptionSet = -1;
    std::optional<CustomOptionsFilesList> m_pOptionsFiles;
    int mPreselectedOption = -1;
    SpeedRows mRows;
    std::int32_t m_BRS = 0;
    std::int32_t mGoalSpeed = 0;
    std::int32_t mSpeechSpeed = 1;
    bool m_bIgnoreFineTune = false;
    bool m_bTextToSpeech = false;
    bool m_bCanceled = false;
    bool m_bTakeTest = false;
    bool m_bSetGoal = false;
    Pending mPending = Pending::None;
    std::optional<ForcedSpeedChoice> mChoice;
};
