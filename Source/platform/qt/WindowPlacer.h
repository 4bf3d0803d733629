#pragma once

#include "platform/windows/WindowPlacement.h"

#include <QElapsedTimer>
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>

#include <unordered_map>

class QWidget;

namespace platform {

/// Places every window of the program as it is shown, by WindowPlacement: a window the program
/// placed keeps its place, a window shown again comes back where it was (beside the window it
/// belongs to, when that has moved since), a dialog opens centred on the window it belongs to
/// (else on the screen), and every frame fits the screen's available area. One placer watches the
/// whole application (the program's and the GUI tests' main make it); the windows themselves need
/// nothing. Positions are given as the window's own rectangle, so the window system's frame, known
/// only once it framed a window, never shifts a window that comes back. A window manager answers
/// a move later, and may first show the window somewhere of its own: the placer waits for the
/// place it asked for to arrive, asks once more if the manager put the window elsewhere, and
/// places a window again when its frame turns out other than expected; a hidden window the
/// manager lets go of at its frame's place is put back at its own, and a window hidden while the
/// manager was still framing it is placed with the frame of its kind, and shown again should the
/// manager's late answer to the hiding withdraw it.
class WindowPlacer final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WindowPlacer)

public:
    explicit WindowPlacer(QObject* parent = nullptr);
    ~WindowPlacer() override;

    /// The frame the window system gives the window: its own once it has one, else the frame last
    /// seen on another window of the program, else none (before the window system framed any).
    static QMargins expectedFrame(const QWidget* window);
    /// The room the window's own rectangle has on the available area of its screen, its frame
    /// counted: for windows that size themselves to the screen.
    static QRect windowArea(const QWidget* window);
    /// The window's frame where the window system has it now. (QWidget::frameGeometry() keeps the
    /// frame it knew at the window's last move, none when the frame came after it.)
    static QRect frameRect(const QWidget* window);
    /// True once the window is up where it was put: shown, framed by the window system (when it
    /// frames windows at all), and the last place asked for it arrived (or was given up on).
    static bool isSettled(const QWidget* window);

private:
    struct State {
        bool hasRemembered = false;
        QPoint remembered; // own top left when last hidden
        QPointer<QWidget> ownerThen; // the shown window it belonged to then
        QPoint ownerThenAt; // that window's frame's top left then
        WindowPlacement::Anchor anchor = WindowPlacement::Anchor::Screen;
        QRect placed; // where this showing put it
        QMargins frame; // the frame that placement counted
        bool settling = false; // just shown: it may still take its final size
        bool awaitingFrame = false; // placed before the window system told its frame
        bool programMoved = false; // the program moved it itself since this showing began
        QRect target; // the own rectangle last asked of the window system
        bool waiting = false; // that rectangle has not arrived yet
        bool askedAgain = false; // asked once more after the manager put it elsewhere
        int request = 0; // counts requests, so that an old request's deadline passes unheard
        bool releasing = false; // hidden: the window manager may still leave it at its frame's place
        QPoint releasedAt; // that place
        bool exposedThisShowing = false; // the window system has shown it in this showing
        bool hiddenWhileMapping = false; // last hidden before the window system had shown it
        int showingsLeft = 0; // showings again left, should a window manager withdraw it
        bool showingAgain = false; // hidden and shown again by the placer after a withdrawal
        QPoint withdrawnFrom; // its own top left as it was withdrawn
        QElapsedTimer shownSince; // since this showing began
    };

    bool eventFilter(QObject* watched, QEvent* event) override;
    State& stateOf(QWidget* window);
    void placeOnShow(QWidget* window);
    void noteFrame(QWidget* window, State& state);
    void placeAgain(QWidget* window, State& state);
    void apply(QWidget* window, State& state, const WindowPlacement::Rect& rect);
    void awaitPlace(QWidget* window, State& state, const QRect& target);
    void noteArrival(QWidget* window, State& state);
    void deadlinePassed(QWidget* window, int request);
    static QPoint headedFor(const QWidget* window, const State& state);
    static bool isFramedHalfway(const QWidget* window);
    void showAgainIfWithdrawn(QWidget* window);

    std::unordered_map<QWidget*, State> mStates;
    bool mBusy = false;
};

} // namespace platform
