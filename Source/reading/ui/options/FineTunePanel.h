#pragma once

#include <QDialog>

#include <array>
#include <memory>

class FineTunePresenter;
class IntegerField;
class OptionsStore;
class QCheckBox;
class QPushButton;
class Stepper;
namespace platform {
class NotificationCenter;
}

/// The fine-tune dialog: the fixed-rate switch and the six extra delays with their fields
/// and steppers, and the length from which a word counts as long. The rules are
/// FineTunePresenter's.
class FineTunePanel final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FineTunePanel)

public:
    static constexpr int kDelayCount = 6;

    /// The logged-on user's options and the program's notification centre.
    explicit FineTunePanel(QWidget* parent = nullptr);
    FineTunePanel(OptionsStore& options, platform::NotificationCenter& center, QWidget* parent = nullptr);
    ~FineTunePanel() override;

    /// Prepares the dialog before each run.
    void initialize();
    bool canceled() const;

    QCheckBox* fixedRateCheck() const { return mFixedRateCheck; }
    QCheckBox* delayCheck(int delay) const { return mChecks[static_cast<std::size_t>(delay)]; }
    IntegerField* delayEdit(int delay) const { return mEdits[static_cast<std::size_t>(delay)]; }
    Stepper* delayStepper(int delay) const { return mSteppers[static_cast<std::size_t>(delay)]; }
    IntegerField* wordLengthEdit() const { return mWordLengthEdit; }
    Stepper* wordLengthStepper() const { return mWordLengthStepper; }
    QPushButton* okButton() const { return mOkButton; }
    QPushButton* cancelButton() const { return mCancelButton; }

    void OKButton();
    void CancelButton();

public slots:
    void reject() override;

private:
    void showState();

    std::unique_ptr<FineTunePresenter> mPresenter;
    QCheckBox* mFixedRateCheck;
    std::array<QCheckBox*, kDelayCount> mChecks {};
    std::array<IntegerField*, kDelayCount> mEdits {};
    std::array<Stepper*, kDelayCount> mSteppers {};
    IntegerField* mWordLengthEdit;
    Stepper* mWordLengthStepper;
    QPushButton* mCancelButton;
    QPushButton* mOkButton;
};
