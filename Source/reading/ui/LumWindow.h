#pragma once

#include <QMainWindow>

/// The main reading window. Its views, bars and pacing arrive with the reading window;
/// for now it is the frame the controller shows, with the menu bar.
class LumWindow final : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LumWindow)

public:
    explicit LumWindow(QWidget* parent = nullptr);

signals:
    /// The user asked to close the window; the controller decides what happens.
    void closeRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
};
