#pragma once

#include "reading/bars/ReadoutHold.h"

#include <QTimer>
#include <QWidget>

#include <array>
#include <memory>
#include <string>

class ControlViewPresenter;
class OptionsStore;
class QLabel;
class QPushButton;
class ReadingTotals;
class SpeechPreferences;
class SpeedControlView;
class SpeedEntryField;

namespace platform {
class NotificationCenter;
}

/// The reading window's lower bar, 222 points high: the target speed with its staircase, the
/// unit, limits and indicators, the speed bar, the readouts of the readings and the buttons of
/// manual timing, manual steps, bursts, the resets and the home window. It shows what
/// ControlViewPresenter decides; every button posts that presenter's notification. A click on
/// the target speed opens a field over it in which a speed is typed (SpeedEntryField). Only what
/// changed is painted again, and while text plays the time to the end, announced with every
/// chunk, changes at most once a second (ReadoutHold), its newest figure shown when play stops.
class ControlView final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ControlView)

public:
    static constexpr int kHeight = 222;
    static constexpr int kMinimumWidth = 640;

    /// A bar over the logged-on user's options, preferences and sums.
    explicit ControlView(QWidget* parent = nullptr);
    ControlView(OptionsStore& options, SpeechPreferences& speech, ReadingTotals& totals,
        platform::NotificationCenter& center, QWidget* parent = nullptr);
    ~ControlView() override;

    ControlViewPresenter& presenter() { return *mPresenter; }
    SpeedControlView* speedControlView() const { return mSpeedControlView; }

    // For the tests.
    QLabel* targetSpeedRo() const { return mTargetSpeedRo; }
    SpeedEntryField* speedEntryField() const { return mSpeedEntry; }
    QLabel* lastActualWPMRo() const { return mLastActualWPMRo; }
    QLabel* lastTraditionalRo() const { return mLastTraditionalRo; }
    QLabel* averageActualWPMRo() const { return mAverageActualWPMRo; }
    QLabel* completionETARo() const { return mCompletionETARo; }
    QLabel* readTimerRo() const { return mReadTimerRo; }
    QLabel* speedLowLimitText() const { return mSpeedLowLimitText; }
    QLabel* speedHighLimitText() const { return mSpeedHighLimitText; }
    QPushButton* button(int index) const { return mButtons[static_cast<std::size_t>(index)]; }
    /// Where a point of the bar's own coordinates (y up from the lower edge) lies in the widget.
    QPoint widgetPoint(float x, float y) const;

signals:
    /// The speed field was closed, by Return or by Escape: the keyboard goes back to the text.
    void speedEntryEnded();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    /// A readout that play changes again and again, with its hold and the wake that shows a
    /// held figure when the hold is over.
    struct HeldReadout {
        QLabel* label = nullptr;
        std::string shown;
        ReadoutHold hold;
        QTimer wake;
    };
    /// A label with the text it shows, so that an unchanged text costs no conversion.
    struct ShownText {
        QLabel* label = nullptr;
        std::string shown;
    };

    void build(OptionsStore& options, platform::NotificationCenter& center);
    void buildSpeedEntry();
    void confirmSpeedEntry(const QString& text);
    /// Closes the speed field; the keyboard goes back to the text unless it went elsewhere.
    void endSpeedEntry(bool handBack);
    void refresh();
    static void showText(ShownText& label, const std::string& text);
    void showHeld(HeldReadout& readout, const std::string& text);
    void showPicture(QLabel* image, const char*& shown, const char* picture);
    QRectF widgetRect(float x, float y, float width, float height) const;
    QRect staircaseRect() const;

    std::unique_ptr<ControlViewPresenter> mPresenter;
    QLabel* mTargetSpeedRo;
    QLabel* mLastActualWPMRo;
    QLabel* mLastTraditionalRo;
    QLabel* mAverageActualWPMRo;
    QLabel* mCompletionETARo;
    QLabel* mReadTimerRo;
    QLabel* mLightingBoltImage;
    QLabel* mFineTuneImage;
    QLabel* mTargetSpeedImage;
    QLabel* mSpeedLowLimitText;
    QLabel* mSpeedHighLimitText;
    SpeedControlView* mSpeedControlView;
    SpeedEntryField* mSpeedEntry;
    std::array<QPushButton*, 9> mButtons {};
    HeldReadout mCompletionETA;
    std::array<ShownText, 7> mTexts;
    // What is on display, so that an announcement that changes nothing paints nothing.
    const char* mShownLightingBolt = nullptr;
    const char* mShownFineTune = nullptr;
    const char* mShownTargetSpeedImage = nullptr;
    int mShownSpeedBarIndex = -1;
    int mShownToolTips = -1;
    // While a typed speed is being stored, or refused with a message over the window.
    bool mConfirmingSpeed = false;
};
