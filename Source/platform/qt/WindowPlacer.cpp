#include "platform/qt/WindowPlacer.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {

using Placement = WindowPlacement;

// The frame the window system last gave a window of the program: a window not framed yet
// will most likely get the same.
QMargins gLastFrame;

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
        r.owner = toRect(owner->frameGeometry());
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
}

WindowPlacer::~WindowPlacer()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

QMargins WindowPlacer::expectedFrame(const QWidget* window)
{
    const QMargins own = ownFrame(window);
    return own.isNull() ? gLastFrame : own;
}

QRect WindowPlacer::windowArea(const QWidget* window)
{
    const QRect area = availableArea(window);
    return area.isEmpty() ? area : area.marginsRemoved(expectedFrame(window));
}

bool WindowPlacer::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // The window system frames a window before it shows it: by the first exposure the frame is known.
    if (type == QEvent::Expose && !mBusy && watched->isWindowType()) {
        for (auto& [window, state] : mStates)
            if (state.awaitingFrame && window->windowHandle() == watched && window->isVisible()) {
                noteFrame(window, state);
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
        state.remembered = window->geometry().topLeft();
        state.ownerThen = ownerOf(window);
        if (state.ownerThen)
            state.ownerThenAt = state.ownerThen->frameGeometry().topLeft();
        state.settling = false;
        state.awaitingFrame = false;
        // From here on a place given by the program is its own again (see placeOnShow).
        window->setAttribute(Qt::WA_Moved, false);
    } else if ((type == QEvent::Move || type == QEvent::Resize) && window->isVisible()) {
        const auto it = mStates.find(window);
        if (it == mStates.end())
            return QObject::eventFilter(watched, event);
        State& state = it->second;
        if (state.awaitingFrame && !state.settling)
            noteFrame(window, state);
    }
    return QObject::eventFilter(watched, event);
}

void WindowPlacer::noteFrame(QWidget* window, State& state)
{
    const QMargins frame = ownFrame(window);
    if (frame.isNull())
        return;
    gLastFrame = frame;
    state.awaitingFrame = false;
    // Placed with a frame guessed wrong: placed again with the real one, unless the program has
    // placed the window itself since.
    if (frame != state.frame && window->geometry() == state.placed)
        placeAgain(window, state);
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
    state.awaitingFrame = ownFrame(window).isNull();
    if (!state.awaitingFrame)
        gLastFrame = state.frame;
    apply(window, state, Placement::place(request));
    // A window may still size itself while it comes up (a message box fits its text).
    state.settling = true;
}

void WindowPlacer::placeAgain(QWidget* window, State& state)
{
    Placement::Request request = requestFor(window);
    // A centred window is centred again; any other keeps its place, fitted with the frame now known.
    request.ownPlacement = !centred(state.anchor);
    state.frame = WindowPlacer::expectedFrame(window);
    apply(window, state, Placement::place(request));
}

void WindowPlacer::apply(QWidget* window, State& state, const Placement::Rect& rect)
{
    const QRect target = toQRect(rect);
    state.placed = target;
    if (window->geometry() == target && window->testAttribute(Qt::WA_Moved))
        return;
    // The window's own rectangle, never its frame: the frame is not known before the window
    // system drew it, and a frame position would put a window that comes back lower by its title.
    mBusy = true;
    window->setGeometry(target);
    mBusy = false;
}

} // namespace platform
