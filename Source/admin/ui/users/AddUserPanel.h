#pragma once

#include "admin/users/AddUserPresenter.h"

#include <QDialog>

class ImportUserListPanel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

/// The add-users dialog: the users that exist, the name of a new user and, when the
/// administrator sets it now, the password typed twice; Add creates the user, Import runs the
/// import dialog, Done closes. The rules are AddUserPresenter's.
class AddUserPanel final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AddUserPanel)

public:
    explicit AddUserPanel(QWidget* parent = nullptr);
    AddUserPanel(int edition, QWidget* parent);
    ~AddUserPanel() override;

    /// Prepares the dialog before each run.
    void initialize();
    void updateUserList();

    void AddUserButton();
    void ImportButton();
    void DoneButton();
    void AdminCreateButton();
    void UserCreateButton();

    QListWidget* userListTableView() const { return mUserListTableView; }
    QLineEdit* userName() const { return mUserName; }
    QLineEdit* password1() const { return mPassword1; }
    QLineEdit* password2() const { return mPassword2; }
    QRadioButton* adminCreatePassword() const { return mAdminCreatePassword; }
    QRadioButton* userCreatePassword() const { return mUserCreatePassword; }
    QPushButton* addButton() const { return mAddButton; }
    QPushButton* importButton() const { return mImportButton; }
    QPushButton* doneButton() const { return mDoneButton; }
    ImportUserListPanel* importUserListPanel() const { return mImportUserListPanel; }

protected:
    void reject() override;

private:
    /// Copies the presenter's fields to the widgets.
    void showFields();
    void moveFocus(AddUserPresenter::Focus focus);

    AddUserPresenter mPresenter;
    QListWidget* mUserListTableView;
    QLineEdit* mUserName;
    QLineEdit* mPassword1;
    QLineEdit* mPassword2;
    QRadioButton* mAdminCreatePassword;
    QRadioButton* mUserCreatePassword;
    QPushButton* mImportButton;
    QPushButton* mDoneButton;
    QPushButton* mAddButton;
    ImportUserListPanel* mImportUserListPanel;
    /// True while the widgets are filled from the presenter, so that it is not typing.
    bool mShowingFields = false;
};
