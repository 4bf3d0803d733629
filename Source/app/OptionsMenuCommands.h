#pragma once

#include <QObject>

#include <memory>

class BurstOptionsPanel;
class FineTunePanel;
class LumWindow;
class LumWindowBars;
class OptionsMenu;
class QAction;
class QMenuBar;
class QWidget;
class SetDisplayModePanel;
class SetFontAndColorsPanel;
class SpeechSwitch;
class SpeedOptionsPanel;
class TextToSpeechSpeedPanel;
class TextToSpeechVoicePanel;

/// The controller's Options menu group: the reading-option dialogs (speed, display mode,
/// bursts, fine tuning, font and colours, speech speed and voice), the speech switch and the
/// two bars. Each dialog lives for the whole run and is run the same way: initialize, a
/// modal run, ordered out. The check marks of the three item pairs follow the preference
/// "SpeakingOn" and the user's options, also after a preset or custom option replaced them
/// and after the window's own arrows or keys switched a bar.
class OptionsMenuCommands final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OptionsMenuCommands)

public:
    /// Connects the Options menu of the menu bar; the dialogs belong to the window, whose bars
    /// the bar items show and hide.
    OptionsMenuCommands(LumWindow* window, QMenuBar* menu, QObject* parent = nullptr);
    ~OptionsMenuCommands() override;

    /// Puts the marks of the speech items where "SpeakingOn" says, announcing nothing.
    void showSpeechSwitch();
    /// At logon: the speech items' marks and the control bar's unit, limits and target speed
    /// follow the user's stored switch.
    void applySpeechSwitch();
    /// Puts the marks of the bar items where the user's options say.
    void showBarMarks();

    void setSpeedOptions();
    void setDisplayOptions();
    void setBurstOptions();
    void setFineTuneOptions();
    void setFontAndColors();
    void setSpeechSpeedOptions();
    void setTextToSpeechVoice();

    SpeedOptionsPanel* speedOptionsPanel() const { return mSpeedOptionsPanel; }
    SetDisplayModePanel* setDisplayModePanel() const { return mSetDisplayModePanel; }
    BurstOptionsPanel* burstOptionsPanel() const { return mBurstOptionsPanel; }
    FineTunePanel* fineTunePanel() const { return mFineTunePanel; }
    SetFontAndColorsPanel* setFontAndColorsPanel() const { return mSetFontAndColorsPanel; }
    TextToSpeechSpeedPanel* textToSpeechSpeedPanel() const { return mTextToSpeechSpeedPanel; }
    TextToSpeechVoicePanel* textToSpeechVoicePanel() const { return mTextToSpeechVoicePanel; }

private:
    QAction* pairItem(QMenuBar* menu, int tag);

    std::unique_ptr<LumWindowBars> mBars;
    std::unique_ptr<OptionsMenu> mMenu;
    std::unique_ptr<SpeechSwitch> mSpeechSwitch;
    SpeedOptionsPanel* mSpeedOptionsPanel;
    SetDisplayModePanel* mSetDisplayModePanel;
    BurstOptionsPanel* mBurstOptionsPanel;
    FineTunePanel* mFineTunePanel;
    SetFontAndColorsPanel* mSetFontAndColorsPanel;
    TextToSpeechSpeedPanel* mTextToSpeechSpeedPanel;
    TextToSpeechVoicePanel* mTextToSpeechVoicePanel;
    QAction* mShowSliderMenu = nullptr;
    QAction* mHideSliderMenu = nullptr;
    QAction* mShowControlMenu = nullptr;
    QAction* mHideControlMenu = nullptr;
    QAction* mTextToSpeechOnMenu = nullptr;
    QAction* mTextToSpeechOffMenu = nullptr;
};
