#pragma once

#include <QDialog>
#include <QFont>

#include <memory>

class FontView;
class OptionsStore;
class PresetFontColorPanel;
class QColor;
class QColorDialog;
class QFontDialog;
class QPushButton;
class SetFontAndColorsPresenter;
namespace platform {
class NotificationCenter;
}

/// The font and colour dialog: the example view, the font chooser, the four colours through
/// the colour chooser (both kept open beside the dialog, reporting every change), and the
/// preset sheet. The rules are SetFontAndColorsPresenter's.
class SetFontAndColorsPanel final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SetFontAndColorsPanel)

public:
    /// The logged-on user's options and the program's notification centre.
    explicit SetFontAndColorsPanel(QWidget* parent = nullptr);
    SetFontAndColorsPanel(OptionsStore& options, platform::NotificationCenter& center, QWidget* parent = nullptr);
    ~SetFontAndColorsPanel() override;

    /// Prepares the dialog before each run.
    void initialize();

    FontView* exampleView() const { return m_exampleView; }
    PresetFontColorPanel* presetPanel() const { return mPresetFontColorPanel; }
    /// The font and colour choosers; nullptr until first opened.
    QFontDialog* fontPanel() const { return m_fontPanel; }
    /// The font the font chooser was given when it was last opened.
    const QFont& openedFont() const { return m_nsFont; }
    QColorDialog* colorPanel() const { return m_colorPanel; }
    QPushButton* fontButton() const { return mFontButton; }
    QPushButton* colorButton(int target) const { return mColorButtons[target]; }
    QPushButton* presetButton() const { return mPresetButton; }
    QPushButton* okButton() const { return mOkButton; }
    QPushButton* cancelButton() const { return mCancelButton; }

    void OKButton();
    void CancelButton();
    void PresetSettingsButton();
    void SetFontButton();
    /// Opens the colour chooser on colour 0 (text) to 3 (highlight background).
    void displayColorPanelByNumber(int target);
    /// The font chooser's choice.
    void changeFont(const QFont& font);
    /// The colour chooser's colour.
    void changeColor(const QColor& color);

public slots:
    void reject() override;

private:
    void closePanels();

    std::unique_ptr<SetFontAndColorsPresenter> mPresenter;
    FontView* m_exampleView;
    PresetFontColorPanel* mPresetFontColorPanel;
    QFont m_nsFont;
    QFontDialog* m_fontPanel = nullptr;
    QColorDialog* m_colorPanel = nullptr;
    QPushButton* mFontButton;
    QPushButton* mColorButtons[4];
    QPushButton* mPresetButton;
    QPushButton* mCancelButton;
    QPushButton* mOkButton;
};
