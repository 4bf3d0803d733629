// Every window is placed as it is shown: the first time centred on the window it belongs to, or
// on the screen; shown again where it was; the program's own place kept; and always on the
// screen's available area. The GUI tests' main runs the placer, as the program's main does.
// On a display with a window manager the manager frames a window and answers its moves only
// after it is mapped: each check looks once the window stands where it was put.
#include "platform/qt/WindowPlacer.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

QRect available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// A window manager on a loaded machine can take seconds to answer; a window that never settles still fails.
constexpr int kWaitMs = 10000;

QRect frameOf(const QWidget& window)
{
    return platform::WindowPlacer::frameRect(&window);
}

bool settle(QWidget& window)
{
    return QTest::qWaitForWindowExposed(&window, kWaitMs)
        && QTest::qWaitFor([&] { return platform::WindowPlacer::isSettled(&window); }, kWaitMs);
}

void showAndSettle(QWidget& window)
{
    window.show();
    ASSERT_TRUE(settle(window)) << "the window never stood where it was put";
}

// Moves the window as the user does, by its frame, without a call of the program's; the drag
// is over once the window system says the window is there.
void dragTo(QWidget& window, const QPoint& framePosition)
{
    window.windowHandle()->setFramePosition(framePosition);
    // Arrived when the window system says so, and the widget has heard of it.
    const auto arrived = [&] {
        return frameOf(window).topLeft() == framePosition && window.geometry() == window.windowHandle()->geometry();
    };
    EXPECT_TRUE(QTest::qWaitFor(arrived, kWaitMs))
        << "dragged to (" << framePosition.x() << ", " << framePosition.y() << "), the frame is at ("
        << frameOf(window).x() << ", " << frameOf(window).y() << ")";
}

// Where a modal run of the dialog put it, the run ended as soon as it stands there.
QPoint runModally(QDialog& dialog)
{
    QPoint shownAt;
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_TRUE(settle(dialog)) << "the dialog never stood where it was put";
        shownAt = dialog.geometry().topLeft();
        dialog.reject();
    });
    dialog.exec();
    return shownAt;
}

void expectCentredOn(const QRect& frame, const QRect& on)
{
    EXPECT_LE((frame.center() - on.center()).manhattanLength(), 1)
        << "frame centre (" << frame.center().x() << ", " << frame.center().y() << "), expected (" << on.center().x()
        << ", " << on.center().y() << ")";
}

} // namespace

TEST(WindowPlacer, ADialogFirstOpensCentredOnItsWindowElseOnTheScreen)
{
    QWidget owner;
    owner.setGeometry(40, 30, 520, 380);
    showAndSettle(owner);
    QDialog chooser(&owner);
    chooser.resize(300, 200);
    runModally(chooser);
    QDialog lone;
    lone.resize(300, 200);
    runModally(lone);

    // Checked after the runs: what the window system did once the dialog was up counts too.
    showAndSettle(chooser);
    expectCentredOn(frameOf(chooser), frameOf(owner));
    chooser.hide();
    showAndSettle(lone);
    expectCentredOn(frameOf(lone), available());
    lone.hide();
}

// Sizes itself to its contents as it comes up, as a message box fits its text.
class SizedAsItComesUp final : public QDialog {
public:
    using QDialog::QDialog;

protected:
    void showEvent(QShowEvent* event) override
    {
        resize(480, 360);
        QDialog::showEvent(event);
    }
};

TEST(WindowPlacer, ADialogSizingItselfAsItComesUpIsCentredAtItsNewSize)
{
    SizedAsItComesUp dialog;
    dialog.resize(200, 100);
    showAndSettle(dialog);
    EXPECT_EQ(dialog.size(), QSize(480, 360));
    expectCentredOn(frameOf(dialog), available());
}

TEST(WindowPlacer, AWindowShownAgainComesBackWhereItWas)
{
    QWidget owner;
    owner.setGeometry(40, 30, 520, 380);
    showAndSettle(owner);
    QDialog dialog(&owner);
    dialog.resize(260, 180);
    const QPoint first = runModally(dialog);
    EXPECT_EQ(runModally(dialog), first) << "a dialog run twice stays put";

    // Moved by the user: it comes back there, in a modal run as after a plain show.
    showAndSettle(dialog);
    dragTo(dialog, {70, 90});
    const QPoint moved = dialog.geometry().topLeft();
    dialog.hide();
    EXPECT_EQ(runModally(dialog), moved);
    showAndSettle(dialog);
    EXPECT_EQ(dialog.geometry().topLeft(), moved);
    dialog.hide();

    // A window of its own (no owner) does the same.
    QWidget window;
    window.resize(300, 220);
    showAndSettle(window);
    dragTo(window, {15, 25});
    const QPoint there = window.geometry().topLeft();
    window.hide();
    showAndSettle(window);
    EXPECT_EQ(window.geometry().topLeft(), there);
}

TEST(WindowPlacer, ADialogShownAgainKeepsBesideItsWindowWhenThatMoved)
{
    QWidget owner;
    owner.setGeometry(40, 30, 520, 380);
    showAndSettle(owner);
    QDialog dialog(&owner);
    dialog.resize(260, 180);
    const QPoint first = runModally(dialog);
    dragTo(owner, frameOf(owner).topLeft() + QPoint(120, 60));
    EXPECT_EQ(runModally(dialog), first + QPoint(120, 60));
    // Its window hidden meanwhile: the dialog stays where it was on the screen.
    owner.hide();
    EXPECT_EQ(runModally(dialog), first + QPoint(120, 60));
}

TEST(WindowPlacer, TheProgramsOwnPlaceIsKeptAndOnlyPulledOnTheScreen)
{
    // Offscreen windows have a thin frame of their own: the frame is what has to fit.
    const QRect area = available();
    struct Case {
        const char* name;
        QRect given; // the window's own rectangle
        QRect frame; // where its frame is shown; empty: where it was given
    };
    const Case cases[] = {
        {"on the screen", {30, 40, 200, 100}, {}},
        {"past the bottom right", {area.right() - 100, area.bottom() - 50, 200, 100}, {}},
        {"above and left of the screen", {area.left() - 80, area.top() - 30, 200, 100}, {}},
        {"larger than the screen", {10, 10, area.width() + 300, area.height() + 200}, area},
    };
    for (const Case& c : cases) {
        QWidget window;
        window.setMinimumSize(150, 80);
        window.setGeometry(c.given);
        showAndSettle(window);
        const QRect frame = frameOf(window);
        const QMargins margins(window.geometry().left() - frame.left(), window.geometry().top() - frame.top(),
            frame.right() - window.geometry().right(), frame.bottom() - window.geometry().bottom());
        EXPECT_TRUE(area.contains(frame)) << c.name;
        if (!c.frame.isEmpty()) {
            EXPECT_EQ(frame, c.frame) << c.name;
            continue;
        }
        // Moved no further than onto the area, its size kept.
        const QRect wanted = c.given.marginsAdded(margins);
        EXPECT_EQ(window.size(), c.given.size()) << c.name;
        EXPECT_EQ(frame.left(), std::clamp(wanted.left(), area.left(), area.right() + 1 - wanted.width())) << c.name;
        EXPECT_EQ(frame.top(), std::clamp(wanted.top(), area.top(), area.bottom() + 1 - wanted.height())) << c.name;
    }

    // Given a new place while hidden, that place wins over where it was.
    QDialog dialog;
    dialog.resize(240, 160);
    runModally(dialog);
    dialog.setGeometry(25, 35, 240, 160);
    EXPECT_EQ(runModally(dialog), QPoint(25, 35));
    EXPECT_EQ(runModally(dialog), QPoint(25, 35)) << "and is where it was next time";
}

TEST(WindowPlacer, AWindowLargerThanTheScreenIsShrunkOntoIt)
{
    const QRect area = available();
    QDialog dialog;
    dialog.setMinimumSize(300, 200);
    dialog.resize(area.width() + 80, area.height() + 120);
    runModally(dialog);
    showAndSettle(dialog);
    EXPECT_EQ(frameOf(dialog), area);
    dialog.hide();

    // Its minimum wider than the screen: the left edge stays on it, and the title bar.
    QWidget wide;
    wide.setMinimumSize(area.width() + 50, 200);
    wide.setGeometry(-40, -30, area.width() + 50, 200);
    showAndSettle(wide);
    EXPECT_EQ(frameOf(wide).topLeft(), area.topLeft());
    EXPECT_EQ(wide.width(), area.width() + 50);
}

TEST(WindowPlacer, MenusAndThePlacesTheyPopUpAtAreLeftAlone)
{
    QMenu menu;
    menu.addAction(QStringLiteral("One"));
    menu.addAction(QStringLiteral("Two"));
    menu.popup(QPoint(12, 14));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    EXPECT_EQ(menu.geometry().topLeft(), QPoint(12, 14));
    menu.hide();
}

TEST(WindowPlacer, AWindowNotFramedYetExpectsTheFrameOthersGot)
{
    QWidget shown;
    shown.resize(200, 150);
    showAndSettle(shown);
    const QRect frame = frameOf(shown);
    const QRect own = shown.geometry();
    const QMargins margins(
        own.left() - frame.left(), own.top() - frame.top(), frame.right() - own.right(), frame.bottom() - own.bottom());
    ASSERT_FALSE(margins.isNull()) << "offscreen windows have a frame";

    QWidget fresh; // never shown: the window system has told it nothing
    EXPECT_EQ(platform::WindowPlacer::expectedFrame(&fresh), margins);
    // A window sizing itself to the screen leaves room for that frame.
    EXPECT_EQ(platform::WindowPlacer::windowArea(&fresh), available().marginsRemoved(margins));
}

TEST(WindowPlacer, AWindowHiddenBeforeItStoodComesBackWhereItWasPut)
{
    // A window manager shows a window that was given a new size somewhere of its own for a
    // moment, before it moves it where it was put; hidden in that moment, the window still comes
    // back to its place, with its own frame, and stays up: the manager answers the hiding late,
    // maybe after the window is up again. Such a moment is short, so it is met many times.
    QWidget framedBefore; // so that the frame is expected right from the start
    framedBefore.resize(200, 100);
    showAndSettle(framedBefore);
    const QMargins frame = framedBefore.windowHandle()->frameMargins();
    framedBefore.hide();
    const QRect area = available();
    constexpr int kRounds = 25;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        QWidget window;
        window.setGeometry(300, 200, area.width() + 300, 300);
        window.show();
        const QRect put = window.geometry();
        // Without a window manager there is no such moment: the window is hidden once it is up.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return window.geometry() != put || window.windowHandle()->isExposed(); }, kWaitMs));
        window.hide();
        showAndSettle(window);
        EXPECT_EQ(window.geometry(), put);
        // Up a moment later (the manager's answer to the hiding has come), where it was put.
        QTest::qWait(100);
        EXPECT_TRUE(settle(window)) << "the window did not stay up";
        EXPECT_EQ(window.geometry(), put);
        EXPECT_EQ(window.windowHandle()->frameMargins(), frame);
        if (HasFailure())
            break;
    }
}

TEST(WindowPlacer, AWindowExpectsTheFrameOfItsKind)
{
    // A window manager draws no resize handle under a window of a fixed size: such a window
    // expects the frame the last fixed one got, whatever a resizable window got since.
    QDialog fixed;
    fixed.setFixedSize(220, 120);
    showAndSettle(fixed);
    const QMargins fixedFrame = fixed.windowHandle()->frameMargins();
    fixed.hide();
    QDialog resizable;
    resizable.resize(220, 120);
    showAndSettle(resizable);
    const QMargins resizableFrame = resizable.windowHandle()->frameMargins();
    resizable.hide();

    QDialog freshFixed;
    freshFixed.setFixedSize(260, 140);
    EXPECT_EQ(platform::WindowPlacer::expectedFrame(&freshFixed), fixedFrame);
    QDialog freshResizable;
    EXPECT_EQ(platform::WindowPlacer::expectedFrame(&freshResizable), resizableFrame);

    // A kind not framed before is placed again once its frame is known: centred with it.
    QWidget fixedWindow;
    fixedWindow.setFixedSize(240, 130);
    showAndSettle(fixedWindow);
    expectCentredOn(frameOf(fixedWindow), available());
}

TEST(WindowPlacer, AHiddenWindowKeepsItsPlace)
{
    // A window manager letting go of a hidden window placed by its frame (as a drag places a
    // window) leaves it where its frame was, a moment after the hiding; the program
    // still reads (and stores) the place the window had.
    QWidget window;
    window.resize(300, 200);
    showAndSettle(window);
    dragTo(window, {160, 90});
    const QPoint place = window.geometry().topLeft();
    window.hide();
    QTest::qWait(250); // the manager's answer to the hiding, where there is a manager
    EXPECT_EQ(window.geometry().topLeft(), place);
    showAndSettle(window);
    EXPECT_EQ(window.geometry().topLeft(), place);
}
