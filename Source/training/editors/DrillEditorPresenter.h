#pragma once

#include "training/drills/DrillSessionFilesList.h"
#include "training/editors/DrillEditorView.h"

#include <memory>
#include <string>
#include <vector>

/// The rules of the drill set editor: the drills of one set with their sessions, and for the
/// session shown its drill text, its preset options and its speed rule (or, with a voice
/// option set, its speech speed). Edits change the set's drill list only; OK writes it, Cancel
/// drops it, and a built-in "#" set is shown but never changed. Each control changes only its
/// own fields of the session shown, so whatever else the session holds (a goal-based speed
/// rule, its factors) stays as it was stored.
class DrillEditorPresenter final {
public:
    /// The rows of the speed matrix; None for a stored rule the matrix has no row for.
    enum class SpeedRow { None = -1, Relative = 0, Explicit = 1 };

    static constexpr int kMinSpeechSpeed = 1;
    static constexpr int kMaxSpeechSpeed = 20;

    explicit DrillEditorPresenter(DrillEditorView& view);

    /// Loads the set and shows its first drill and that drill's first session. Until a session
    /// names its own, the option set shown is "# Standard Options" when there is one.
    void initializeName(const std::string& setName);

    // What the window shows.
    /// "Drill Set: %@".
    std::string descriptionText() const;
    bool readOnly() const { return m_bReadonly; }
    /// Speech mode: the chosen option set is a voice option set.
    bool textToSpeech() const;
    const DrillSessionFilesList* drills() const { return m_pDrillSessionFiles.get(); }
    std::vector<std::string> drillNames() const;
    int selectedDrill() const { return mSelectedDrill; }
    /// Rows of the session table: the selected drill's sessions.
    int sessionRows() const;
    int selectedSession() const { return mSelectedSession; }
    const std::vector<std::string>& textSets() const { return mTextSets; }
    int chosenTextSet() const { return mChosenTextSet; }
    const std::vector<std::string>& texts() const { return mTexts; }
    int selectedText() const { return mSelectedText; }
    const std::vector<std::string>& optionSets() const { return mOptionSets; }
    int chosenOptionSet() const { return mChosenOptionSet; }
    const std::vector<std::string>& options() const { return mOptions; }
    int selectedOption() const { return mSelectedOption; }
    SpeedRow speedRow() const { return mSpeedRow; }
    double multiplier() const { return mMultiplier; }
    bool forceToChar() const { return mForceToChar; }
    int explicitSpeed() const { return mExplicitSpeed; }
    int unit() const { return mUnit; }
    int speechSpeed() const { return mSpeechSpeed; }
    /// Add Drill works unless read-only.
    bool addDrillEnabled() const { return !m_bReadonly; }
    /// Duplicate, Remove and the two session buttons: a set with drills, not read-only.
    bool drillCommandsEnabled() const;
    /// The session shown; nullptr when none is.
    const DrillSessionRec* shownSession() const;

    // What the user does.
    void selectDrill(int row);
    void selectSession(int row);
    void DrillTextSetMenu(int index);
    void PresetOptionsSetMenu(int index);
    void selectText(int row);
    void selectOption(int row);
    void TargetSpeedMatrix(int row);
    void ExplicitSpeedEdit(int speed);
    void ExplicitSpeedMenu(int unit);
    void RelativeMultiplierEdit(double factor);
    void RelativeForceToCharChk(bool on);
    /// Adds the stepper's value to the speech speed, kept within 1 to 20.
    void TextToSpeechStepper(int step);
    /// A speech speed typed into its field, kept within 1 to 20.
    void TextToSpeechEdit(int speed);
    void AddDrillButton();
    void DuplicateDrillButton();
    void RemoveDrillButton();
    void AddSessionButton();
    void RemoveSessionButton();
    /// Writes the drills unless read-only; true when the editor may close (false when the
    /// write failed, which the drill list has told, so that no change is lost unseen).
    bool OKButton();
    /// Drops every change of this run: the set file stays as it was.
    void CancelButton();

    /// The first session of a new drill: the shown text set and option set with their
    /// selected (else first) text and option, an explicit speed of 250 WPM, multiplier 1.0 and
    /// speech speed 11.
    DrillSessionRec getNewSession() const;

private:
    void chooseTextSet(int index);
    void chooseOptionSet(int index);
    void showDrill();
    void showSession();
    enum class Choice { Text, Option };
    /// Stores the chosen text set and its selected text (or option set and option) in the
    /// shown session.
    void storeChoice(Choice choice);
    /// Changes a copy of the shown session and stores it in its place; nothing when
    /// read-only or when no session is shown.
    template<class Change> void editSession(Change change);
    /// Puts a name into a session's name field; false (the field unchanged, the user told)
    /// when the name does not fit whole.
    static bool putName(SessionNameField& field, const std::string& utf8);

    DrillEditorView& mView;
    std::string mSetName;
    std::unique_ptr<DrillSessionFilesList> m_pDrillSessionFiles;
    bool m_bReadonly = false;
    int mSelectedDrill = -1;
    int mSelectedSession = -1;
    std::vector<std::string> mTextSets;
    int mChosenTextSet = -1;
    std::vector<std::string> mTexts;
    int mSelectedText = -1;
    std::vector<std::string> mOptionSets;
    int mChosenOptionSet = -1;
    std::vector<std::string> mOptions;
    int mSelectedOption = -1;
    SpeedRow mSpeedRow = SpeedRow::Explicit;
    double mMultiplier = 1.0;
    bool mForceToChar = false;
    int mExplicitSpeed = 0;
    int mUnit = 0;
    int mSpeechSpeed = kMinSpeechSpeed;
};
