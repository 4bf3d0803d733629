#pragma once

#include "training/editors/DrillEditorView.h"

#include <QDialog>

#include <memory>

class DrillEditorPresenter;
class NewDrillNamePanel;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QToolButton;
class QWidget;

/// The drill set editor: the drills of one set, their sessions, and for the session shown its
/// drill text, preset options and speed rule (or speech speed). Prepared with initializeName
/// and run modally; OK writes the set, Cancel drops every change. The rules are
/// DrillEditorPresenter's; the dialog shows its state after every action.
class DrillEditorPanel final : public QDialog, private DrillEditorView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DrillEditorPanel)

public:
    explicit DrillEditorPanel(QWidget* parent = nullptr);
    ~DrillEditorPanel() override;

    void initializeName(const std::string& setName);
    const DrillEditorPresenter& presenter() const { return *mPresenter; }

    void OKButton();
    void CancelButton();
    /// Escape and the close box act as Cancel.
    void reject() override { CancelButton(); }

    // For the tests.
    QLabel* descriptionText() const { return mDescriptionText; }
    QLabel* readOnlyTxt() const { return mReadOnlyTxt; }
    QListWidget* drillTableView() const { return mDrillTableView; }
    QListWidget* sessionTableView() const { return mSessionTableView; }
    QListWidget* drillTextTableView() const { return mDrillTextTableView; }
    QListWidget* presetOptionsTableView() const { return mPresetOptionsTableView; }
    QComboBox* drillTextSetMenu() const { return mDrillTextSetMenu; }
    QComboBox* presetOptionsSetMenu() const { return mPresetOptionsSetMenu; }
    QRadioButton* targetSpeedRow(int row) const;
    QLabel* relativeTimeTxt() const { return mRelativeTimeTxt; }
    QLineEdit* relativeMultiplierEdit() const { return mRelativeMultiplierEdit; }
    QCheckBox* relativeForceToCharChk() const { return mRelativeForceToCharChk; }
    QLineEdit* explicitSpeedEdit() const { return mExplicitSpeedEdit; }
    QComboBox* explicitSpeedMenu() const { return mExplicitSpeedMenu; }
    QLineEdit* textToSpeechEdt() const { return mTextToSpeechEdt; }
    QToolButton* textToSpeechStepperUp() const { return mTextToSpeechUp; }
    QToolButton* textToSpeechStepperDown() const { return mTextToSpeechDown; }
    QPushButton* drillAddButton() const { return mDrillAddButton; }
    QPushButton* drillDuplicateButton() const { return mDrillDuplicateButton; }
    QPushButton* drillRemoveButton() const { return mDrillRemoveButton; }
    QPushButton* sessionAddButton() const { return mSessionAddButton; }
    QPushButton* sessionRemoveButton() const { return mSessionRemoveButton; }
    QPushButton* okButton() const { return mOkButton; }
    QPushButton* cancelButton() const { return mCancelButton; }
    NewDrillNamePanel* newDrillNamePanel() const { return mNewDrillNamePanel; }
    /// The speed matrix and its groups, and the speech controls.
    QWidget* speedControls() const { return mSpeedControls; }
    QWidget* relativeGroup() const { return mRelativeGroup; }
    QWidget* explicitGroup() const { return mExplicitGroup; }
    QWidget* speechControls() const { return mSpeechControls; }

private:
    std::optional<std::string> runNewDrillName(const std::string& proposed, const DrillSessionFilesList& list) override;

    /// Shows the presenter's state in every control, without the controls telling of it.
    void refresh();
    /// Runs an action of the presenter, then shows the state it left.
    template<class Action> void act(Action action);
    /// Hands the presenter what the user typed into the number fields and it has not had yet.
    void storeTypedFields();

    // Held apart: the record layouts behind it are beyond what moc reads.
    std::unique_ptr<DrillEditorPresenter> mPresenter;
    QLabel* mDescriptionText;
    QLabel* mReadOnlyTxt;
    QListWidget* mDrillTableView;
    QListWidget* mSessionTableView;
    QComboBox* mDrillTextSetMenu;
    QListWidget* mDrillTextTableView;
    QComboBox* mPresetOptionsSetMenu;
    QListWidget* mPresetOptionsTableView;
    QWidget* mSpeedControls;
    QButtonGroup* mTargetSpeedMatrix;
    QWidget* mRelativeGroup;
    QLabel* mRelativeTimeTxt;
    QLineEdit* mRelativeMultiplierEdit;
    QCheckBox* mRelativeForceToCharChk;
    QWidget* mExplicitGroup;
    QLineEdit* mExplicitSpeedEdit;
    QComboBox* mExplicitSpeedMenu;
    QWidget* mSpeechControls;
    QLabel* mTextToSpeechTxt;
    QLineEdit* mTextToSpeechEdt;
    QToolButton* mTextToSpeechUp;
    QToolButton* mTextToSpeechDown;
    QLabel* mTextToSpeechDescTxt;
    QPushButton* mDrillAddButton;
    QPushButton* mDrillDuplicateButton;
    QPushButton* mDrillRemoveButton;
    QPushButton* mSessionAddButton;
    QPushButton* mSessionRemoveButton;
    QPushButton* mOkButton;
    QPushButton* mCancelButton;
    NewDrillNamePanel* mNewDrillNamePanel;
};
