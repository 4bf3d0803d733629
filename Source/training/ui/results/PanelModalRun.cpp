/*
 * Runs a panel modally in a local event loop instead of QDialog::exec, so hiding the panel does
 * not end the run.
 */
#include "training/ui/results/PanelModalRun.h"

#include <QDialog>
#include <QEventLoop>

PanelModalRun::PanelModalRun(QDialog* panel)
    : mPanel(panel)
{
}

void PanelModalRun::run()
{
    QEventLoop loop;
    mLoop = &loop;
    mPanel->setWindowModality(Qt::ApplicationModal);
    mPanel->show();
    mPanel->raise();
    mPanel->activateWindow();
    loop.exec();
    // The loop is local to this call; clearing the pointer makes a later stop() do nothing.
    mLoop = nullptr;
    mPanel->hide();
}

void PanelModalRun::stop()
{
    if (mLoop)
        mLoop->quit();
}

void PanelModalRun::orderOut()
{
    mPanel->hide();
}

void PanelModalRun::bringBack()
{
    mPanel->show();
    mPanel->raise();
    mPanel->activateWindow();
}
