#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

/// The logon dialog of the multi-user editions: choose or type a name, type the password
/// (twice for a new password) and press Start; or Quit. On the very first start it creates
/// the administrator "Admin".
class LoginPanel final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LoginPanel)

public:
    explicit LoginPanel(QWidget* parent = nullptr);

    /// Prepares the dialog before each run.
    void initialize();
    /// True when the dialog ended with Quit.
    bool quit() const { return m_bQuit; }

    // For the tests and the controller.
    QLineEdit* userNameText() const { return mUserNameText; }
    QComboBox* userNameMenu() const { return mUserNameMenu; }
    QLineEdit* passwordText() const { return mPasswordText; }
    QLineEdit* passwordAgainEdit() const { return mPasswordAgainEdit; }
    QPushButton* startButton() const { return mStartButton; }
    QPushButton* quitButton() const { return mQuitButton; }
    QString userMessage() const;
    QString versionLine() const;
    bool confirmationShown() const;

    void UserNameMenu();
    void UserNameEdit();
    void PasswordEdit() { m_bPasswordEditEntered = true; }
    void StartButton();
    void QuitButton();
    void videoButton();

protected:
    void reject() override;

private:
    void showConfirmation(bool shown);
    /// The name Start works with: the pop-up's choice when it is shown, else the typed name.
    QString chosenName() const;
    bool logOn(const std::string& name);

    QLineEdit* mUserNameText;
    QLineEdit* mPasswordText;
    QLabel* mPasswordAgainText;
    QLineEdit* mPasswordAgainEdit;
    QComboBox* mUserNameMenu;
    QLabel* mLogoView;
    QLabel* mVersionText;
    QLabel* mUserMessageText;
    QPushButton* mStartButton;
    QPushButton* mQuitButton;
    QPushButton* mVideoButton;
    bool m_bQuit = false;
    bool m_bPasswordEditEntered = false;
    bool m_bDisplayedBlank = false;
};
