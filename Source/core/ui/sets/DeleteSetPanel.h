#pragma once

#include "core/sets/DeleteSetPresenter.h"

#include <QDialog>

#include <optional>
#include <string>

class LumCat;
class QComboBox;
class QLabel;
class QPushButton;

/// The dialog that chooses a set of a kind, or a game text of a game, to remove. Built once
/// and prepared before each run with initializeList; the rules are DeleteSetPresenter's.
class DeleteSetPanel final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DeleteSetPanel)

public:
    explicit DeleteSetPanel(QWidget* parent = nullptr);

    /// Offers the list's names (read now); isSet false for the game texts of the game kind.
    void initializeList(const LumCat& list, const std::string& kind, bool isSet);
    bool canceled() const { return mPresenter.canceled(); }
    /// The chosen name; nothing when cancelled.
    std::optional<std::string> setName() const { return mPresenter.setName(); }

    void OKButton();
    void CancelButton();
    /// Escape and the window's close box act as Cancel.
    void reject() override { CancelButton(); }

    // For the tests.
    QLabel* descriptionText() const { return mDescriptionText; }
    QLabel* setText() const { return mSetText; }
    QComboBox* setNameMenu() const { return mSetNameMenu; }
    QPushButton* okButton() const { return mOkButton; }
    QPushButton* cancelButton() const { return mCancelButton; }

private:
    void perform(SetPanelOutcome outcome);

    DeleteSetPresenter mPresenter;
    QLabel* mDescriptionText;
    QLabel* mSetText;
    QComboBox* mSetNameMenu;
    QPushButton* mOkButton;
    QPushButton* mCancelButton;
};
