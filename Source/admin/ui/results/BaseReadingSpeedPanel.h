/*
 * Declares a dialog over one presenter: the presenter holds the values and the widgets mirror
 * them. Callers run initialize() and then exec(), and can reach the widgets and the read-only
 * presenter through the accessors.
 */
#pragma once

#include <QDialog>

#include <memory>

class BaseReadingSpeedPresenter;

class QCheckBox;
class QLineEdit;
class QPushButton;

/// The site's base-reading-speed rule: which self-paced results may set a user's base
/// reading speed. The rules are BaseReadingSpeedPresenter's; the dialog maps them to widgets.
class BaseReadingSpeedPanel final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BaseReadingSpeedPanel)

public:
    explicit BaseReadingSpeedPanel(QWidget* parent = nullptr);
    // Defined in the .cpp, where BaseReadingSpeedPresenter is complete; unique_ptr needs that to
    // delete it.
    ~BaseReadingSpeedPanel() override;

    /// Shows the stored rule before each run.
    void initialize();

    void OKButton();
    void CancelButton();
    void SetDefaultsButton();

    const BaseReadingSpeedPresenter& presenter() const { return *mPresenter; }
    QCheckBox* excludeRepeatedCanceledTestsButton() const { return mExcludeRepeatedCanceledTests; }
    QCheckBox* excludeLowSpeedsButton() const { return mExcludeLowSpeeds; }
    QCheckBox* excludeHighSpeedsButton() const { return mExcludeHighSpeeds; }
    QCheckBox* requireScorePercentButton() const { return mRequireScorePercent; }
    QLineEdit* lowWordsPerMinuteField() const { return mLowWordsPerMinute; }
    QLineEdit* highWordsPerMinuteField() const { return mHighWordsPerMinute; }
    QLineEdit* requiredPercentField() const { return mRequiredPercent; }
    QPushButton* okButton() const { return mOKButton; }
    QPushButton* cancelButton() const { return mCancelButton; }
    QPushButton* setDefaultsButton() const { return mSetDefaultsButton; }

protected:
    // Escape and the window's close button arrive here, so they count as Cancel and the presenter
    // hears of it.
    void reject() override { CancelButton(); }

private:
    void showFields();
    // The second argument is a Switch enumerator as an int, and in connectField a Field one: the
    // presenter is only forward-declared here, so its nested enums cannot be named.
    void connectSwitch(QCheckBox* box, int which);
    void connectField(QLineEdit* field, int which);

    std::unique_ptr<BaseReadingSpeedPresenter> mPresenter;
    // The widgets are children of the dialog, which deletes them.
    QCheckBox* mExcludeRepeatedCanceledTests;
    QCheckBox* mExcludeLowSpeeds;
    QCheckBox* mExcludeHighSpeeds;
    QCheckBox* mRequireScorePercent;
    QLineEdit* mLowWordsPerMinute;
    QLineEdit* mHighWordsPerMinute;
    QLineEdit* mRequiredPercent;
    QPushButton* mSetDefaultsButton;
    QPushButton* mCancelButton;
    QPushButton* mOKButton;
};
