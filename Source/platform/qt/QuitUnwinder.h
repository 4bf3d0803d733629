#pragma once

#include <QObject>

#include <functional>

namespace platform {

/// Makes every quit of the application final. Qt asks each window to close before it ends,
/// and any window that refuses (the reading window always does) cancels the quit; our windows
/// also run nested modal loops of their own. Once installed, a quit (ours, or the session
/// manager's) leaves every running loop at once instead, and a loop started on the way out
/// returns at once (a modal dialog as if cancelled), so the program ends from whatever state it
/// is in.
class QuitUnwinder final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QuitUnwinder)

public:
    /// Told of each quit before the loops are left, so that the code they return to can see it.
    explicit QuitUnwinder(std::function<void()> onQuit, QObject* parent = nullptr);
    ~QuitUnwinder() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> mOnQuit;
    bool mQuitting = false;
};

} // namespace platform
