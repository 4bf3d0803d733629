#pragma once

#include <QObject>

#include <functional>

class AddToClassesPanel;
class AddUserPanel;
class QWidget;
class RemoveUserPanel;
class RemoveUserPasswordPanel;
class ViewLogonsPanel;

/// The administrator's commands on users, each running one dialog: adding users (task code
/// 1032), classes (1019), removing users (1020), removing a password (1021) and the logons
/// (1028). Each command passes the administrator check first, prepares its dialog, runs it
/// modally and orders it out. The dialogs are made once, over the window, for the whole run.
class AdminUserCommands final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AdminUserCommands)

public:
    /// Answers whether the command may run (and tells the user when not).
    using Gate = std::function<bool()>;

    static constexpr int kAssignUsersToClasses = 1019;
    static constexpr int kRemoveUsers = 1020;
    static constexpr int kRemovePassword = 1021;
    static constexpr int kUserLogons = 1028;
    static constexpr int kAddUsers = 1032;

    AdminUserCommands(QWidget* window, Gate gate, QObject* parent = nullptr);
    ~AdminUserCommands() override;

    /// Registers the five commands with the task dispatcher, until this object goes.
    void registerTasks();

    void addUsers();
    void assignUsersToClasses();
    void removeUsers();
    void removePassword();
    void userLogons();
    /// The import dialog on its own, from the menu of the editions that offer it.
    void importUserList();

    AddUserPanel* addUserPanel() const { return mAddUserPanel; }
    AddToClassesPanel* addUsersToClassesPanel() const { return mAddUsersToClassesPanel; }
    RemoveUserPanel* removeUserPanel() const { return mRemoveUserPanel; }
    RemoveUserPasswordPanel* removeUserPasswordPanel() const { return mRemoveUserPasswordPanel; }
    ViewLogonsPanel* viewLogonsPanel() const { return mViewLogonsPanel; }

private:
    bool passes() const { return !mGate || mGate(); }

    QWidget* mWindow;
    Gate mGate;
    AddUserPanel* mAddUserPanel;
    AddToClassesPanel* mAddUsersToClassesPanel;
    RemoveUserPanel* mRemoveUserPanel;
    RemoveUserPasswordPanel* mRemoveUserPasswordPanel;
    ViewLogonsPanel* mViewLogonsPanel;
    bool mRegistered = false;
};
