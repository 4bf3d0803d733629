#pragma once

#include "core/files/TextEncoding.h"

#include <QMainWindow>

#include <cstdint>
#include <memory>
#include <string>

class BorderView;
class ControlView;
class CurrentOptionsSource;
class DrawnMarginOptions;
class CurrentReadingAverages;
class CurrentSpeechPreferences;
class MainViewExpert;
class MainViewPacing;
class PacingEngine;
class PacingTimer;
class SliderControlView;
class QLabel;
class TTSPacingSpeech;

/// The main reading window. Its bars and pacing arrive with the reading window; for now it is
/// the frame the controller shows, with the menu bar, the title naming the user, the display
/// view, and the loaded text with its encoding and clipboard flag.
class LumWindow final : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LumWindow)

public:
    explicit LumWindow(QWidget* parent = nullptr);
    ~LumWindow() override;

    /// The product name, and " (User - <name>)" when a user is given.
    void setTitleLogon(const std::string& userName);
    /// Called after each logon.
    void initForUser() { }
    /// Called once at shut-down.
    void cleanup() { }

    /// The loaded text in its encoding, and where it came from; the display view shows it.
    void loadText(std::string bytes, TextEncoding encoding, bool fromClipboard);
    /// A text from a file, shown at the position; the path is kept for bookmarks. The
    /// clipboard flag is left alone.
    void loadTextBuffer(std::string bytes, TextEncoding encoding, const std::string& path, std::int64_t position);
    /// A text no file holds, shown from its start; the clipboard flag is set.
    void loadTextFromClipboardBuffer(std::string bytes, TextEncoding encoding);
    /// The file of the loaded text; empty for pasted text.
    const std::string& currentFileName() const { return m_curFileName; }
    /// Where the loaded text came from and its word count.
    void setFileLabel(const QString& label);
    QLabel* fileLabel() const { return mFileNameStr; }
    const std::string& bufferAndSize() const { return mText; }
    TextEncoding textEncoding() const { return mEncoding; }
    MainViewExpert* mainView() const { return mMainView; }
    ControlView* controlView() const { return mControlView; }
    SliderControlView* sliderControlView() const { return mSliderControlView; }
    BorderView* borderView() const { return mBorderView; }
    /// Paces the text on display; its commands arrive as the bars' notifications.
    PacingEngine& pacing() const { return *mPacing; }
    bool getClipboardStatus() const { return m_bClipboardData; }
    void setClipboardStatus(bool fromClipboard) { m_bClipboardData = fromClipboard; }

signals:
    /// The user asked to close the window; the controller decides what happens.
    void closeRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    /// The user dragged a margin: the text is laid out in the new column.
    void updateMargin();

    ControlView* mControlView;
    SliderControlView* mSliderControlView;
    MainViewExpert* mMainView;
    BorderView* mBorderView;
    std::unique_ptr<DrawnMarginOptions> mViewOptions;
    std::unique_ptr<CurrentOptionsSource> mOptions;
    std::unique_ptr<CurrentSpeechPreferences> mSpeechPrefs;
    std::unique_ptr<CurrentReadingAverages> mAverages;
    std::unique_ptr<MainViewPacing> mPacingView;
    std::unique_ptr<TTSPacingSpeech> mSpeech;
    std::unique_ptr<PacingEngine> mPacing;
    PacingTimer* mPacingTimer = nullptr;
    QLabel* mFileNameStr = nullptr;
    std::string mText;
    std::string m_curFileName;
    TextEncoding mEncoding = TextEncoding::MacRoman;
    bool m_bClipboardData = false;
};
