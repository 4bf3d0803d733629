#pragma once

#include "training/forcedtest/ForcedSpeedChoice.h"

#include <QDialog>

#include <memory>
#include <optional>

class CurrentOptionsStore;
class ForcedSpeedChooser;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;
struct ForcedSpeedOutcome;

/// The forced-speed test's dialog: a story from a test set, a custom option that lays it out,
/// and the speed, in one of four rows (an explicit speed in a unit, times the base reading
/// speed, times the goal speed, or a percentage of the way from one to the other), or for the
/// voice option sets a speech speed. A relative row the user's speeds cannot serve offers a
/// self-paced test or setting the goal first.
class PreTestForcedSpeedPanel final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PreTestForcedSpeedPanel)

public:
    explicit PreTestForcedSpeedPanel(QWidget* parent = nullptr);
    ~PreTestForcedSpeedPanel() override;

    /// Fills the dialog for the logged-on user before each run.
    void initialize();

    bool canceled() const;
    /// The user asked to take a self-paced test first.
    bool takeTest() const;
    /// The user asked to set a goal speed first.
    bool setGoal() const;
    /// The test to run, after Begin.
    std::optional<ForcedSpeedChoice> choice() const;
    /// The chosen option's row; -1 when none is chosen.
    int getSelectedOption() const { return optionRow(); }
    /// True when the option set pop-up shows "# Standard Options".
    bool isStandardOptions() const;

    // Actions.
    void BeginButton();
    void CancelButton();
    void SpeedTypeRadioButton(int row);
    void ExplicitSpeedTypeMenu(int unit);
    void CompTestSetMenu(int index);
    void PreSetOptionsSetMenu(int index);

    // For tests: the controls.
    QComboBox* testSetMenu() const { return mCompTestSetMenu; }
    QTableWidget* storyTable() const { return mCompTestTableView; }
    QComboBox* optionSetMenu() const { return mPreSetOptionsSetMenu; }
    QListWidget* optionList() const { return mPreSetOptionsTableView; }
    QRadioButton* speedRow(int row) const;
    QSpinBox* explicitSpeedEdit() const { return mExplicitSpeedEdt; }
    QComboBox* explicitUnitMenu() const { return mExplicitSpeedTypeMenu; }
    QLabel* approximateText() const { return mApproxWPMTxt; }
    QDoubleSpinBox* brsFactorEdit() const { return mRelativeSpeedEdt; }
    QDoubleSpinBox* goalFactorEdit() const { return mRelativeGoalSpeedEdit; }
    QLineEdit* percentEdit() const { return mPercentBetweenEdit; }
    QLabel* relativeText() const { return mRelativeSpeedTxt; }
    QCheckBox* forceToCharBox() const { return mForceToCharChk; }
    QCheckBox* ignoreFineTuneBox() const { return mIgnoreFineTuneChk; }
    QLabel* resultText() const { return mCharPerMinTxt; }
    QLabel* brsText() const { return mBRSTxt; }
    QLabel* goalText() const { return mGoalSpeedTxt; }
    QGroupBox* speedBox() const { return mSpeedBox; }
    QGroupBox* speechBox() const { return mSpeechBox; }
    QSpinBox* speechSpeedEdit() const { return mTextToSpeechEdt; }
    QPushButton* beginButton() const { return mBeginButton; }

protected:
    void reject() override;

private:
    void loadTestsByIndex();
    void loadOptionsByIndex();
    /// The story selected (or none) is the one whose words a speed in characters is shown in.
    void storyChosen();
    /// Shows the presenter's speed rows, or the speech speed.
    void updateDisplay();
    void updateBeginButton();
    /// Acts on an outcome of the presenter: a message, a question, or the end of the dialog.
    void handle(const ForcedSpeedOutcome& outcome);
    int storyRow() const;
    int optionRow() const;

    QComboBox* mCompTestSetMenu;
    QTableWidget* mCompTestTableView;
    QComboBox* mPreSetOptionsSetMenu;
    QListWidget* mPreSetOptionsTableView;
    QGroupBox* mSpeedBox;
    QButtonGroup* mSpeedTypeRdo;
    QSpinBox* mExplicitSpeedEdt;
    QComboBox* mExplicitSpeedTypeMenu;
    QLabel* mApproxWPMTxt;
    QDoubleSpinBox* mRelativeSpeedEdt;
    QDoubleSpinBox* mRelativeGoalSpeedEdit;
    QLineEdit* mPercentBetweenEdit;
    QLabel* mRelativeSpeedTxt;
    QCheckBox* mForceToCharChk;
    QLabel* mCharPerMinTxt;
    QCheckBox* mIgnoreFineTuneChk;
    QLabel* mBRSTxt;
    QLabel* mGoalSpeedTxt;
    QGroupBox* mSpeechBox;
    QLabel* mTextToSpeechTxt;
    QSpinBox* mTextToSpeechEdt;
    QLabel* mTextToSpeechDescTxt;
    QPushButton* mBeginButton;
    QPushButton* mCancelButton;
    std::unique_ptr<CurrentOptionsStore> mOptions;
    std::unique_ptr<ForcedSpeedChooser> mChooser;
};
