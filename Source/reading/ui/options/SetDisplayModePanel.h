#pragma once

#include <QDialog>

#include <cstdint>
#include <memory>

class IntegerField;
class OptionsStore;
class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class SetDisplayModePresenter;
class Stepper;

/// The display-mode dialog: the five display modes, the options of the chosen one, the
/// option's count with its stepper, and the remainder switch. The rules are
/// SetDisplayModePresenter's; the dialog posts nothing (its caller does).
class SetDisplayModePanel final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SetDisplayModePanel)

public:
    /// The logged-on user's options.
    explicit SetDisplayModePanel(QWidget* parent = nullptr);
    explicit SetDisplayModePanel(OptionsStore& options, QWidget* parent = nullptr);
    ~SetDisplayModePanel() override;

    /// Prepares the dialog before each run.
    void initialize();
    bool canceled() const;

    QListWidget* displayModeTableView() const { return mDisplayModeTableView; }
    QListWidget* displayModeOptionsTableView() const { return mDisplayModeOptionsTableView; }
    QLabel* displayModeText() const { return mDisplayModeText; }
    IntegerField* countEdit() const { return mDisplayModeOptionsCountEdit; }
    Stepper* countStepper() const { return mDisplayModeOptionsCountStepper; }
    QLabel* countText() const { return mDisplayModeOptionsCountText; }
    QCheckBox* residualCheck() const { return mDisplayModeOptionsResidualCheck; }
    QPushButton* okButton() const { return mOkButton; }
    QPushButton* cancelButton() const { return mCancelButton; }

    void OKButton();
    void CancelButton();

public slots:
    void reject() override;

private:
    void modeSelectionChanged();
    void optionSelectionChanged();
    /// Shows everything the presenter says, the two lists' rows and selections included.
    void showState();
    /// Shows the count (in its field unless writeField is false), its label and stepper, the
    /// remainder switch and OK.
    void showCount(bool writeField = true);

    std::unique_ptr<SetDisplayModePresenter> mPresenter;
    QListWidget* mDisplayModeTableView;
    QListWidget* mDisplayModeOptionsTableView;
    QLabel* mDisplayModeText;
    IntegerField* mDisplayModeOptionsCountEdit;
    Stepper* mDisplayModeOptionsCountStepper;
    QLabel* mDisplayModeOptionsCountText;
    QCheckBox* mDisplayModeOptionsResidualCheck;
    QPushButton* mCancelButton;
    QPushButton* mOkButton;
};
