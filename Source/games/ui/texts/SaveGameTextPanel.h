#pragma once

#include "games/texts/SaveGameTextPresenter.h"

#include <QDialog>

#include <cstdint>
#include <optional>
#include <string>

class QLineEdit;
class QListWidget;
class QPushButton;

/// The dialog that names the game text to save: the game's texts above, the name below.
/// Built once and prepared before each run; the rules are SaveGameTextPresenter's.
class SaveGameTextPanel final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SaveGameTextPanel)

public:
    explicit SaveGameTextPanel(QWidget* parent = nullptr);

    void initializeWithGameNumber(std::int32_t game, const std::optional<std::string>& name);
    void OKButton();
    void CancelButton();
    void reject() override { CancelButton(); }
    bool result() const { return mPresenter.result(); }
    std::string gameTextFileName() const { return mPresenter.gameTextFileName(); }

    // For the tests.
    QListWidget* gameTextList() const { return mGameTextList; }
    QLineEdit* gameTextEdit() const { return mGameTextEdit; }
    QPushButton* okButton() const { return mOkButton; }
    QPushButton* cancelButton() const { return mCancelButton; }

private:
    void perform(const SetPanelOutcome& outcome);

    SaveGameTextPresenter mPresenter;
    QListWidget* mGameTextList;
    QLineEdit* mGameTextEdit;
    QPushButton* mOkButton;
    QPushButton* mCancelButton;
    bool mFilling = false;
};
