#pragma once

#include "core/logon/LoginPresenter.h"

#include <QDialog>

#include <memory>

class LoginSiteOptions;
class LoginUsers;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;

/// The logon dialog of the multi-user editions: choose or type a name, type the password
/// (twice for a new password) and press Start; or Quit. The rules are LoginPresenter's; the
/// dialog shows its fields and carries out its outcomes.
class LoginPanel final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LoginPanel)

public:
    /// The build's edition, the users of the data folder and the site's stored options.
    explicit LoginPanel(QWidget* parent = nullptr);
    /// Another edition, users model or site options (the presenter keeps the references).
    LoginPanel(int edition, LoginUsers& users, LoginSiteOptions& site, QWidget* parent = nullptr);
    ~LoginPanel() override;

    /// Prepares the dialog before each run.
    void initialize();
    /// True when the dialog ended with Quit.
    bool quit() const { return mPresenter.quit(); }

    // For the tests and the controller.
    QLineEdit* userNameText() const { return mUserNameText; }
    QComboBox* userNameMenu() const { return mUserNameMenu; }
    QLineEdit* passwordText() const { return mPasswordText; }
    QLineEdit* passwordAgainEdit() const { return mPasswordAgainEdit; }
    QPushButton* startButton() const { return mStartButton; }
    QPushButton* quitButton() const { return mQuitButton; }
    QLabel* logoView() const { return mLogoView; }
    QString userMessage() const;
    QString versionLine() const;
    bool confirmationShown() const;

    void UserNameMenu(int index);
    void UserNameEdit();
    void StartButton();
    void QuitButton();
    void videoButton();

protected:
    void reject() override;

private:
    LoginPanel(int edition, std::unique_ptr<LoginUsers> users, std::unique_ptr<LoginSiteOptions> site, QWidget* parent);
    void buildLayout();
    /// Copies the presenter's fields to the widgets.
    void showFields();
    /// Shows the outcome's message or asks its question (handing the answer back to the
    /// presenter), moves the focus, and ends the dialog when the outcome says so.
    void perform(LoginOutcome outcome);
    void moveFocus(LoginOutcome::Focus focus);
    int askQuestion(const LoginOutcome& outcome);

    // Set up when the dialog works on the program's own users and options.
    std::unique_ptr<LoginUsers> mOwnUsers;
    std::unique_ptr<LoginSiteOptions> mOwnSite;
    LoginPresenter mPresenter;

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
    QFormLayout* mForm = nullptr;
    /// True while the widgets are being filled from the presenter, so that their change
    /// signals are not reported back as typing.
    bool mShowingFields = false;
    /// True while an alert is up: the fields losing the focus to it is no action of the user.
    bool mAlertUp = false;
};
