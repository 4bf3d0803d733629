#pragma once

#include <QMainWindow>

#include <string>

/// The main reading window. Its views, bars and pacing arrive with the reading window;
/// for now it is the frame the controller shows, with the menu bar, the title naming the
/// user, and the loaded text with its clipboard flag.
class LumWindow final : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LumWindow)

public:
    explicit LumWindow(QWidget* parent = nullptr);

    /// The product name, and " (User - <name>)" when a user is given.
    void setTitleLogon(const std::string& userName);
    /// Called after each logon.
    void initForUser() { }
    /// Called once at shut-down.
    void cleanup() { }

    /// The loaded text and where it came from.
    void loadText(std::string bytes, bool fromClipboard);
    const std::string& bufferAndSize() const { return mText; }
    bool getClipboardStatus() const { return m_bClipboardData; }
    void setClipboardStatus(bool fromClipboard) { m_bClipboardData = fromClipboard; }

signals:
    /// The user asked to close the window; the controller decides what happens.
    void closeRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::string mText;
    bool m_bClipboardData = false;
};
