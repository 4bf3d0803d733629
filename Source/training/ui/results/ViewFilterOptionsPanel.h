#pragma once

#include "training/results/FilterPair.h"

#include <QDialog>

#include <memory>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class ResultFilterPresenter;
class UserFilterStore;

/// The result filter dialog: which of the logged-on user's test results the results views
/// and graphs show. Its rules are ResultFilterPresenter's; the dialog maps them to widgets.
/// The export filter dialog is the same dialog over the export pair.
class ViewFilterOptionsPanel : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ViewFilterOptionsPanel)

public:
    /// The dialog of the view filter (or, for the export dialogs, of the export filter).
    explicit ViewFilterOptionsPanel(QWidget* parent = nullptr, FilterPair pair = FilterPair::View);
    ~ViewFilterOptionsPanel() override;

    /// Loads the stored filter before each run.
    void initialize();
    /// True when the last run ended with Cancel.
    bool canceled() const;

    void OKButton();
    void CancelButton();
    void Radio1Button(int row);
    void AlwaysMatchBRSButton();
    void textDidEnd();

    QRadioButton* rowButton(int row) const;
    QCheckBox* alwaysMatchBRSButton() const { return mAlwaysMatchBRSButtonChk; }
    QCheckBox* excludeRepeatedCanceledTestsButton() const { return mExcludeRepeatedCanceledTestsChk; }
    QCheckBox* excludeLowSpeedsButton() const { return mExcludeLowSpeedsChk; }
    QCheckBox* excludeHighSpeedsButton() const { return mExcludeHighSpeedsChk; }
    QCheckBox* requireScorePercentButton() const { return mRequireScorePercentChk; }
    QLineEdit* lowWordsPerMinuteField() const { return mLowWordsPerMinuteEdt; }
    QLineEdit* highWordsPerMinuteField() const { return mHighWordsPerMinuteEdt; }
    QLineEdit* requiredPercentField() const { return mRequiredPercentEdt; }
    QCheckBox* partialNameSPButton() const { return mPartialNameSPTxt; }
    QLineEdit* partialNameSPField() const { return mPartialNameSPEdt; }
    QCheckBox* excludeResultsFSButton() const { return mExcludeResultsFSChk; }
    QCheckBox* partialNameFSButton() const { return mPartialNameFSTxt; }
    QLineEdit* partialNameFSField() const { return mPartialNameFSEdt; }
    QGroupBox* selfPacedGroup() const { return mSelfPacedGroup; }
    QGroupBox* forcedSpeedGroup() const { return mForcedSpeedGroup; }
    QPushButton* okButton() const { return mOKButton; }
    QPushButton* cancelButton() const { return mCancelButton; }

protected:
    void reject() override;

private:
    /// Shows what the presenter says the dialog shows.
    void showFields();
    void connectSwitch(QCheckBox* box, int which);
    void connectField(QLineEdit* field, int which);
    QLineEdit* field(int which) const;

    std::unique_ptr<UserFilterStore> mStore;
    std::unique_ptr<ResultFilterPresenter> mPresenter;
    QButtonGroup* mRadio1Button;
    QCheckBox* mAlwaysMatchBRSButtonChk;
    QGroupBox* mSelfPacedGroup;
    QCheckBox* mExcludeRepeatedCanceledTestsChk;
    QCheckBox* mExcludeLowSpeedsChk;
    QCheckBox* mExcludeHighSpeedsChk;
    QCheckBox* mRequireScorePercentChk;
    QLineEdit* mLowWordsPerMinuteEdt;
    QLineEdit* mHighWordsPerMinuteEdt;
    QLineEdit* mRequiredPercentEdt;
    QLabel* mLowWordsEndTxt;
    QLabel* mHighWordsEndTxt;
    QLabel* mPercentEndTxt;
    QCheckBox* mPartialNameSPTxt;
    QLineEdit* mPartialNameSPEdt;
    QGroupBox* mForcedSpeedGroup;
    QCheckBox* mExcludeResultsFSChk;
    QCheckBox* mPartialNameFSTxt;
    QLineEdit* mPartialNameFSEdt;
    QPushButton* mOKButton;
    QPushButton* mCancelButton;
};
