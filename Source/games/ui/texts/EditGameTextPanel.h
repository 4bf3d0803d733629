#pragma once

#include "games/texts/EditGameTextPresenter.h"
#include "games/texts/EditGameTextView.h"

#include <QDialog>

#include <cstdint>
#include <string>

class OpenGameTextPanel;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class SaveGameTextPanel;

/// The game text editor: the texts of one game, created, opened, checked and saved. Built
/// once; the caller sets the game, initializes it and runs it modally. The rules are
/// EditGameTextPresenter's.
class EditGameTextPanel final : public QDialog, private EditGameTextView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EditGameTextPanel)

public:
    explicit EditGameTextPanel(QWidget* parent = nullptr);

    void setGameNameFromNumber(std::int32_t game, const std::string& description);
    void initialize() { mPresenter.initialize(); }
    const EditGameTextPresenter& presenter() const { return mPresenter; }

    void NewButton() { mPresenter.NewButton(); }
    void OpenButton() { mPresenter.OpenButton(); }
    void SaveButton() { mPresenter.SaveButton(); }
    void SaveAsButton() { mPresenter.SaveAsButton(); }
    void DoneButton() { mPresenter.DoneButton(); }
    /// Escape and the close box act as Done.
    void reject() override { DoneButton(); }

    // For the tests.
    QPlainTextEdit* textView() const { return mTextView; }
    QLabel* gameTypeText() const { return mGameTypeText; }
    QLabel* titleText() const { return mTitleText; }
    QLabel* gameDescriptionText() const { return mGameDescriptionText; }
    OpenGameTextPanel* openGameTextPanel() const { return mOpenGameTextPanel; }
    SaveGameTextPanel* saveGameTextPanel() const { return mSaveGameTextPanel; }
    QPushButton* button(const QString& objectName) const;

private:
    std::string text() const override;
    void showText(const std::string& utf8) override;
    void showTitle(const std::string& title) override;
    void selectCharacters(std::size_t start, std::size_t end) override;
    std::optional<std::string> runOpenDialog(std::int32_t game) override;
    std::optional<std::string> runSaveDialog(std::int32_t game, const std::optional<std::string>& name) override;
    void endEditing() override;

    QPlainTextEdit* mTextView;
    QLabel* mGameTypeText;
    QLabel* mTitleText;
    QLabel* mGameDescriptionText;
    OpenGameTextPanel* mOpenGameTextPanel;
    SaveGameTextPanel* mSaveGameTextPanel;
    EditGameTextPresenter mPresenter;
    bool mShowing = false; // text put in by the program is no edit
};
