#pragma once

#include <QObject>

#include <functional>
#include <string>

class CreateEditCompTestPanel;
class CreateEditDrillTextPanel;
class DrillEditorPanel;
class DrillSetImportConflictPanel;
class QWidget;
class SelectDrillSetPanel;

/// The administrator's editors of tests, drill texts and drill sets, reached by the task codes
/// 1022 (the comprehension test editor), 1351 (the drill text editor) and 1353 (the drill set
/// editor). Every command first passes the gate it is given, the administrator check. The
/// dialogs are made once, over the window, for the whole run.
class EditorCommands final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EditorCommands)

public:
    /// Answers whether the command may run (and tells the user when not).
    using Gate = std::function<bool()>;

    static constexpr int kCompTestEditorCode = 1022;
    static constexpr int kDrillTextEditorCode = 1351;
    static constexpr int kDrillEditorCode = 1353;

    EditorCommands(QWidget* window, Gate gate, QObject* parent = nullptr);
    ~EditorCommands() override;

    /// Registers the three commands with the task dispatcher, until this object goes.
    void registerTasks();

    void compTestEditor();
    void drillTextEditor();
    /// Chooses (or creates) a drill set, then edits it.
    void drillEditor();
    /// Edits the drill set of that name; its callers have made the administrator check.
    void openDrillEditor(const std::string& setName);

    CreateEditCompTestPanel* createEditCompTestPanel() const { return mCreateEditCompTestPanel; }
    CreateEditDrillTextPanel* createEditDrillTextPanel() const { return mCreateEditDrillTextPanel; }
    SelectDrillSetPanel* selectDrillSetPanel() const { return mSelectDrillSetPanel; }
    DrillEditorPanel* drillEditorPanel() const { return mDrillEditorPanel; }
    /// The report of a drill set import; the import command uses it.
    DrillSetImportConflictPanel* drillSetImportConflictPanel() const { return mDrillSetImportConflictPanel; }

private:
    bool mayRun() const { return !mGate || mGate(); }

    QWidget* mWindow;
    Gate mGate;
    CreateEditCompTestPanel* mCreateEditCompTestPanel;
    CreateEditDrillTextPanel* mCreateEditDrillTextPanel;
    SelectDrillSetPanel* mSelectDrillSetPanel;
    DrillEditorPanel* mDrillEditorPanel;
    DrillSetImportConflictPanel* mDrillSetImportConflictPanel;
    bool mRegistered = false;
};
