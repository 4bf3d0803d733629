#pragma once

#include <QDialog>

#include <array>
#include <memory>

class IntegerField;
class OptionsStore;
class QComboBox;
class QLabel;
class QPushButton;
class SpeechPreferences;
class SpeedOptionsPresenter;
namespace platform {
class NotificationCenter;
}

/// The speed dialog: the unit, the lower and upper speed limits and the target speed, each
/// with its words-per-minute equivalent. The rules are SpeedOptionsPresenter's.
class SpeedOptionsPanel final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SpeedOptionsPanel)

public:
    /// The logged-on user's options and speech switch, and the program's notification centre.
    explicit SpeedOptionsPanel(QWidget* parent = nullptr);
    SpeedOptionsPanel(OptionsStore& options, SpeechPreferences& speech, platform::NotificationCenter& center,
        QWidget* parent = nullptr);
    ~SpeedOptionsPanel() override;

    /// Prepares the dialog before each run.
    void initialize();
    bool canceled() const;

    QComboBox* modeMenu() const { return mModeMenu; }
    QLabel* modeDescrText() const { return mModeDescrText; }
    IntegerField* lowSpeedEdit() const { return mEdits[0]; }
    IntegerField* highSpeedEdit() const { return mEdits[1]; }
    IntegerField* speedEdit() const { return mEdits[2]; }
    QLabel* unitText(int field) const { return mUnitTexts[static_cast<std::size_t>(field)]; }
    QLabel* descrText(int field) const { return mDescrTexts[static_cast<std::size_t>(field)]; }
    QPushButton* okButton() const { return mOkButton; }
    QPushButton* cancelButton() const { return mCancelButton; }
    QPushButton* setDefaultsButton() const { return mSetDefaultsButton; }

    void OKButton();
    void CancelButton();
    void SetDefaultsButton();
    void ModeMenu(int index);

public slots:
    void reject() override;

private:
    void showValues();
    void updateUnitDescription();

    std::unique_ptr<SpeedOptionsPresenter> mPresenter;
    QComboBox* mModeMenu;
    QLabel* mModeDescrText;
    std::array<IntegerField*, 3> mEdits {};
    std::array<QLabel*, 3> mUnitTexts {};
    std::array<QLabel*, 3> mDescrTexts {};
    QPushButton* mSetDefaultsButton;
    QPushButton* mCancelButton;
    QPushButton* mOkButton;
};
