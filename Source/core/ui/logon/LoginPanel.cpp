/*
 * Connects the logon widgets to a presenter that holds the state and decides what happens. Typing
 * is passed on to the presenter at once, while choosing a user, leaving the name field, Start and
 * Quit each return an outcome that perform carries out. showFields copies state the other way,
 * from presenter to widgets. Two flags keep these paths apart: mShowingFields stops the panel's
 * own writes from counting as typing, and mAlertUp stops focus lost to an alert from counting as
 * leaving the name field. Call initialize before showing the dialog.
 */
#include "core/ui/logon/LoginPanel.h"
#include "core/messages/DisplayKeys.h"

#include "core/control/LumVersion.h"
#include "core/files/HelpPageNames.h"
#include "core/files/ObjUtils.h"
#include "core/logon/GlobalLoginSiteOptions.h"
#include "core/logon/LumAdminLoginUsers.h"
#include "core/messages/LumAlert.h"
#include "core/settings/GlobalOptions.h"
#include "core/ui/files/ObjUtilsQt.h"
#include "core/users/NameCheck.h"
#include "platform/text/StringTables.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

using Kind = LoginOutcome::Kind;
using Focus = LoginOutcome::Focus;

// Row of the "Password again" field in the form.
constexpr int kConfirmationRow = 2;

// Writes only a differing text, because setText moves the caret to the end. showFields runs at
// each change of the name, so without the test a letter typed in the middle of a name would throw
// the caret to its end.
void setTextOf(QLineEdit* field, const std::string& text)
{
    const QString value = QString::fromStdString(text);
    if (field->text() != value)
        field->setText(value);
}

} // namespace

LoginPanel::LoginPanel(QWidget* parent)
    : LoginPanel(LumVersion::lumVersion(), std::make_unique<LumAdminLoginUsers>(),
        std::make_unique<GlobalLoginSiteOptions>(GlobalOptions::instance()), parent)
{
}

// The presenter gets references to the two objects first, and the ownership moves into the members
// afterwards. Moving a unique_ptr leaves the object where it is, so the references stay valid. The
// owners are declared before mPresenter and are therefore destroyed after it.
LoginPanel::LoginPanel(
    int edition, std::unique_ptr<LoginUsers> users, std::unique_ptr<LoginSiteOptions> site, QWidget* parent)
    : LoginPanel(edition, *users, *site, parent)
{
    mOwnUsers = std::move(users);
    mOwnSite = std::move(site);
}

LoginPanel::LoginPanel(int edition, LoginUsers& users, LoginSiteOptions& site, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , mPresenter(edition, users, site)
    , mUserNameText(new QLineEdit(this))
    , mPasswordText(new QLineEdit(this))
    , mPasswordAgainText(new QLabel(tr("Password again:"), this))
    , mPasswordAgainEdit(new QLineEdit(this))
    , mUserNameMenu(new QComboBox(this))
    , mLogoView(new QLabel(this))
    , mVersionText(new QLabel(this))
    , mUserMessageText(new QLabel(this))
    , mStartButton(new QPushButton(tr("Start"), this))
    , mQuitButton(new QPushButton(tr("Quit"), this))
    , mVideoButton(new QPushButton(tr("How to Log On"), this))
{
    setObjectName(QStringLiteral("LoginPanel"));
    setModal(true);
    setWindowTitle(QString::fromStdString(LumVersion::lumVersionString(edition)));
    buildLayout();

    // The activated signal comes from a choice by the user, not from setCurrentIndex, so
    // showFields can set the index without starting UserNameMenu.
    connect(mUserNameMenu, &QComboBox::activated, this, &LoginPanel::UserNameMenu);
    connect(mUserNameText, &QLineEdit::editingFinished, this, &LoginPanel::UserNameEdit);
    connect(mUserNameText, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (mShowingFields)
            return;
        mPresenter.typeName(text.toStdString());
        showFields(); // a changed name empties the password fields
    });
    // Unlike a changed name, a typed password needs no showFields.
    connect(mPasswordText, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!mShowingFields)
            mPresenter.typePassword(text.toStdString());
    });
    connect(mPasswordAgainEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!mShowingFields)
            mPresenter.typePasswordAgain(text.toStdString());
    });
    connect(mStartButton, &QPushButton::clicked, this, &LoginPanel::StartButton);
    connect(mQuitButton, &QPushButton::clicked, this, &LoginPanel::QuitButton);
    connect(mVideoButton, &QPushButton::clicked, this, &LoginPanel::videoButton);
}

// Defined here because the header only forward-declares LoginUsers and LoginSiteOptions, and
// unique_ptr needs the complete types to delete them.
LoginPanel::~LoginPanel() = default;

void LoginPanel::buildLayout()
{
    mUserNameText->setObjectName(QStringLiteral("mUserNameText"));
    mUserNameMenu->setObjectName(QStringLiteral("mUserNameMenu"));
    mPasswordText->setObjectName(QStringLiteral("mPasswordText"));
    mPasswordAgainEdit->setObjectName(QStringLiteral("mPasswordAgainEdit"));
    mPasswordText->setEchoMode(QLineEdit::Password);
    mPasswordAgainEdit->setEchoMode(QLineEdit::Password);
    mUserNameText->setMaxLength(static_cast<int>(kMaxUserNameBytes));
    mUserNameMenu->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    mUserNameMenu->setMinimumContentsLength(16);
    mUserMessageText->setWordWrap(true);
    mUserMessageText->setMinimumWidth(360);
    mLogoView->setAlignment(Qt::AlignCenter);
    mVersionText->setAlignment(Qt::AlignCenter);

    QPixmap logo(QString::fromStdString(ObjUtils::internalPath() + LumVersion::logo()));
    mLogoView->setPixmap(logo);

    auto* layout = new QVBoxLayout(this);
    // The dialog takes the size its rows need, growing when the "Password again" row
    // appears and shrinking when it goes.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->addWidget(mLogoView);
    layout->addWidget(mVersionText);
    layout->addSpacing(6);
    // The order of the rows matters: name is 0, password 1 and the confirmation 2, which is the
    // number kConfirmationRow holds. A row added above the confirmation must change that constant.
    // The name field and the user list share row 0, and showFields makes one of them visible.
    mForm = new QFormLayout;
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(mUserNameText, 1);
    nameRow->addWidget(mUserNameMenu, 1);
    mForm->addRow(tr("User name:"), nameRow);
    mForm->addRow(tr("Password:"), mPasswordText);
    mForm->addRow(mPasswordAgainText, mPasswordAgainEdit);
    layout->addLayout(mForm);
    layout->addSpacing(4);
    layout->addWidget(mUserMessageText);
    layout->addSpacing(8);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(mVideoButton);
    buttons->addStretch(1);
    buttons->addWidget(mQuitButton);
    buttons->addWidget(mStartButton);
    layout->addLayout(buttons);
    mStartButton->setDefault(true);
    mStartButton->setAutoDefault(true);
    // Push buttons in a dialog are auto-default, so a focused one would take over Return.
    // Switching this off here and for the help button leaves Return to Start.
    mQuitButton->setAutoDefault(false);
    mVideoButton->setAutoDefault(false);
}

// The fields are shown before the focus moves, since a hidden widget cannot take the focus and
// showFields decides whether the name field or the list is visible.
void LoginPanel::initialize()
{
    const LoginOutcome outcome = mPresenter.initialize();
    showFields();
    moveFocus(outcome.focus);
}

// Safe to repeat after any presenter call, as it copies the whole state and reports nothing back.
// There must be no early return between raising and clearing mShowingFields, or later typing would
// be ignored.
void LoginPanel::showFields()
{
    const LoginFields& fields = mPresenter.fields();
    mShowingFields = true;
    mUserNameText->setVisible(fields.nameTyped);
    mUserNameMenu->setVisible(!fields.nameTyped);
    // A fixed name is shown greyed, so that it plainly cannot be changed.
    mUserNameText->setReadOnly(!fields.nameEditable);
    mUserNameText->setEnabled(fields.nameEditable);
    setTextOf(mUserNameText, fields.typedName);

    QStringList users;
    for (const auto& user : fields.users)
        users.push_back(QString::fromStdString(user));
    // The list is rebuilt only when the names differ from those on show, which spares the open
    // widget a needless clear and refill at each keystroke.
    QStringList shown;
    for (int i = 0; i < mUserNameMenu->count(); ++i)
        shown.push_back(mUserNameMenu->itemText(i));
    if (shown != users) {
        mUserNameMenu->clear();
        mUserNameMenu->addItems(users);
    }
    // Set even when the list was kept, since the choice can change without the names; an index of
    // -1 shows no choice.
    mUserNameMenu->setCurrentIndex(fields.chosenUser);

    setTextOf(mPasswordText, fields.password);
    setTextOf(mPasswordAgainEdit, fields.passwordAgain);
    mForm->setRowVisible(kConfirmationRow, fields.confirmationShown);
    mUserMessageText->setText(
        QString::fromStdString(platform::StringTables::instance().text(DisplayKeys::kTable, fields.messageKey)));
    mVersionText->setText(QString::fromStdString(fields.versionLine));
    mShowingFields = false;
}

// Loops because the answer to a question is itself an outcome: a Question answered with 1 may give
// LoggedOn, which the next turn turns into accept(). The fields are refreshed at the start of each
// turn, so they are current behind an alert.
void LoginPanel::perform(LoginOutcome outcome)
{
    for (;;) {
        showFields();
        switch (outcome.kind) {
        case Kind::Stay:
            moveFocus(outcome.focus);
            return;
        case Kind::Message: {
            // The alert takes the focus from the name field, which ends its editing and calls
            // UserNameEdit; the flag makes that call return at once.
            mAlertUp = true;
            LumAlert::errorMessage(outcome.key, 0, outcome.severity, outcome.values);
            mAlertUp = false;
            moveFocus(outcome.focus);
            return;
        }
        case Kind::Question:
            outcome = mPresenter.answer(askQuestion(outcome) == 1);
            continue;
        case Kind::LoggedOn:
            accept();
            return;
        case Kind::Quit:
            // done is called directly because reject is overridden here to do nothing.
            done(QDialog::Rejected);
            return;
        }
    }
}

// An outcome carries either a key to look up or, with an empty key, its finished text. An answer
// of 1 is what perform passes on as agreement.
int LoginPanel::askQuestion(const LoginOutcome& outcome)
{
    const std::string text = outcome.key.empty() ? outcome.text : LumAlert::errorText(outcome.key);
    mAlertUp = true;
    const int answer = LumAlert::question(text, 1, outcome.defaultAnswer);
    mAlertUp = false;
    return answer;
}

void LoginPanel::moveFocus(LoginOutcome::Focus focus)
{
    switch (focus) {
    case Focus::Unchanged:
        break;
    case Focus::Name:
        mUserNameText->setFocus();
        // With the whole name selected, the next typing replaces it.
        mUserNameText->selectAll();
        break;
    case Focus::UserList:
        mUserNameMenu->setFocus();
        break;
    case Focus::Password:
        mPasswordText->setFocus();
        break;
    }
}

QString LoginPanel::userMessage() const
{
    return mUserMessageText->text();
}

QString LoginPanel::versionLine() const
{
    return mVersionText->text();
}

// Asks the presenter, not the widget, so the answer does not depend on whether the dialog is on
// screen.
bool LoginPanel::confirmationShown() const
{
    return mPresenter.fields().confirmationShown;
}

void LoginPanel::UserNameMenu(int index)
{
    perform(mPresenter.userNameMenu(index));
}

void LoginPanel::UserNameEdit()
{
    // The field also ends its editing when an alert takes the focus or the dialog closes;
    // neither is the user leaving the field.
    if (mAlertUp || !isVisible())
        return;
    const LoginOutcome outcome = mPresenter.userNameEdit();
    // Only a refused name needs endGesture afterwards. The timer has this dialog as its context,
    // so the call is dropped if the dialog is destroyed first.
    const bool refused = outcome.kind == Kind::Message;
    perform(outcome);
    // A Start in the same gesture (Return, or the click that ended the editing) is handled
    // before this runs; it does not report the name again, a later one does.
    if (refused)
        QTimer::singleShot(0, this, [this] { mPresenter.endGesture(); });
}

void LoginPanel::StartButton()
{
    // Ignored during an alert, so that a second outcome is not carried out on top of the first.
    if (mAlertUp)
        return;
    perform(mPresenter.startButton());
}

void LoginPanel::QuitButton()
{
    perform(mPresenter.quitButton());
}

void LoginPanel::videoButton()
{
    // The result can be ignored: openHelpPage reports a failure itself, and the logon state is not
    // touched.
    ObjUtilsQt::openHelpPage(HelpPageNames::kLogonTutorial);
}

void LoginPanel::reject()
{
    // Escape and the window's close box do nothing: the dialog ends with Start or Quit.
}
