#pragma once

#include <QColor>
#include <QRect>

#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QImage;
class QObject;
class QWidget;

namespace lumtest {

/// Runs step once the widget is on the screen (a window: once it is the active window too),
/// checking every few milliseconds, so that a GUI test can act inside a modal run that has not
/// started yet; nothing runs when the widget goes first.
void whenShown(QWidget* widget, std::function<void()> step);

/// True once a shown window can take the keyboard, checked at each poll of a test that waits
/// for it: it is the active window, or it has stayed inactive for two more polls (a window
/// shown without activation). Before the platform's activation arrives a window has no focus,
/// so a step that types, tabs or sets the focus would see no focus change and no editing end.
/// polls counts the checks made; start it at 0.
bool readyForKeys(const QWidget* window, int& polls);

/// The object the running test's timers hang on. It goes at the end of every test (the GUI
/// tests' main() sees to it), so that nothing a test set going fires inside the next one.
QObject* testScope();
/// Ends the running test's scope: its timers go with it. Called after each test.
void endTestScope();

/// Moves the mouse pointer to a place outside every window. A move to where the pointer
/// already is makes no event, so a test whose pointer was left by an earlier one on the point
/// it moves to would see nothing happen; the GUI tests' main() parks it before each test.
void parkMouse();

/// Closes whatever modal dialog is still up after a while, so that a test that went wrong
/// fails instead of waiting for ever; the timer ends with the test that set it.
void closeLeftoverDialogsLater(int milliseconds);

/// Delivers what is already waiting (window system events, then posted events such as layout
/// requests and repaints), so that what a test reads or photographs next shows its last
/// change. It waits for nothing that is not there yet.
void deliverPendingEvents();

/// Saves what the widget shows into /tmp/<name>.png; false when it could not be written.
bool savePicture(QWidget* widget, const std::string& name);

/// The items of a pop-up that its text field, at the pop-up's present width and in its font,
/// would show cut off; none when every item shows whole.
std::vector<std::string> clippedItems(const QComboBox* menu);

/// The bounding box of the image's pixels for which keep answers true; empty when there are none.
QRect boxOf(const QImage& image, const std::function<bool(const QColor&)>& keep);
/// The bounding box of what is drawn on the image: its pixels not of the ground colour.
QRect inkOf(const QImage& image, const QColor& ground = Qt::white);

} // namespace lumtest
