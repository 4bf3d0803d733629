#pragma once

#include "admin/users/RemoveUserPresenter.h"

#include <QDialog>

class QButtonGroup;
class QListWidget;
class QPushButton;
class QRadioButton;

/// The removal dialog: remove the selected user, every user of the selected class, or every
/// user but the administrator, each after a question. The rules are RemoveUserPresenter's.
class RemoveUserPanel final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RemoveUserPanel)

public:
    explicit RemoveUserPanel(QWidget* parent = nullptr);
    ~RemoveUserPanel() override;

    void initialize();

    /// The first two kinds of removal: the typing goes to the table they act on.
    void RemoveSelectUserButton();
    void RemoveSelectClassButton();
    void PerformRemoveButton();
    void DoneButton();

    RemoveUserPresenter& presenter() { return mPresenter; }
    QListWidget* userListTableView() const { return mUserListTableView; }
    QListWidget* classesListTableView() const { return mClassesListTableView; }
    /// The kind of removal, rows 0 to 2.
    QRadioButton* removeTypeRadio(int row) const;
    QPushButton* removeButton() const { return mRemoveButton; }
    QPushButton* doneButton() const { return mDoneButton; }

private:
    void refresh();

    RemoveUserPresenter mPresenter;
    QListWidget* mUserListTableView;
    QListWidget* mClassesListTableView;
    QButtonGroup* mRemoveTypeRadioButton;
    QRadioButton* mTypeRadios[3];
    QPushButton* mRemoveButton;
    QPushButton* mDoneButton;
};
