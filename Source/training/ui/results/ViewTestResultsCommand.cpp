/*
 * Connects a menu task to the results report. The registered handler runs ViewTestResults, which
 * hides a visible reading window, runs the report for the logged-on user and then brings the
 * window back. One panel serves every report.
 */
#include "training/ui/results/ViewTestResultsCommand.h"

#include "core/control/TaskDispatch.h"
#include "core/users/LumAdmin.h"
#include "training/ui/results/ViewTestResultsPanel.h"

#include <QWidget>

ViewTestResultsCommand::ViewTestResultsCommand(QWidget* window, QObject* parent)
    : QObject(parent)
    , mWindow(window)
    , mViewTestResultsPanel(new ViewTestResultsPanel(window))
{
}

ViewTestResultsCommand::~ViewTestResultsCommand()
{
    // The handler captures this, so it must be cleared before the object goes. An object that
    // never registered leaves the dispatcher's entry alone.
    if (mRegistered)
        TaskDispatch::instance().registerHandler(TaskDispatch::Kind::Menu, kTaskCode, nullptr);
    // Without a window the report has no parent to take it away.
    if (!mWindow)
        delete mViewTestResultsPanel;
}

void ViewTestResultsCommand::registerTasks()
{
    mRegistered = true;
    TaskDispatch::instance().registerHandler(TaskDispatch::Kind::Menu, kTaskCode, [this] { ViewTestResults(); });
}

void ViewTestResultsCommand::ViewTestResults()
{
    const std::string userName = LumAdmin::instance().userName();
    if (userName.empty())
        return; // nobody's results to show
    // Remembered so that a window already hidden is not shown afterwards.
    const bool windowWasVisible = mWindow && mWindow->isVisible();
    if (windowWasVisible)
        mWindow->hide();
    viewTestResultsOfUser(userName);
    if (windowWasVisible) {
        mWindow->show();
        mWindow->raise();
        mWindow->activateWindow();
    }
}

void ViewTestResultsCommand::viewTestResultsOfUser(const std::string& userName)
{
    mViewTestResultsPanel->initializeWithUser(userName);
    mViewTestResultsPanel->runModal();
}
