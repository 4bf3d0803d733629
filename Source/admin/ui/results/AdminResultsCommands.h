#pragma once

#include <QObject>

#include <functional>

class BaseReadingSpeedPanel;
class ClearTestResultsPanel;
class ClearUserTestResultsPanel;
class ExportTestResultsPanel;
class ExportUserTestResultsPanel;
class QWidget;
class ViewTestResultsPanel;
class ViewUserTestResultsPanel;

/// The administrator's commands on test results, each running one dialog after the
/// administrator check: viewing (task code 1023), clearing (1025), exporting (1027) and the
/// site's base-reading-speed rule (1033). The single-user edition clears and exports the
/// results of the user logged on. The dialogs are made once, over the window, for the run.
class AdminResultsCommands final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AdminResultsCommands)

public:
    using Gate = std::function<bool()>;
    /// The edition, asked each time a command runs.
    using EditionSource = std::function<int()>;

    static constexpr int kViewUserTestResults = 1023;
    static constexpr int kClearUserTestResults = 1025;
    static constexpr int kExportUserTestResults = 1027;
    static constexpr int kSetBaseReadingSpeedOptions = 1033;

    /// resultsPanel: the one-user report of the results views, with its graphs.
    AdminResultsCommands(QWidget* window, ViewTestResultsPanel* resultsPanel, Gate gate, EditionSource edition,
        QObject* parent = nullptr);
    ~AdminResultsCommands() override;

    /// Registers the four commands with the task dispatcher, until this object goes.
    void registerTasks();

    void viewUserTestResults();
    void clearUserTestResults();
    void exportUserTestResults();
    void setBaseReadingSpeedOptions();

    ViewUserTestResultsPanel* viewUserTestResultsPanel() const { return mViewUserTestResultsPanel; }
    ClearUserTestResultsPanel* clearUserTestResultsPanel() const { return mClearUserTestResultsPanel; }
    ClearTestResultsPanel* clearTestResultsPanel() const { return mClearTestResultsPanel; }
    ExportUserTestResultsPanel* exportUserTestResultsPanel() const { return mExportUserTestResultsPanel; }
    ExportTestResultsPanel* exportTestResultsPanel() const { return mExportTestResultsPanel; }
    BaseReadingSpeedPanel* baseReadingSpeedOptionsPanel() const { return mBaseReadingSpeedOptionsPanel; }

private:
    bool passes() const { return !mGate || mGate(); }
    bool singleUser() const;

    QWidget* mWindow;
    Gate mGate;
    EditionSource mEdition;
    ClearTestResultsPanel* mClearTestResultsPanel;
    ViewUserTestResultsPanel* mViewUserTestResultsPanel;
    ClearUserTestResultsPanel* mClearUserTestResultsPanel;
    ExportUserTestResultsPanel* mExportUserTestResultsPanel;
    ExportTestResultsPanel* mExportTestResultsPanel;
    BaseReadingSpeedPanel* mBaseReadingSpeedOptionsPanel;
    bool mRegistered = false;
};
