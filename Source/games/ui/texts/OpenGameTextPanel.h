#pragma once

#include <QDialog>

#include <cstdint>
#include <memory>
#include <string>

class GameTextFileList;
class QListWidget;
class QPushButton;

/// The dialog that picks one of a game's texts to open; a double click acts as OK.
class OpenGameTextPanel final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OpenGameTextPanel)

public:
    explicit OpenGameTextPanel(QWidget* parent = nullptr);
    ~OpenGameTextPanel() override;

    /// Lists the game's texts afresh, the first chosen.
    void initializeWithGameNumber(std::int32_t game);
    void OKButton();
    void CancelButton();
    void reject() override { CancelButton(); }
    bool result() const { return m_bResult; }
    /// The chosen text's name; empty when none is chosen.
    std::string gameTextFileName() const;

    // For the tests.
    QListWidget* gameTextList() const { return mGameTextList; }
    QPushButton* okButton() const { return mOkButton; }
    QPushButton* cancelButton() const { return mCancelButton; }

private:
    QListWidget* mGameTextList;
    QPushButton* mOkButton;
    QPushButton* mCancelButton;
    std::unique_ptr<GameTextFileList> m_pGameFileList;
    bool m_bResult = false;
};
