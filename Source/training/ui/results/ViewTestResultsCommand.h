#pragma once

#include <QObject>

#include <string>

class QWidget;
class ViewTestResultsPanel;

/// The user's test results from the menu (task code 102): the report of the logged-on user,
/// with its graphs and filter dialog. The reading window steps aside meanwhile. The report of
/// any other user is shown through viewTestResultsOfUser.
class ViewTestResultsCommand final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ViewTestResultsCommand)

public:
    static constexpr int kTaskCode = 102;

    /// The report and its dialogs are made once, over the reading window, for the whole run.
    ViewTestResultsCommand(QWidget* window, QObject* parent = nullptr);
    ~ViewTestResultsCommand() override;

    /// Registers the command with the task dispatcher, until this object goes.
    void registerTasks();
    /// Shows the logged-on user's results.
    void ViewTestResults();
    /// Shows the named user's results (the reading window is left as it is).
    void viewTestResultsOfUser(const std::string& userName);

    /// The report; its graph window and filter dialog serve the other results dialogs too.
    ViewTestResultsPanel* viewTestResultsPanel() const { return mViewTestResultsPanel; }

private:
    QWidget* mWindow;
    ViewTestResultsPanel* mViewTestResultsPanel;
    bool mRegistered = false;
};
