#pragma once

#include <QWidget>

#include <array>
#include <memory>

class QLabel;
class QPushButton;
class SliderControlPresenter;

namespace platform {
class NotificationCenter;
}

/// The reading window's upper bar, 35 points high: play and stop, the knob that shows and sets
/// the reading position with its percent, page and word steps, and the bookmark buttons. It
/// shows what SliderControlPresenter decides, painting again only what changed.
class SliderControlView final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SliderControlView)

public:
    static constexpr int kHeight = 35;

    explicit SliderControlView(QWidget* parent = nullptr);
    explicit SliderControlView(platform::NotificationCenter& center, QWidget* parent = nullptr);
    ~SliderControlView() override;

    SliderControlPresenter& presenter() { return *mPresenter; }

    // For the tests.
    QLabel* percentRo() const { return mPercentRo; }
    QLabel* sliderKnob() const { return mSliderKnob; }
    /// The buttons in the order of SliderControlPresenter::Button.
    QPushButton* button(int index) const { return mButtons[static_cast<std::size_t>(index)]; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void refresh();

    std::unique_ptr<SliderControlPresenter> mPresenter;
    QLabel* mPercentRo;
    QLabel* mSliderKnob;
    std::array<QPushButton*, 8> mButtons {};
    int mShownToolTips = -1;
};
