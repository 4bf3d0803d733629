#pragma once

#include <QWidget>

/// The time bar of the Search/Scan game: a white bar framed in black that fills with green
/// from the left as the search time is used.
class Game5ProgressView final : public QWidget {
public:
    static constexpr int kBarHeight = 14;

    explicit Game5ProgressView(QWidget* parent = nullptr);

    void initialize() { updatePercent(0.0f); }
    /// The part of the time used, in percent.
    void updatePercent(float percent);
    float percent() const { return m_fPercent; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    float m_fPercent = 0.0f;
};
