#pragma once

#include <QDialog>

#include <memory>

class CustomOptionsFiles;
class PresetOptionsMenu;
class QComboBox;
class QListWidget;
class QPushButton;
class SelectCustomOptionsPresenter;

/// The custom option chooser: the custom option sets in a pop-up, the options of the chosen
/// set in a list (a double click means OK). OK applies the option's whole reading options.
/// The rules are SelectCustomOptionsPresenter's.
class SelectCustomOptionsPanel final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SelectCustomOptionsPanel)

public:
    /// The shared custom option sets and the logged-on user's preferences; menu applies.
    explicit SelectCustomOptionsPanel(PresetOptionsMenu& menu, QWidget* parent = nullptr);
    SelectCustomOptionsPanel(const CustomOptionsFiles& files, PresetOptionsMenu& menu, QWidget* parent = nullptr);
    ~SelectCustomOptionsPanel() override;

    /// Lists the sets afresh before each run.
    void initialize();

    QComboBox* optionsSetMenu() const { return mOptionsSetMenu; }
    QListWidget* optionsView() const { return mOptionsView; }
    QPushButton* okButton() const { return mOkButton; }
    QPushButton* cancelButton() const { return mCancelButton; }

    void OKButton();
    void CancelButton();
    void OptionsSetMenu(int index);

private:
    void showOptions();

    std::unique_ptr<SelectCustomOptionsPresenter> mPresenter;
    QComboBox* mOptionsSetMenu;
    QListWidget* mOptionsView;
    QPushButton* mCancelButton;
    QPushButton* mOkButton;
};
