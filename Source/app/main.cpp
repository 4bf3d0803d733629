// Lumivarro: a speed-reading trainer.
#include "admin/tasks/AdminTaskTables.h"
#include "app/LumControl.h"
#include "core/files/ObjUtils.h"
#include "core/ui/files/ObjUtilsQt.h"
#include "platform/qt/QtAlertPresenter.h"
#include "platform/qt/TerminationSignals.h"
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
    platform::quitOnTerminationSignals([&control] { control.quit(); });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &control, &LumControl::applicationWillTerminate);
    if (!control.awakeFromNib()) {
        control.applicationWillTerminate();
        return 0;
    }
    QTimer::singleShot(0, &control, &LumControl::applicationDidFinishLaunching);
    int rc = app.exec();
    control.applicationWillTerminate();
    platform::setAlertPresenter(nullptr);
    return rc;
}
