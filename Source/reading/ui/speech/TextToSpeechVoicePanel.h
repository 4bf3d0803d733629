#pragma once

#include <QDialog>

#include <cstdint>
#include <memory>

class SpeechPreferences;
class TTS;
class TextToSpeechVoicePresenter;

class QComboBox;
class QPushButton;

/// The voice dialog: the installed voices by name, the user's voice selected. The rules are
/// TextToSpeechVoicePresenter's.
class TextToSpeechVoicePanel final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TextToSpeechVoicePanel)

public:
    /// The program's speech service and the logged-on user's preferences.
    explicit TextToSpeechVoicePanel(QWidget* parent = nullptr);
    /// Another speech service or preferences (the presenter keeps the references).
    TextToSpeechVoicePanel(TTS& tts, SpeechPreferences& prefs, QWidget* parent = nullptr);
    ~TextToSpeechVoicePanel() override;

    /// Lists the voices afresh before each run.
    void initialize();
    void setVoiceCreator(std::uint32_t creator, std::uint32_t voiceId);

    QComboBox* setNameMenu() const { return mSetNameMenu; }
    QPushButton* okButton() const { return mOkButton; }
    QPushButton* cancelButton() const { return mCancelButton; }
    QPushButton* resetButton() const { return mResetButton; }

    void OKButton();
    void CancelButton();
    void ResetButton();

private:
    void showSelection();

    std::unique_ptr<TextToSpeechVoicePresenter> mPresenter;
    QComboBox* mSetNameMenu;
    QPushButton* mResetButton;
    QPushButton* mCancelButton;
    QPushButton* mOkButton;
};
