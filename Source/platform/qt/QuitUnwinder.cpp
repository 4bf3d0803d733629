#include "platform/qt/QuitUnwinder.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>

namespace platform {

QuitUnwinder::QuitUnwinder(std::function<void()> onQuit, QObject* parent)
    : QObject(parent)
    , mOnQuit(std::move(onQuit))
{
    QCoreApplication::instance()->installEventFilter(this);
    // Shut-down runs once every loop is left, and may ask its questions then (the clipboard's
    // text on Quit): those are answered by the user.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] { mQuitting = false; });
}

QuitUnwinder::~QuitUnwinder()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool QuitUnwinder::eventFilter(QObject* watched, QEvent* event)
{
    // Qt sends the quit event only while the application's loop runs, so exit() here never
    // stops loops that something else (a test) runs without it.
    if (mQuitting && event->type() == QEvent::Show) {
        // A dialog that comes up on the way out (a chooser its command runs again once the
        // loop it ran returned) is cancelled at once, so that the command ends as on Cancel
        // instead of running its dialog round and round.
        if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isModal())
            dialog->reject();
        return false;
    }
    if (event->type() != QEvent::Quit || watched != QCoreApplication::instance())
        return false;
    mQuitting = true;
    if (mOnQuit)
        mOnQuit();
    QCoreApplication::exit(0);
    return true;
}

} // namespace platform
