#pragma once

#include "core/sets/ImportSetPresenter.h"

#include <QDialog>

#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

/// The dialog that names an imported set of a kind, or an imported game text of a game.
/// Built once and prepared before each run with initialize; the rules are ImportSetPresenter's.
class ImportSetPanel final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ImportSetPanel)

public:
    explicit ImportSetPanel(QWidget* parent = nullptr);

    /// isSet false for a game text of the game named kind.
    void initialize(const std::string& kind, const std::string& proposedName, bool isSet);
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

    ImportSetPresenter mPresenter;
    QLabel* mDescriptionText;
    QLabel* mSetText;
    QLineEdit* mSetNameEdit;
    QPushButton* mOkButton;
    QPushButton* mCancelButton;
};
