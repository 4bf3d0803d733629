#pragma once

#include "core/files/TextEncoding.h"

#include "platform/events/Clock.h"
#include "platform/text/MacRomanText.h"

#include <QDialog>
#include <QMargins>
#include <QRect>

#include <cstdint>

#include <functional>
#include <memory>
#include <string>

class MainViewTest;
class MainViewTestRunView;
class PacedImages;
class PacingTimer;
class QLabel;
class QPushButton;
class TestScreenBorder;
class TimedScreenTest;
struct OptRec;

/// The paced test screen that forced-speed tests and drills share: a banner, the story or
/// drill text's name, the text shown chunk by chunk at a fixed speed after a count-down (or
/// the pictures of an image list), the progress in percent, and Cancel. It measures the speed
/// achieved and closes by itself half a second after the text ends.
///
/// Calling order for a text: initialize, setText, setStory, setTestOptions, setBanner, run,
/// runModal; then canceled and, when not cancelled, getWPM. An image run takes
/// setGraphicsFromSet in place of setText and needs no setTestOptions.
class TimedScreenTestPanel final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TimedScreenTestPanel)

public:
    /// Reads the image list of a drill text (set and name) for an image run; none when the
    /// list cannot be read.
    using ImageLoader = std::function<std::unique_ptr<PacedImages>(const std::string& set, const std::string& file)>;

    explicit TimedScreenTestPanel(QWidget* parent = nullptr);
    ~TimedScreenTestPanel() override;

    /// Before each run: "0 percent", a text run, not cancelled, no speed; the title.
    void initialize();
    /// A story file's text to run; the view keeps it until the next one.
    void setText(const platform::MacRomanText& story);
    /// The text to run in a known encoding: drill texts are Mac Roman, the clipboard UTF-8.
    void setText(const std::string& bytes, TextEncoding encoding);
    /// "Story: name" for a story, else the name alone.
    void setStory(const std::string& name, bool isStory);
    /// The banner of a comprehension test, or of a drill session.
    void setBanner(bool comprehensionTest);
    /// A text run's options: the frame's size, the view's font and margin, the speed and unit.
    void setTestOptions(const OptRec& rec);
    /// Makes this an image run of that drill text's pictures, on the whole screen.
    void setGraphicsFromSet(const std::string& setName, const std::string& fileName);
    /// Accepted and ignored: no run is spoken.
    void setSpeaking(bool) { }
    /// Starts the count-down.
    void run();
    /// Shows the screen and runs it modally until the run ends or is cancelled.
    void runModal();

    bool canceled() const;
    /// The speed achieved in words per minute; 0 until a text run ended with words shown.
    std::int32_t getWPM() const;
    /// True when a text run ended with a speed measured.
    bool measured() const;

    void CancelButton();
    /// One step of the runner now (the timer's wake-up; tests step the runner with it).
    void myTimer();

    /// How image runs read their lists (the program's own reader unless a test sets one);
    /// nullptr restores it.
    static void setImageLoader(ImageLoader loader);

    const TimedScreenTest& runner() const { return *mRunner; }
    MainViewTest* mainView() const { return mMainView; }
    TestScreenBorder* borderView() const { return mBorderView; }
    QLabel* storyText() const { return mStoryTxt; }
    QLabel* bannerText() const { return mTextTypeTxt; }
    QLabel* percentText() const { return mPercentTxt; }
    QPushButton* cancelButton() const { return mCancelButton; }
    /// The frame the run takes on the screen.
    QRect runFrame() const { return m_size; }

protected:
    void reject() override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void finished();
    void applyFrame();
    QMargins windowFrameMargins() const;
    void showPercent(std::int32_t percent);

    platform::InstalledClock mClock;
    QLabel* mTextTypeTxt;
    QLabel* mStoryTxt;
    TestScreenBorder* mBorderView;
    MainViewTest* mMainView;
    QLabel* mPercentTxt;
    QPushButton* mCancelButton;
    std::unique_ptr<MainViewTestRunView> mRunView;
    // Held apart so that the meta-object compiler never reads the records' headers.
    std::unique_ptr<TimedScreenTest> mRunner;
    PacingTimer* mTimer;
    std::unique_ptr<PacedImages> m_pDispImg;
    QRect m_size;
    QMargins mAppliedMargins; // the window system's frame when the run's frame was last applied
};
