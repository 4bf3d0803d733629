#pragma once

#include <QObject>

#include <functional>
#include <string>

class AddOrReplaceCustomOptionsPanel;
class RemoveCustomOptionsPanel;
class QWidget;

/// The administrator's custom option commands: adding the current reading options as an
/// option of a set (task code 1031) and removing options (1450). Each passes the
/// administrator check first. The add dialog itself (displayCustomOptionDialog) has no check
/// of its own: it is reached only from checked commands, such as creating a set.
class CustomOptionCommands final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CustomOptionCommands)

public:
    using Gate = std::function<bool()>;

    static constexpr int kAddCustomOption = 1031;
    static constexpr int kRemoveCustomOption = 1450;

    CustomOptionCommands(QWidget* window, Gate gate, QObject* parent = nullptr);
    ~CustomOptionCommands() override;

    /// Registers the two commands with the task dispatcher, until this object goes.
    void registerTasks();

    void AddCustomOption();
    void removeCustomOption();
    /// Runs the add dialog on the named set and stores the option on OK.
    void displayCustomOptionDialog(const std::string& setName);

    AddOrReplaceCustomOptionsPanel* addOrReplaceCustomOptionsPanel() const { return mAddOrReplacePanel; }
    RemoveCustomOptionsPanel* removeCustomOptionsPanel() const { return mRemovePanel; }

private:
    QWidget* mWindow;
    Gate mGate;
    AddOrReplaceCustomOptionsPanel* mAddOrReplacePanel;
    RemoveCustomOptionsPanel* mRemovePanel;
    bool mRegistered = false;
};
