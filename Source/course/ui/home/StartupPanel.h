#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;
class StartupView;

/// The start-up screen: the four ways of working as large buttons, two tutorial links and
/// the box that keeps the screen coming at start-up. The button chosen is stored in
/// "TabLabel"; the rules are StartupPresenter's.
class StartupPanel final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StartupPanel)

public:
    explicit StartupPanel(QWidget* parent = nullptr);

    /// The box is ticked when the screen comes at start-up ("ShowStartupScreen" off).
    void initialize();
    void showAtStartup();
    /// A mode button, 1 to 4: stores its tab and ends the run.
    void modeButton(int button);

    StartupView* startupView() const { return mView; }
    QCheckBox* showAtStartupCheck() const { return mShowAtStartup; }
    QPushButton* videoButton() const { return mVideoButton; }
    QPushButton* speedReading101Button() const { return mSpeedReading101Button; }

private:
    StartupView* mView;
    QCheckBox* mShowAtStartup;
    QPushButton* mVideoButton;
    QPushButton* mSpeedReading101Button;
};
