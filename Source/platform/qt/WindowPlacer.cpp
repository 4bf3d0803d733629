#include "platform/qt/WindowPlacer.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <map>

namespace platform {

namespace {

using Placement = WindowPlacement;

// The frames the window system last gave windows of the program, by their kind: a window not
// framed yet will most likely get the frame of its kind (a window manager draws no handle
// under a window of a fixed size), else the last frame of any kind.
std::map<int, QMargins> gFrames;
QMargins gLastFrame;

// The placer watching the application, asked by isSettled().
const WindowPlacer* gPlacer = nullptr;

// How long a window manager may take to answer a move before the placer asks again, then gives
// up: it answers in milliseconds; a manager busy with a start-up may take a little longer.
constexpr int kArrivalMs = 600;

// How long after a window is shown a window manager may still be answering its hiding before
// (a withdrawal then is that answer, not the user's doing), and how often the window is shown
// again for it.
constexpr int kLateWithdrawalMs = 2000;
constexpr int kShowingsAfterWithdrawal = 6;

Placement::Rect toRect(const QRect& r)
{
    return {r.x(), r.y(), r.width(), r.height()};
}

QRect toQRect(const Placement::Rect& r)
{
    return {r.x, r.y, r.width, r.height};
}

Placement::Margins toMargins(const QMargins& m)
{
    return {m.left(), m.top(), m.right(), m.bottom()};
}

// Windows with a frame of their own; menus, pop-ups and tool tips place themselves.
bool isPlaced(const QWidget* w)
{
    if (!w->isWindow() || w->testAttribute(Qt::WA_DontShowOnScreen))
        return false;
    if (w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
        return false;
    switch (w->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Tool:
        return true;
    default:
        return false;
    }
}

QMargins ownFrame(const QWidget* w)
{
    const QWindow* handle = w->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

bool isExposed(const QWidget* w)
{
    const QWindow* handle = w->windowHandle();
    return handle && handle->isExposed();
}

// The kind of frame a window gets: its type, and whether it can be resized.
int frameKind(const QWidget* w)
{
    const bool fixed = w->minimumSize() == w->maximumSize()
        || (w->layout() && w->layout()->sizeConstraint() == QLayout::SetFixedSize);
    return static_cast<int>(w->windowType()) * 2 + (fixed ? 1 : 0);
}

void noteFrameOf(const QWidget* w, const QMargins& frame)
{
    gFrames[frameKind(w)] = frame;
    gLastFrame = frame;
}

// The shown window a window belongs to: its parent's window.
QWidget* ownerOf(const QWidget* w)
{
    QWidget* parent = w->parentWidget();
    if (!parent)
        return nullptr;
    QWidget* owner = parent->window();
    return owner != w && owner->isVisible() ? owner : nullptr;
}

QRect availableArea(const QWidget* w)
{
    QScreen* screen = nullptr;
    if (const QWidget* owner = ownerOf(w))
        screen = owner->screen();
    if (!screen)
        screen = w->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

Placement::Size minimumOf(const QWidget* w)
{
    QSize minimum = w->minimumSize();
    if (w->minimumSizeHint().isValid())
        minimum = minimum.expandedTo(w->minimumSizeHint());
    return {minimum.width(), minimum.height()};
}

Placement::Request requestFor(const QWidget* w)
{
    Placement::Request r;
    r.window = toRect(w->geometry());
    r.minimum = minimumOf(w);
    r.frame = toMargins(WindowPlacer::expectedFrame(w));
    r.area = toRect(availableArea(w));
    if (const QWidget* owner = ownerOf(w))
        r.owner = toRect(WindowPlacer::frameRect(owner));
    return r;
}

bool centred(Placement::Anchor anchor)
{
    return anchor == Placement::Anchor::Owner || anchor == Placement::Anchor::Screen;
}

} // namespace

WindowPlacer::WindowPlacer(QObject* parent)
    : QObject(parent)
{
    qApp->installEventFilter(this);
    gPlacer = this;
}

WindowPlacer::~WindowPlacer()
{
    if (gPlacer == this)
        gPlacer = nullptr;
    if (qApp)
        qApp->removeEventFilter(this);
}

QMargins WindowPlacer::expectedFrame(const QWidget* window)
{
    const QMargins own = ownFrame(window);
    if (!own.isNull() && !isFramedHalfway(window))
        return own;
    const auto kind = gFrames.find(frameKind(window));
    return kind != gFrames.end() ? kind->second : gLastFrame;
}

QRect WindowPlacer::frameRect(const QWidget* window)
{
    const QWindow* handle = window->windowHandle();
    return handle ? handle->frameGeometry() : window->frameGeometry();
}

bool WindowPlacer::isSettled(const QWidget* window)
{
    if (!window->isVisible())
        return false;
    if (!gPlacer || !isPlaced(window))
        return true; // a window the placer leaves alone
    const auto it = gPlacer->mStates.find(const_cast<QWidget*>(window));
    return it == gPlacer->mStates.end() || (isExposed(window) && !it->second.awaitingFrame && !it->second.waiting);
}

QRect WindowPlacer::windowArea(const QWidget* window)
{
    const QRect area = availableArea(window);
    return area.isEmpty() ? area : area.marginsRemoved(expectedFrame(window));
}

bool WindowPlacer::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // A window manager frames a window before it maps it: by the first exposure the frame is
    // known, and a window exposed without one gets none.
    if (type == QEvent::Expose && !mBusy && watched->isWindowType()) {
        for (auto& [window, state] : mStates)
            if (window->windowHandle() == watched && window->isVisible()) {
                if (isExposed(window)) {
                    state.exposedThisShowing = true;
                    if (state.awaitingFrame)
                        noteFrame(window, state);
                } else if (state.exposedThisShowing && state.showingsLeft > 0
                    && state.shownSince.elapsed() < kLateWithdrawalMs) {
                    // Hidden while a window manager was still framing it, then shown at once:
                    // the manager's late answer to the hiding (it hears of a hiding only after
                    // the fact) withdraws the window it has just shown again.
                    state.withdrawnFrom = headedFor(window, state);
                    QTimer::singleShot(0, this, [this, window = QPointer<QWidget>(window)] {
                        if (window)
                            showAgainIfWithdrawn(window);
                    });
                }
                noteArrival(window, state);
                break;
            }
        return QObject::eventFilter(watched, event);
    }
    if (mBusy || !watched->isWidgetType()
        || (type != QEvent::Show && type != QEvent::ShowToParent && type != QEvent::Hide && type != QEvent::Move
            && type != QEvent::Resize))
        return QObject::eventFilter(watched, event);
    auto* window = static_cast<QWidget*>(watched);
    if (!isPlaced(window))
        return QObject::eventFilter(watched, event);

    // A window minimised and brought back by the user keeps its place without a word of ours.
    if (type == QEvent::Show && !event->spontaneous()) {
        placeOnShow(window);
    } else if (type == QEvent::ShowToParent) {
        // The window is up. Sized by itself as it came up (a message box fits its text), a
        // centred window centres on its new size; from here on its place is the program's.
        if (const auto it = mStates.find(window); it != mStates.end() && it->second.settling) {
            State& state = it->second;
            if (centred(state.anchor) && window->geometry().topLeft() == state.placed.topLeft()
                && window->size() != state.placed.size())
                placeAgain(window, state);
            state.settling = false;
        }
    } else if (type == QEvent::Hide && !event->spontaneous()) {
        State& state = stateOf(window);
        state.hasRemembered = true;
        // Withdrawn by a window manager, it was where it stood as the manager took it away.
        if (state.showingAgain) {
            state.remembered = state.withdrawnFrom;
            --state.showingsLeft;
        } else {
            state.remembered = headedFor(window, state);
            state.showingsLeft = state.exposedThisShowing ? 0 : kShowingsAfterWithdrawal;
        }
        state.hiddenWhileMapping = !state.exposedThisShowing;
        state.showingAgain = false;
        state.ownerThen = ownerOf(window);
        if (state.ownerThen)
            state.ownerThenAt = frameRect(state.ownerThen).topLeft();
        state.settling = false;
        state.awaitingFrame = false;
        state.waiting = false;
        state.releasing = !state.frame.isNull();
        state.releasedAt = state.remembered - QPoint(state.frame.left(), state.frame.top());
        // From here on a place given by the program is its own again (see placeOnShow).
        window->setAttribute(Qt::WA_Moved, false);
        state.exposedThisShowing = false;
    } else if (type == QEvent::Move && event->spontaneous() && !window->isVisible()) {
        // A window manager letting go of a hidden window leaves it where its frame was: it is
        // put back (once), so that the program reads (and keeps) the place the window had.
        const auto it = mStates.find(window);
        if (it != mStates.end() && it->second.releasing) {
            it->second.releasing = false;
            if (window->geometry().topLeft() == it->second.releasedAt) {
                mBusy = true;
                window->setGeometry(QRect(it->second.remembered, window->size()));
                window->setAttribute(Qt::WA_Moved, false);
                mBusy = false;
            }
        }
    } else if ((type == QEvent::Move || type == QEvent::Resize) && window->isVisible()) {
        const auto it = mStates.find(window);
        if (it == mStates.end())
            return QObject::eventFilter(watched, event);
        State& state = it->second;
        if (!event->spontaneous()) {
            // The program moved or sized the window itself: that is the place to wait for now,
            // and a frame arriving later no longer moves it.
            if (type == QEvent::Move && !state.settling)
                state.programMoved = true;
            awaitPlace(window, state, window->geometry());
            return QObject::eventFilter(watched, event);
        }
        if (isExposed(window)) {
            state.exposedThisShowing = true;
            if (state.awaitingFrame && !state.settling)
                noteFrame(window, state);
        }
        noteArrival(window, state);
    }
    return QObject::eventFilter(watched, event);
}

QPoint WindowPlacer::headedFor(const QWidget* window, const State& state)
{
    // Before the place asked for arrived the window was going there, not where the window
    // manager showed it first.
    return (state.waiting ? state.target : window->geometry()).topLeft();
}

bool WindowPlacer::isFramedHalfway(const QWidget* window)
{
    // Hidden while a window manager was still framing it, a window keeps the frame of that
    // moment (under openbox no left edge, and a thicker right and bottom one) until it is shown.
    if (!gPlacer)
        return false;
    const auto it = gPlacer->mStates.find(const_cast<QWidget*>(window));
    return it != gPlacer->mStates.end() && it->second.hiddenWhileMapping && !it->second.exposedThisShowing;
}

void WindowPlacer::showAgainIfWithdrawn(QWidget* window)
{
    const auto it = mStates.find(window);
    if (it == mStates.end() || it->second.showingsLeft <= 0 || !window->isVisible() || isExposed(window)
        || (window->windowState() & Qt::WindowMinimized))
        return;
    // Hidden and shown by the placer, it comes back where it stood.
    it->second.showingAgain = true;
    window->hide();
    window->show();
}

void WindowPlacer::noteFrame(QWidget* window, State& state)
{
    const QMargins frame = ownFrame(window);
    state.awaitingFrame = false;
    if (!frame.isNull())
        noteFrameOf(window, frame);
    // Placed with a frame guessed wrong: placed again with the real one, unless the program has
    // placed the window itself since. (The window may not stand there yet: a window manager
    // shows it somewhere of its own first, and moves it on a moment later.)
    if (frame != state.frame && !state.programMoved)
        placeAgain(window, state);
}

void WindowPlacer::noteArrival(QWidget* window, State& state)
{
    if (state.waiting && isExposed(window) && window->geometry() == state.target)
        state.waiting = false;
}

void WindowPlacer::awaitPlace(QWidget* window, State& state, const QRect& target)
{
    state.target = target;
    state.waiting = true;
    const int request = ++state.request;
    QTimer::singleShot(kArrivalMs, this, [this, window = QPointer<QWidget>(window), request] {
        if (window)
            deadlinePassed(window, request);
    });
    noteArrival(window, state);
}

void WindowPlacer::deadlinePassed(QWidget* window, int request)
{
    const auto it = mStates.find(window);
    if (it == mStates.end() || it->second.request != request || !it->second.waiting || !window->isVisible())
        return;
    State& state = it->second;
    // The window manager put the window somewhere of its own (or not yet on the screen): asked
    // once more, then it stands where the manager keeps it.
    if (!state.askedAgain && !state.programMoved && isExposed(window)) {
        state.askedAgain = true;
        apply(window, state, {state.target.x(), state.target.y(), state.target.width(), state.target.height()});
        return;
    }
    state.waiting = false;
}

WindowPlacer::State& WindowPlacer::stateOf(QWidget* window)
{
    const auto it = mStates.find(window);
    if (it != mStates.end())
        return it->second;
    connect(window, &QObject::destroyed, this, [this, window] { mStates.erase(window); });
    return mStates[window];
}

void WindowPlacer::placeOnShow(QWidget* window)
{
    State& state = stateOf(window);
    Placement::Request request = requestFor(window);
    // Qt marks a window moved by a call of the program's (and a dialog's own centring leaves it
    // unmarked); the mark is taken off whenever the window is hidden, so a mark now is a place
    // the program gave it for this showing.
    request.ownPlacement = window->testAttribute(Qt::WA_Moved);
    if (state.hasRemembered) {
        request.remembered = Placement::Point {state.remembered.x(), state.remembered.y()};
        if (state.ownerThen && state.ownerThen == ownerOf(window))
            request.rememberedOwner = Placement::Point {state.ownerThenAt.x(), state.ownerThenAt.y()};
    }
    state.anchor = Placement::anchorOf(request);
    state.frame = WindowPlacer::expectedFrame(window);
    state.awaitingFrame = ownFrame(window).isNull() || isFramedHalfway(window);
    state.shownSince.start();
    state.programMoved = false;
    state.askedAgain = false;
    state.releasing = false;
    if (!state.awaitingFrame)
        noteFrameOf(window, state.frame);
    apply(window, state, Placement::place(request));
    // A window may still size itself while it comes up (a message box fits its text).
    state.settling = true;
}

void WindowPlacer::placeAgain(QWidget* window, State& state)
{
    Placement::Request request = requestFor(window);
    // Still on its way, the window is where it was going, not where a window manager has it (at
    // its own size: it may have sized itself since).
    if (state.waiting) {
        request.window.x = state.target.x();
        request.window.y = state.target.y();
    }
    // A centred window is centred again; any other keeps its place, fitted with the frame now known.
    request.ownPlacement = !centred(state.anchor);
    state.frame = WindowPlacer::expectedFrame(window);
    apply(window, state, Placement::place(request));
}

void WindowPlacer::apply(QWidget* window, State& state, const Placement::Rect& rect)
{
    const QRect target = toQRect(rect);
    state.placed = target;
    // The window's own rectangle, never its frame: the frame is not known before the window
    // system drew it, and a frame position would put a window that comes back lower by its title.
    if (window->geometry() != target || !window->testAttribute(Qt::WA_Moved)) {
        mBusy = true;
        window->setGeometry(target);
        mBusy = false;
    }
    awaitPlace(window, state, target);
}

} // namespace platform
