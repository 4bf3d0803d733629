#pragma once

#include "training/pickers/TextPickerPresenter.h"

#include <QDialog>

#include <memory>
#include <string>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

/// The dialog that chooses a set and then a test or a drill text of it. Built once and
/// prepared before each run; the rules are TextPickerPresenter's. LoadCompTestStory and
/// LoadDrillTextPanel are its two kinds.
class TextPickerPanel : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TextPickerPanel)

public:
    /// Prepares the dialog on the set and item the two preference keys remember.
    void initializeWithSetPref(const std::string& setKey, const std::string& textKey);
    /// Prepares the dialog so, runs it modally and orders it out; true when it was confirmed.
    bool runWithSetPref(const std::string& setKey, const std::string& textKey);
    bool result() const { return mPresenter.result(); }

    void setMenuChosen(int index);
    void OKButton();
    void CancelButton();
    void reject() override { CancelButton(); }

    // For the tests.
    QComboBox* setMenu() const { return mSetMenu; }
    QListWidget* itemList() const { return mItemList; }
    QPushButton* okButton() const { return mOKButton; }
    QPushButton* cancelButton() const { return mCancelButton; }

protected:
    TextPickerPanel(std::unique_ptr<TextStore> store, PrefStrings prefs, const QString& title,
        const QString& description, QWidget* parent);
    const TextPickerPresenter& presenter() const { return mPresenter; }

private:
    void refresh();

    std::unique_ptr<TextStore> mStore;
    TextPickerPresenter mPresenter;
    QLabel* mDescription;
    QComboBox* mSetMenu;
    QListWidget* mItemList;
    QPushButton* mOKButton;
    QPushButton* mCancelButton;
};
