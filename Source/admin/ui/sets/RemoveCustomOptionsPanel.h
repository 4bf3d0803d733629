#pragma once

#include "admin/sets/RemoveCustomOptionsPresenter.h"

#include <QDialog>

#include <string>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

/// The dialog that removes options from custom option sets: the set from a pop-up, its
/// options in a list, Remove and Done. The rules are RemoveCustomOptionsPresenter's.
class RemoveCustomOptionsPanel final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RemoveCustomOptionsPanel)

public:
    RemoveCustomOptionsPanel(const CustomOptionsFiles& files, QWidget* parent);
    ~RemoveCustomOptionsPanel() override;

    void initialize(const std::string& lastSet, const std::string& lastOption);
    void OptionsSetMenu(int index);
    void RemoveButton();
    void DoneButton();

    QComboBox* optionsSetMenu() const { return mOptionsSetMenu; }
    QListWidget* optionsView() const { return mOptionsView; }
    QPushButton* removeOptionsButton() const { return mRemoveOptionsButton; }
    QPushButton* doneButton() const { return mDoneButton; }

private:
    void loadOptions();

    RemoveCustomOptionsPresenter mPresenter;
    QLabel* mDescriptionText;
    QComboBox* mOptionsSetMenu;
    QListWidget* mOptionsView;
    QPushButton* mRemoveOptionsButton;
    QPushButton* mDoneButton;
};
