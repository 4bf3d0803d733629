#pragma once

#include <QWidget>

#include <memory>

class OptionsStore;
class QLabel;
class QPushButton;
class SpeedControlPresenter;

namespace platform {
class NotificationCenter;
}

/// The speed bar: a knob on a track between the user's speed limits, with a down and an up
/// button. It shows what SpeedControlPresenter decides.
class SpeedControlView final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SpeedControlView)

public:
    static constexpr int kWidth = 168;
    static constexpr int kHeight = 32;

    SpeedControlView(OptionsStore& options, platform::NotificationCenter& center, QWidget* parent = nullptr);
    ~SpeedControlView() override;

    SpeedControlPresenter& presenter() { return *mPresenter; }
    QPushButton* speedDownButton() const { return mSpeedDown; }
    QPushButton* speedUpButton() const { return mSpeedUp; }
    QLabel* sliderKnob() const { return mSliderKnob; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void refresh();

    std::unique_ptr<SpeedControlPresenter> mPresenter;
    QPushButton* mSpeedDown;
    QPushButton* mSpeedUp;
    QLabel* mSliderKnob;
    int mShownToolTips = -1;
};
