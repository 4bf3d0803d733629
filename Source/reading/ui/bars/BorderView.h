#pragma once

#include <QWidget>

#include <memory>

class BorderViewPresenter;
class MarginFrame;
class MarginStore;
class QLabel;

namespace platform {
class NotificationCenter;
}

/// The frame around the text: the display view sits inside it, and two handles on its top
/// edge set the width of the text column. It shows what BorderViewPresenter decides.
class BorderView final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BorderView)

public:
    /// The room around the content: the handle strip above it, this much on its other sides.
    static constexpr int kInset = 8;

    /// A frame over the logged-on user's margin.
    explicit BorderView(QWidget* parent = nullptr);
    BorderView(MarginStore& store, platform::NotificationCenter& center, QWidget* parent = nullptr);
    ~BorderView() override;

    BorderViewPresenter& presenter() { return *mPresenter; }
    /// What the test screen's view tells of its column.
    MarginFrame* marginFrame();
    /// The view the frame holds (kept as a child, laid out inside the frame).
    void setContentView(QWidget* view);
    QWidget* contentView() const { return mContent; }

    QLabel* marginLeft() const { return mMarginLeft; }
    QLabel* marginRight() const { return mMarginRight; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void placeHandles();
    void layOutContent();

    std::unique_ptr<BorderViewPresenter> mPresenter;
    QLabel* mMarginLeft;
    QLabel* mMarginRight;
    QWidget* mContent = nullptr;
};
