#pragma once

#include <QDialog>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

struct MiscRec;
class MiscellaneousOptionsPresenter;
class QCheckBox;
class QFontDialog;
class QLabel;
class QLineEdit;
class QPushButton;

/// The site options of the editions with logons: lockouts, logon rules, course rules, the
/// quiz's return button, the daily number of recommended activities and the test font. It
/// edits a copy of the stored options; OK stores them for everybody, Cancel changes nothing.
/// The rules are MiscellaneousOptionsPresenter's.
class MiscellaneousOptionsPanel final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MiscellaneousOptionsPanel)

public:
    explicit MiscellaneousOptionsPanel(QWidget* parent);
    ~MiscellaneousOptionsPanel() override;

    /// Shows the stored options.
    void initialize();
    void OKButton();
    void CancelButton();
    void ForceUsersToLogin(bool checked);
    void SetFontButton();
    /// Clamps the daily number when a text field ends editing.
    void textDidEnd();

    const MiscellaneousOptionsPresenter& presenter() const { return *mPresenter; }
    QCheckBox* checkBox(std::uint32_t MiscRec::*field) const;
    QLineEdit* dailyRecommendedEdit() const { return mDailyRecommendedEdit; }
    QLabel* fontText() const { return mFontText; }
    QPushButton* setFontButton() const { return mSetFontButton; }
    QPushButton* okButton() const { return mOKButton; }
    QPushButton* cancelButton() const { return mCancelButton; }
    /// The font dialog once it was opened; null before.
    QFontDialog* fontPanel() const { return m_fontPanel; }

protected:
    void reject() override;

private:
    void showFont();

    std::unique_ptr<MiscellaneousOptionsPresenter> mPresenter;
    std::vector<std::pair<std::uint32_t MiscRec::*, QCheckBox*>> mSwitches;
    QCheckBox* mForceUsersToLogon = nullptr;
    QCheckBox* mAllowNewUsersToCreated = nullptr;
    QLineEdit* mDailyRecommendedEdit;
    QLabel* mFontText;
    QPushButton* mSetFontButton;
    QPushButton* mCancelButton;
    QPushButton* mOKButton;
    QFontDialog* m_fontPanel = nullptr;
};
