#pragma once

#include "core/files/TextEncoding.h"

#include <QMainWindow>
#include <QRect>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class BookMarkNamePanel;
class BorderView;
class ControlView;
class CurrentOptionsSource;
class CurrentOptionsStore;
class CurrentReadingAverages;
class CurrentSpeechPreferences;
class DrawnMarginOptions;
class FileNameLabel;
class GotoBookMarkPanel;
class LumWindowPresenter;
class MainViewExpert;
class MainViewPacing;
class PacingEngine;
class PacingTimer;
class SliderControlView;
class TTSPacingSpeech;

class QLineEdit;
class SentenceSearchField;
class QTimer;
class QToolButton;

/// The main reading window: the tool strip with the sentence search and the two bar switches,
/// the margin frame with the display view, and the slider bar above the control bar at the
/// bottom. Its rules are LumWindowPresenter's (the bars, the frame kept in the options, the
/// display recommendation, the bookmark commands) and the pacing engine's; key presses reach
/// the key map. The bars are the slider bar and the control bar; another widget can be put in
/// a bar's place (setSliderBar, setControlBar).
class LumWindow final : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LumWindow)

public:
    /// How long after its last move or resize the window's frame is stored in the options.
    static constexpr int kFrameStoreDelayMs = 400;

    explicit LumWindow(QWidget* parent = nullptr);
    ~LumWindow() override;

    /// The product name, and " (User - <name>)" when a user is given.
    void setTitleLogon(const std::string& userName);
    /// After each logon: the user's reading time, and the speed readouts cleared.
    void initForUser();
    /// At shut-down and before another user logs on: the reading time and a frame change not
    /// yet stored go into the user's files.
    void cleanup();

    // The loaded text.

    /// A text read from the file at path, shown from position; the path is kept for bookmarks.
    /// The clipboard flag is not changed.
    void loadTextBuffer(std::string bytes, TextEncoding encoding, const std::string& path, std::int64_t position);
    /// A pasted or literal text, shown from its start: it has no file, and the clipboard flag is set.
    void loadTextFromClipboardBuffer(std::string bytes, TextEncoding encoding);
    /// A text without a file: as clipboard text, or else with the clipboard flag cleared.
    void loadText(std::string bytes, TextEncoding encoding, bool fromClipboard);
    const std::string& bufferAndSize() const { return mText; }
    TextEncoding textEncoding() const { return mEncoding; }
    /// The file the loaded text came from; empty for pasted text.
    const std::string& curFileName() const;
    /// Where the loaded text came from, with its word count (the File menu's label).
    void setFileLabel(const QString& label);
    FileNameLabel* fileLabel() const { return mFileNameStr; }
    MainViewExpert* mainView() const { return mMainView; }
    /// Paces the text on display; its commands arrive as the bars' notifications.
    PacingEngine& pacing() const { return *mPacing; }
    /// The frame's rules.
    LumWindowPresenter& frame() const { return *mPresenter; }
    bool getClipboardStatus() const { return m_bClipboardData; }
    void setClipboardStatus(bool fromClipboard) { m_bClipboardData = fromClipboard; }

    // The bars.

    /// Keeps the choice in the options and shows or hides the bar.
    void setSliderViewHidden(bool hide);
    void setControlViewHidden(bool hide);
    /// The arrow buttons: each flips its bar.
    void sliderControlToggle();
    void controlToggle();
    /// Puts a bar in its place; the window owns it from then on, and the one before goes.
    void setSliderBar(QWidget* bar);
    void setControlBar(QWidget* bar);
    QWidget* sliderBar() const { return mSliderControlView; }
    QWidget* controlBar() const { return mControlView; }
    /// True while a move or resize waits to be stored.
    bool frameStorePending() const;
    /// The bars the window was made with; nullptr once another widget took a bar's place.
    SliderControlView* sliderControlView() const;
    ControlView* controlView() const;
    /// The frame around the display view, whose handles set the text column's width.
    QWidget* marginFrame() const;
    BorderView* borderView() const { return mBorderView; }

    // The tool strip.

    /// Searches the loaded text for the search field's text (its Return, and the key map's
    /// sentence search).
    void searchField();
    /// YES gives the arrow buttons and the search field their tool tips, NO takes them away.
    void turnOnToolTips(bool on);
    /// Opens the reading tutorial page in the web browser.
    void videoButton();
    QLineEdit* searchWordField() const;
    QToolButton* topControlButton() const { return mTopControlButton; }
    QToolButton* bottomControlButton() const { return mBottomControlButton; }

    /// Where the window reads the screen's visible area; by default the first screen's.
    void setVisibleRectSource(std::function<QRect()> source);
    /// The dialogs of the bookmark commands.
    BookMarkNamePanel* bookMarkNamePanel() const { return mBookMarkNamePanel; }
    GotoBookMarkPanel* gotoBookMarkPanel() const { return mGotoBookMarkPanel; }

signals:
    /// The user asked to close the window; the controller decides what happens.
    void closeRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class FrameView;
    friend class FrameView;

    void buildToolStrip();
    void showBars(bool sliderShown, bool controlShown);
    /// Puts bar in the place of the widget there, which goes.
    void replaceBar(QWidget*& place, QWidget* bar);
    void layoutContent();
    /// Stores a frame change whose store is still waiting.
    void storePendingFrame();

    QWidget* mContent;
    QWidget* mToolStrip;
    BorderView* mBorderView;
    /// The options as the display view lays its text out: the margin narrowed to the frame.
    std::unique_ptr<DrawnMarginOptions> mViewOptions;
    MainViewExpert* mMainView;
    QWidget* mSliderControlView;
    QWidget* mControlView;
    SentenceSearchField* mSearchWordField = nullptr;
    FileNameLabel* mFileNameStr = nullptr;
    QToolButton* mTopControlButton = nullptr;
    QToolButton* mBottomControlButton = nullptr;
    QToolButton* mVideoButton = nullptr;
    BookMarkNamePanel* mBookMarkNamePanel;
    GotoBookMarkPanel* mGotoBookMarkPanel;
    QTimer* mFrameStoreTimer;
    std::function<QRect()> mVisibleRect;
    bool mSliderShown = true;
    bool mControlShown = true;

    std::unique_ptr<CurrentOptionsSource> mOptions;
    std::unique_ptr<CurrentOptionsStore> mOptionsStore;
    std::unique_ptr<CurrentSpeechPreferences> mSpeechPrefs;
    std::unique_ptr<CurrentReadingAverages> mAverages;
    std::unique_ptr<MainViewPacing> mPacingView;
    std::unique_ptr<TTSPacingSpeech> mSpeech;
    std::unique_ptr<PacingEngine> mPacing;
    PacingTimer* mPacingTimer = nullptr;
    std::unique_ptr<FrameView> mFrameView;
    std::unique_ptr<LumWindowPresenter> mPresenter;
    std::string mText;
    TextEncoding mEncoding = TextEncoding::MacRoman;
    bool m_bClipboardData = false;
};
