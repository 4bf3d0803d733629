#pragma once

#include "core/sets/CreateSetPresenter.h"

#include <QDialog>

#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

/// The dialog that names a new set of a kind. Built once and prepared before each run with
/// initializeName; the rules are CreateSetPresenter's.
class CreateSetPanel final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CreateSetPanel)

public:
    explicit CreateSetPanel(QWidget* parent = nullptr);

    void initializeName(const std::string& kind);
    bool canceled() const { return mPresenter.canceled(); }
    /// The typed name; nothing when cancelled or empty.
    std::optional<std::string> setName() const { return mPresenter.setName(); }

    void OKButton();
    void CancelButton();
    /// Escape and the window's close box act as Cancel.
    void reject() override { CancelButton(); }

    // For the tests.
    QLabel* descriptionText() const { return mDescriptionText; }
    QLabel* setText() const { return mSetText; }
    QLineEdit* setNameEdit() const { return mSetNameEdit; }
    QPushButton* okButton() const { return mOkButton; }
    QPushButton* cancelButton() const { return mCancelButton; }

private:
    void perform(const SetPanelOutcome& outcome);

    CreateSetPresenter mPresenter;
    QLabel* mDescriptionText;
    QLabel* mSetText;
    QLineEdit* mSetNameEdit;
    QPushButton* mOkButton;
    QPushButton* mCancelButton;
};
