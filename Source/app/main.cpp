// Lumivarro: a speed-reading trainer.
#include "admin/tasks/AdminTaskTables.h"
#include "app/LumControl.h"
#include "app/ShutDownHooks.h"
#include "core/files/ObjUtils.h"
#include "core/ui/files/ObjUtilsQt.h"
#include "platform/qt/QtAlertPresenter.h"
#include "platform/qt/WindowPlacer.h"
#include "platform/text/StringTables.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    AdminTaskTables::initAdminTaskTables(); // constant data, ready before any window
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumivarro"));
    QApplication::setQuitOnLastWindowClosed(false);
    platform::WindowPlacer placer; // every window on the screen, and back where it was

    platform::QtAlertPresenter alerts;
    platform::setAlertPresenter(&alerts);
    platform::StringTables::instance().setFolder(ObjUtils::internalPath());
    // Every window and the task bar show the logo; the desktop entry staged beside the bundle
    // has the same name, so a desktop can match the windows to it.
    QApplication::setWindowIcon(ObjUtilsQt::programIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("lumivarro"));
    LumControl control;
    // The desktop hands documents over as the program's arguments; they are loaded once the
    // first user is in. The program takes no options of its own.
    std::vector<std::string> documents;
    for (const QString& argument : QCoreApplication::arguments().mid(1))
        if (!argument.startsWith(QLatin1Char('-')))
            documents.push_back(QFileInfo(argument).absoluteFilePath().toStdString());
    control.setDocumentsToOpen(std::move(documents));
    // A log-out, a shutdown or kill -TERM ends the program the way Quit does, from whatever
    // window is up and without asking anything; so does the session manager's quit at a
    // log-out, and the loss of the display when the session ends without one.
    ShutDownHooks shutDownHooks(control);
    // Start-up runs inside the application's loop, so that a quit (or a signal) during its
    // first dialogs leaves them as it does later ones.
    QTimer::singleShot(0, &control, [&control] {
        if (control.awakeFromNib())
            control.applicationDidFinishLaunching();
    });
    int rc = app.exec();
    control.applicationWillTerminate();
    platform::setAlertPresenter(nullptr);
    return rc;
}
