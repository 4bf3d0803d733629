#pragma once

#include "admin/sets/AddOrReplaceCustomOptionsPresenter.h"

#include <QDialog>

#include <string>

class CreateSetPanel;
class QComboBox;
class QLabel;
class QPushButton;

/// The dialog that stores the user's current reading options as a named option of a custom
/// option set: the set from a pop-up, the name typed or picked from the set's options, a new
/// set from its button. The rules are AddOrReplaceCustomOptionsPresenter's.
class AddOrReplaceCustomOptionsPanel final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AddOrReplaceCustomOptionsPanel)

public:
    AddOrReplaceCustomOptionsPanel(const CustomOptionsFiles& files, QWidget* parent);
    ~AddOrReplaceCustomOptionsPanel() override;

    /// Prepares the dialog on the named set (see the presenter) and the last option used.
    void initialize(const std::string& setName, const std::string& lastOption);
    bool result() const { return mPresenter.result(); }
    /// Stores the option the dialog was left with; false when nothing was stored.
    bool storeOption() const { return mPresenter.storeOption(); }
    std::string optionsFileName() const { return mPresenter.optionsFileName(); }
    std::string optionsSetName() const { return mPresenter.optionsSetName(); }

    void OptionsSetMenu(int index);
    void OKButton();
    void CancelButton();
    void CreateOptionSetButton();

    QComboBox* optionsSetMenu() const { return mOptionsSetMenu; }
    QComboBox* optionsComboBox() const { return mOptionsComboBox; }
    QPushButton* createOptionSetButton() const { return mCreateOptionSet; }
    QPushButton* okButton() const { return mOKButton; }
    QPushButton* cancelButton() const { return mCancelButton; }
    CreateSetPanel* createSetPanel() const { return mCreateSetPanel; }

protected:
    void reject() override;

private:
    void loadOptions();

    AddOrReplaceCustomOptionsPresenter mPresenter;
    std::string mLastOption;
    QLabel* mDescriptionText;
    QComboBox* mOptionsSetMenu;
    QComboBox* mOptionsComboBox;
    QPushButton* mCreateOptionSet;
    QPushButton* mCancelButton;
    QPushButton* mOKButton;
    CreateSetPanel* mCreateSetPanel;
};
