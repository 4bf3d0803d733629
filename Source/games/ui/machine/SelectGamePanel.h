#pragma once

#include "games/machine/SelectGamePresenter.h"

#include <QDialog>

#include <cstdint>

class QPushButton;
class QTableWidget;

/// The game chooser: a list of the five games; Play (or a double click) chooses the
/// selected one, Done chooses none. The rules are SelectGamePresenter's.
class SelectGamePanel final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SelectGamePanel)

public:
    explicit SelectGamePanel(QWidget* parent = nullptr);

    /// Nothing chosen yet, row 0 selected.
    void initialize();
    /// False with code 0 when no game was chosen; else true with the chosen game's task code
    /// (0 when no row was selected).
    bool game(std::int32_t& code) const { return mPresenter.game(code); }

    void SelectGameButton();
    void DoneButton();
    void reject() override { DoneButton(); }

    // For the tests.
    QTableWidget* gameTableView() const { return mGameTableView; }
    QPushButton* selectGameButton() const { return mSelectGameButton; }
    QPushButton* doneButton() const { return mDoneButton; }

private:
    SelectGamePresenter mPresenter;
    QTableWidget* mGameTableView;
    QPushButton* mSelectGameButton;
    QPushButton* mDoneButton;
};
