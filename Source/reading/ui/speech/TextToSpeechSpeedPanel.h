#pragma once

#include <QDialog>

#include <memory>

class OptionsStore;
class TextToSpeechSpeedPresenter;
namespace platform {
class NotificationCenter;
}

class QLabel;
class QPushButton;
class QSlider;

/// The speech speed dialog: a slider over 1 to 20 with its number. The rules are
/// TextToSpeechSpeedPresenter's.
class TextToSpeechSpeedPanel final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TextToSpeechSpeedPanel)

public:
    /// The logged-on user's options and the program's notification centre.
    explicit TextToSpeechSpeedPanel(QWidget* parent = nullptr);
    /// Another options store or centre (the presenter keeps the references).
    TextToSpeechSpeedPanel(OptionsStore& options, platform::NotificationCenter& center, QWidget* parent = nullptr);
    ~TextToSpeechSpeedPanel() override;

    /// Prepares the dialog before each run.
    void initialize();

    QSlider* speechSpeedSlider() const { return mSpeechSpeedSlider; }
    QLabel* speechSpeedTxt() const { return mSpeechSpeedTxt; }
    QPushButton* okButton() const { return mOkButton; }
    QPushButton* cancelButton() const { return mCancelButton; }
    QPushButton* setDefaultsButton() const { return mSetDefaultsButton; }

    void OKButton();
    void CancelButton();
    void SetDefaultsButton();
    void SliderUpdate(int value);

private:
    void showSpeed();

    std::unique_ptr<TextToSpeechSpeedPresenter> mPresenter;
    QSlider* mSpeechSpeedSlider;
    QLabel* mSpeechSpeedTxt;
    QPushButton* mSetDefaultsButton;
    QPushButton* mCancelButton;
    QPushButton* mOkButton;
};
