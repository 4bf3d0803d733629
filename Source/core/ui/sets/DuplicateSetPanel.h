#pragma once

#include "core/sets/DuplicateSetPresenter.h"

#include <QDialog>

#include <optional>
#include <string>

class LumCat;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

/// The dialog that chooses a set of a kind and names its copy. Built once and prepared before
/// each run with initializeList; the rules are DuplicateSetPresenter's.
class DuplicateSetPanel final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DuplicateSetPanel)

public:
    explicit DuplicateSetPanel(QWidget* parent = nullptr);

    /// Offers the list's sets (read now; the list stays the caller's).
    void initializeList(const LumCat& list, const std::string& kind);
    bool canceled() const { return mPresenter.canceled(); }
    std::string fromSetName() const { return mPresenter.fromSetName(); }
    /// The new name; nothing when cancelled.
    std::optional<std::string> toSetName() const { return mPresenter.toSetName(); }

    void OKButton();
    void CancelButton();
    /// Escape and the window's close box act as Cancel.
    void reject() override { CancelButton(); }

    // For the tests.
    QLabel* descriptionText() const { return mDescriptionText; }
    QLabel* setText() const { return mSetText; }
    QLabel* newSetText() const { return mNewSetText; }
    QComboBox* setNameMenu() const { return mSetNameMenu; }
    QLineEdit* newSetNameEdit() const { return mNewSetNameEdit; }
    QPushButton* okButton() const { return mOkButton; }
    QPushButton* cancelButton() const { return mCancelButton; }

private:
    void perform(const SetPanelOutcome& outcome);

    DuplicateSetPresenter mPresenter;
    QLabel* mDescriptionText;
    QLabel* mSetText;
    QLabel* mNewSetText;
    QComboBox* mSetNameMenu;
    QLineEdit* mNewSetNameEdit;
    QPushButton* mOkButton;
    QPushButton* mCancelButton;
};
