#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class DeleteSetPanel;
class EditGameTextPanel;
class ExportSetPanel;
class ImportSetPanel;
class QWidget;

/// The administrator's commands on the texts of each game: the editor, remove, import and
/// export, reached by the task codes 1420 to 1439 (four a game, games 1 to 5 in turn).
/// Every command first
/// passes the gate it is given, the administrator check.
class GameTextCommands final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GameTextCommands)

public:
    /// Answers whether the command may run (and tells the user when not).
    using Gate = std::function<bool()>;
    /// Asks for the exchange file to import, opening the folder: its path, or nothing.
    using ImportFileChooser = std::function<std::optional<std::string>(QWidget* parent, const QString& folder)>;

    static constexpr int kFirstTaskCode = 1420;
    static constexpr int kLastTaskCode = 1439;

    GameTextCommands(QWidget* window, Gate gate, QObject* parent = nullptr);
    ~GameTextCommands() override;

    /// The game (1 to 5) and the command (0 editor, 1 remove, 2 import, 3 export) of a task
    /// code; game 0 for a code that is not one of these commands.
    static std::pair<std::int32_t, int> commandOfTaskCode(int code);
    /// Registers the twenty commands with the task dispatcher, until this object goes.
    void registerTasks();
    /// Runs the command of a task code, after the gate; false for a code that is not one.
    bool runTaskCode(int code);

    void editGameText(std::int32_t game);
    void removeGameTextFileFromGameNumber(std::int32_t game);
    void exportGameTextFileFromGameNumber(std::int32_t game);
    void importGameTextFileFromGameNumber(std::int32_t game);

    /// Replaces the open dialog of the import (tests answer it); an empty chooser restores it.
    void setImportFileChooser(ImportFileChooser chooser);

    EditGameTextPanel* editGameTextPanel() const { return mEditGameTextPanel; }
    DeleteSetPanel* deleteSetPanel() const { return mDeleteSetPanel; }
    ExportSetPanel* exportSetPanel() const { return mExportSetPanel; }
    ImportSetPanel* importSetPanel() const { return mImportSetPanel; }

private:
    static std::optional<std::string> chooseImportFile(QWidget* parent, const QString& folder);

    QWidget* mWindow;
    Gate mGate;
    ImportFileChooser mImportFileChooser;
    DeleteSetPanel* mDeleteSetPanel;
    ExportSetPanel* mExportSetPanel;
    ImportSetPanel* mImportSetPanel;
    EditGameTextPanel* mEditGameTextPanel;
    bool mRegistered = false;
};
