#pragma once

#include <QWidget>

#include <array>

class QLabel;
class QPushButton;

/// The start-up screen's picture area: four large mode buttons and the description picture
/// that changes as the mouse moves over them. The rules are StartupPresenter's.
class StartupView final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StartupView)

public:
    explicit StartupView(QWidget* parent = nullptr);

    /// The mode button 1 to 4.
    QPushButton* modeButton(int button) const { return mButtons[static_cast<std::size_t>(button - 1)]; }
    QLabel* descriptionView() const { return mDescriptionView; }
    /// The mouse is at the point, in this view's coordinates.
    void mouseMovedTo(const QPoint& point);
    /// Shows the pictures of the number the start-up views share.
    void updateButtons();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void showPictures(int shown);

    std::array<QPushButton*, 4> mButtons {};
    QLabel* mDescriptionView;
};
