#pragma once

#include "admin/users/UserListActionPresenter.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

/// The design the password and logons dialogs share: a list of users, one button that acts on
/// the selected user after a question, and Done. The rules are UserListActionPresenter's.
class UserListActionPanel : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UserListActionPanel)

public:
    ~UserListActionPanel() override;

    void initialize();
    void DoneButton();

    QListWidget* userListTableView() const { return mUserListTableView; }
    QPushButton* actionButton() const { return mActionButton; }
    QPushButton* doneButton() const { return mDoneButton; }

protected:
    UserListActionPanel(UserListActionPresenter::Purpose purpose, const QString& title, const QString& description,
        const QString& actionTitle, QWidget* parent);
    void actionButtonPressed();

private:
    void refresh();

    UserListActionPresenter mPresenter;
    QListWidget* mUserListTableView;
    QPushButton* mActionButton;
    QPushButton* mDoneButton;
};
