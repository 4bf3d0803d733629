#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <string>

class CreateSetPanel;
class DeleteSetPanel;
class DrillSetImportConflictPanel;
class DuplicateSetPanel;
class ExportSetPanel;
class ImportSetPanel;
class QWidget;
class RemoveCompTestPanel;
class RemoveDrillTextPanel;

/// The administrator's set commands: create, duplicate, delete, import and export for
/// comprehension test sets, custom option sets, drill text sets and drill sets (twenty task
/// codes), and the test and drill text removers (1479, 1352). Each passes the administrator
/// check first and runs the shared set dialogs, made once over the window.
class SetManagementCommands final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SetManagementCommands)

public:
    using Gate = std::function<bool()>;
    /// Asks for the export file to import, starting in folder; nothing when cancelled.
    using ImportFileChooser = std::function<std::optional<std::string>(QWidget* parent, const QString& folder)>;
    /// A follow-up that takes a set name: opening the drill editor, adding a custom option.
    using SetFollowUp = std::function<void(const std::string& setName)>;

    static constexpr int kRemoveCompTest = 1479;
    static constexpr int kRemoveDrillText = 1352;

    SetManagementCommands(QWidget* window, Gate gate, SetFollowUp openDrillEditor,
        SetFollowUp displayCustomOptionDialog, QObject* parent = nullptr);
    ~SetManagementCommands() override;

    /// Registers the commands with the task dispatcher, until this object goes.
    void registerTasks();
    /// Runs the set command of a task code; false for a code of none.
    bool performSetCommand(int code);
    void removeCompTest();
    void removeDrillText();
    void setImportFileChooser(ImportFileChooser chooser) { mImportFileChooser = std::move(chooser); }

    CreateSetPanel* createSetPanel() const { return mCreateSetPanel; }
    DuplicateSetPanel* duplicateSetPanel() const { return mDuplicateSetPanel; }
    DeleteSetPanel* deleteSetPanel() const { return mDeleteSetPanel; }
    ExportSetPanel* exportSetPanel() const { return mExportSetPanel; }
    ImportSetPanel* importSetPanel() const { return mImportSetPanel; }
    DrillSetImportConflictPanel* drillSetImportConflictPanel() const { return mDrillSetImportConflictPanel; }
    RemoveCompTestPanel* removeCompTestPanel() const { return mRemoveCompTestPanel; }
    RemoveDrillTextPanel* removeDrillTextPanel() const { return mRemoveDrillTextPanel; }

private:
    bool passes() const { return !mGate || mGate(); }

    QWidget* mWindow;
    Gate mGate;
    SetFollowUp mOpenDrillEditor;
    SetFollowUp mDisplayCustomOptionDialog;
    ImportFileChooser mImportFileChooser;
    CreateSetPanel* mCreateSetPanel;
    DuplicateSetPanel* mDuplicateSetPanel;
    DeleteSetPanel* mDeleteSetPanel;
    ExportSetPanel* mExportSetPanel;
    ImportSetPanel* mImportSetPanel;
    DrillSetImportConflictPanel* mDrillSetImportConflictPanel;
    RemoveCompTestPanel* mRemoveCompTestPanel;
    RemoveDrillTextPanel* mRemoveDrillTextPanel;
    bool mRegistered = false;
};
