#pragma once

#include "admin/users/AddToClassesPresenter.h"

#include <QDialog>

class CreateClassPanel;
class QListWidget;
class QPushButton;

/// The class dialog: the users, the classes and the members of the selected class, with
/// buttons to create and delete classes and to put the selected user into the selected class or
/// take the selected member out. OK writes every change, Cancel drops them. The rules are
/// AddToClassesPresenter's.
class AddToClassesPanel final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AddToClassesPanel)

public:
    explicit AddToClassesPanel(QWidget* parent = nullptr);
    ~AddToClassesPanel() override;

    void initialize();

    void AddClassButton();
    void DeleteClassButton();
    void DeleteUserFromClassButton();
    void AssignUserToClassButton();
    void OKButton();
    void CancelButton();

    AddToClassesPresenter& presenter() { return mPresenter; }
    QListWidget* userTableView() const { return mUserTableView; }
    QListWidget* classTableView() const { return mClassTableView; }
    QListWidget* usersInClassTableView() const { return mUsersInClassTableView; }
    QPushButton* addClassButton() const { return mAddClassButton; }
    QPushButton* deleteClassButton() const { return mDeleteClassButton; }
    QPushButton* deleteUserInClassButton() const { return mDeleteUserInClassButton; }
    QPushButton* assignUserToClassButton() const { return mAssignUserToClassButton; }
    QPushButton* okButton() const { return mOKButton; }
    QPushButton* cancelButton() const { return mCancelButton; }
    CreateClassPanel* createClassPanel() const { return mCreateClassPanel; }

protected:
    void reject() override;

private:
    /// Shows the presenter's lists, selections and button states.
    void refresh();

    AddToClassesPresenter mPresenter;
    QListWidget* mUserTableView;
    QListWidget* mClassTableView;
    QListWidget* mUsersInClassTableView;
    QPushButton* mAssignUserToClassButton;
    QPushButton* mAddClassButton;
    QPushButton* mDeleteClassButton;
    QPushButton* mDeleteUserInClassButton;
    QPushButton* mCancelButton;
    QPushButton* mOKButton;
    CreateClassPanel* mCreateClassPanel;
};
