#pragma once

#include <QDialog>

#include <array>
#include <memory>

class BurstOptionsPresenter;
class IntegerField;
class OptionsStore;
class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;
class Stepper;
namespace platform {
class NotificationCenter;
}

/// The burst dialog: what ends a burst (five kinds, some unavailable in the page modes) and
/// how many of them. The rules are BurstOptionsPresenter's.
class BurstOptionsPanel final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BurstOptionsPanel)

public:
    /// The logged-on user's options and the program's notification centre.
    explicit BurstOptionsPanel(QWidget* parent = nullptr);
    BurstOptionsPanel(OptionsStore& options, platform::NotificationCenter& center, QWidget* parent = nullptr);
    ~BurstOptionsPanel() override;

    /// Prepares the dialog before each run.
    void initialize();
    bool canceled() const;

    QRadioButton* kindButton(int kind) const { return mKinds[static_cast<std::size_t>(kind)]; }
    IntegerField* amountEdit() const { return mAmountEdit; }
    Stepper* amountStepper() const { return mAmountStepper; }
    QLabel* amountDescrText() const { return mAmountDescrText; }
    QLabel* warningText() const { return mWarningText; }
    QPushButton* okButton() const { return mOkButton; }
    QPushButton* cancelButton() const { return mCancelButton; }

    void OKButton();
    void CancelButton();
    void BurstOptionsButton(int kind);

public slots:
    void reject() override;

private:
    void showState();

    std::unique_ptr<BurstOptionsPresenter> mPresenter;
    std::array<QRadioButton*, 5> mKinds {};
    QButtonGroup* mBurstOptionsRadio;
    IntegerField* mAmountEdit;
    Stepper* mAmountStepper;
    QLabel* mAmountDescrText;
    QLabel* mWarningText;
    QPushButton* mCancelButton;
    QPushButton* mOkButton;
};
