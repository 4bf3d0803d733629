#pragma once

#include "training/pickers/SaveTextPresenter.h"

#include <QDialog>

#include <memory>
#include <optional>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

/// The dialog that names where a test or a drill text is saved: a set, or a new one, and a
/// name. Built once and prepared before each run; the rules are SaveTextPresenter's.
/// SaveCompTestPanel and SaveDrillTextPanel are its two kinds.
class SaveTextPanel : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SaveTextPanel)

public:
    void initializeSetName(const std::optional<std::string>& setName, const std::optional<std::string>& textName);
    /// Prepares the dialog so, runs it modally and orders it out; true when it was confirmed.
    bool runWithSetName(const std::optional<std::string>& setName, const std::optional<std::string>& textName);
    bool result() const { return mPresenter.result(); }

    void setMenuChosen(int index);
    void OKButton();
    void CancelButton();
    void CreateNewSetButton();
    void reject() override { CancelButton(); }

    // For the tests.
    QComboBox* setMenu() const { return mSetMenu; }
    QListWidget* itemList() const { return mItemList; }
    QLineEdit* nameEdit() const { return mNameEdit; }
    QPushButton* okButton() const { return mOKButton; }
    QPushButton* newSetButton() const { return mNewSetButton; }

protected:
    SaveTextPanel(std::unique_ptr<TextStore> store, const QString& title, const QString& description, QWidget* parent);
    const SaveTextPresenter& presenter() const { return mPresenter; }

private:
    void refresh();
    void perform(const SetPanelOutcome& outcome);

    std::unique_ptr<TextStore> mStore;
    SaveTextPresenter mPresenter;
    QLabel* mDescription;
    QComboBox* mSetMenu;
    QListWidget* mItemList;
    QLineEdit* mNameEdit;
    QPushButton* mNewSetButton;
    QPushButton* mOKButton;
    QPushButton* mCancelButton;
};
