#include "platform/qt/DesktopOpener.h"

#include <QDesktopServices>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

namespace platform {

namespace {

std::string& openerProgram()
{
    static std::string program = "xdg-open";
    return program;
}

// The opener takes a file by its path, anything else by its whole address.
QString argumentFor(const QUrl& address)
{
    return address.isLocalFile() ? address.toLocalFile() : address.toString(QUrl::FullyEncoded);
}

} // namespace

bool DesktopOpener::open(const QUrl& address)
{
    const QString program = QString::fromStdString(openerProgram());
    if (program.isEmpty())
        return QDesktopServices::openUrl(address);

    // Not owned by this call: a viewer the opener runs in the foreground keeps it running, and
    // deleting a running process would close the viewer with it.
    auto* opener = new QProcess;
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setProcessChannelMode(QProcess::ForwardedErrorChannel); // its reasons reach our log
    opener->start(program, {argumentFor(address)});
    if (!opener->waitForStarted()) {
        delete opener;
        return QDesktopServices::openUrl(address);
    }

    QEventLoop answer;
    QTimer::singleShot(kAnswerWaitMs, Qt::PreciseTimer, &answer, &QEventLoop::quit);
    QObject::connect(opener, &QProcess::finished, &answer, &QEventLoop::quit);
    answer.exec(QEventLoop::ExcludeUserInputEvents);

    if (opener->state() == QProcess::NotRunning) {
        const bool shown = opener->exitStatus() == QProcess::NormalExit && opener->exitCode() == 0;
        delete opener;
        return shown;
    }
    QObject::connect(opener, &QProcess::finished, opener, &QObject::deleteLater);
    return true;
}

void DesktopOpener::setProgramForTesting(std::string program)
{
    openerProgram() = std::move(program);
}

} // namespace platform
