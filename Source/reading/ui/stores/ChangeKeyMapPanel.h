/*
 * Declares a modal dialog that can be used again and again: initializeWithIndex loads a function
 * before a run, and the presenter it owns carries the state between the widget signals. The
 * accessors hand out live widgets that belong to the dialog through Qt parentage, so callers must
 * not delete them.
 */
#pragma once

#include <QDialog>

#include <memory>

class ChangeKeyMapPresenter;
class KeyMapping;

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

/// The sheet that gives one reader function another key stroke. The rules are
/// ChangeKeyMapPresenter's; OK stays disabled while no key is selected.
class ChangeKeyMapPanel final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ChangeKeyMapPanel)

public:
    ChangeKeyMapPanel(KeyMapping& map, QWidget* parent = nullptr);
    // Defined in the .cpp file, where ChangeKeyMapPresenter is complete; unique_ptr cannot delete
    // a type that is merely declared.
    ~ChangeKeyMapPanel() override;

    void initializeWithIndex(int index);
    void OKButton();
    void CancelButton();

    QLineEdit* functionName() const { return mFunctionName; }
    QCheckBox* shiftButton() const { return mShiftButton; }
    QCheckBox* controlButton() const { return mControlButton; }
    QListWidget* keysView() const { return mKeysView; }
    QLabel* errorMessage() const { return mErrorMessageTxt; }
    QPushButton* okButton() const { return mOkButton; }

private:
    // To be called after a change in the presenter, which does not update the widgets itself.
    void showState();

    std::unique_ptr<ChangeKeyMapPresenter> mPresenter;
    QLineEdit* mFunctionName;
    QCheckBox* mShiftButton;
    QCheckBox* mControlButton;
    QListWidget* mKeysView;
    QLabel* mErrorMessageTxt;
    QPushButton* mCancelButton;
    QPushButton* mOkButton;
};
