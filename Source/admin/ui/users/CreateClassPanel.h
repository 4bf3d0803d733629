#pragma once

#include "admin/users/CreateClassPresenter.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

/// The sheet of the class dialog that asks for a new class's name; an error shows inside the
/// sheet, which stays until the name is accepted or the administrator cancels. The rules are
/// CreateClassPresenter's.
class CreateClassPanel final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CreateClassPanel)

public:
    CreateClassPanel(CreateClassPresenter::ClassExists classExists, QWidget* parent);
    ~CreateClassPanel() override;

    void initialize();
    /// The accepted name; empty after Cancel.
    QString className() const;

    void CreateButton();
    void CancelButton();

    QLineEdit* classNameText() const { return mClassNameText; }
    QLabel* errorMessageText() const { return mErrorMessageText; }
    QPushButton* createButton() const { return mCreateButton; }
    QPushButton* cancelButton() const { return mCancelButton; }

protected:
    void reject() override;

private:
    void showError();

    CreateClassPresenter mPresenter;
    QLineEdit* mClassNameText;
    QLabel* mErrorMessageText;
    QPushButton* mCancelButton;
    QPushButton* mCreateButton;
};
