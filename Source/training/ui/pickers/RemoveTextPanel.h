#pragma once

#include "training/pickers/RemoveTextPresenter.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

/// The administrator's dialog that removes tests or drill texts one at a time. Built once and
/// prepared before each run; the rules are RemoveTextPresenter's. RemoveCompTestPanel and
/// RemoveDrillTextPanel are its two kinds.
class RemoveTextPanel : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RemoveTextPanel)

public:
    void initialize();

    void setMenuChosen(int index);
    void RemoveButton();
    void DoneButton();
    void reject() override { DoneButton(); }

    // For the tests.
    QComboBox* setMenu() const { return mSetMenu; }
    QListWidget* itemList() const { return mItemList; }
    QPushButton* removeButton() const { return mRemoveButton; }

protected:
    RemoveTextPanel(
        std::unique_ptr<TextStore> store, const QString& title, const QString& description, QWidget* parent);

private:
    void refresh();
    void perform(const SetPanelOutcome& outcome);

    std::unique_ptr<TextStore> mStore;
    RemoveTextPresenter mPresenter;
    QLabel* mDescription;
    QComboBox* mSetMenu;
    QListWidget* mItemList;
    QPushButton* mRemoveButton;
    QPushButton* mDoneButton;
};
