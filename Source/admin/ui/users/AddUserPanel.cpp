/*
 * Adds users one at a time and opens the import dialog for whole lists. Typed text flows from the
 * fields into the presenter, and showFields() carries the presenter's state back; mShowingFields
 * keeps the second direction from setting off the first. Button methods call the presenter, then
 * showFields(), and move the focus last. The dialog stays open after each added user, until Done,
 * Escape or the close box ends it.
 */
#include "admin/ui/users/AddUserPanel.h"

#include "admin/ui/users/AdminPanelSupport.h"
#include "admin/ui/users/ImportUserListPanel.h"
#include "core/control/LumVersion.h"
#include "core/users/LumEncryption.h"
#include "core/users/NameCheck.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Leaves a field alone when its text already matches, because setText() moves the cursor to the
// end and drops the selection even if the text is the same.
void setTextOf(QLineEdit* field, const std::string& text)
{
    const QString value = QString::fromStdString(text);
    if (field->text() != value)
        field->setText(value);
}

} // namespace

// Takes the edition from the running program; the other constructor lets the caller name it.
AddUserPanel::AddUserPanel(QWidget* parent)
    : AddUserPanel(LumVersion::lumVersion(), parent)
{
}

// The edition goes to both the presenter and the import dialog, so the two work under the same
// one.
AddUserPanel::AddUserPanel(int edition, QWidget* parent)
    : QDialog(parent)
    , mPresenter(edition)
    , mUserListTableView(AdminPanelSupport::makeList("mUserListTableView", this))
    , mUserName(new QLineEdit(this))
    , mPassword1(new QLineEdit(this))
    , mPassword2(new QLineEdit(this))
    , mAdminCreatePassword(new QRadioButton(tr("Set the password now:"), this))
    , mUserCreatePassword(new QRadioButton(tr("No password now: the user chooses one at the first logon"), this))
    , mImportButton(new QPushButton(tr("Import User List..."), this))
    , mDoneButton(new QPushButton(tr("Done"), this))
    , mAddButton(new QPushButton(tr("Add User"), this))
    , mImportUserListPanel(new ImportUserListPanel(edition, this))
{
    setObjectName(QStringLiteral("AddUserPanel"));
    setModal(true);
    setWindowTitle(tr("Add Users"));
    mUserName->setObjectName(QStringLiteral("mUserName"));
    mPassword1->setObjectName(QStringLiteral("mPassword1"));
    mPassword2->setObjectName(QStringLiteral("mPassword2"));
    mUserName->setMaxLength(static_cast<int>(kMaxUserNameBytes));
    for (QLineEdit* field : {mPassword1, mPassword2}) {
        field->setEchoMode(QLineEdit::Password);
        field->setMaxLength(static_cast<int>(kMaxStoredPasswordBytes));
    }
    mUserName->setMinimumWidth(240);

    auto* layout = AdminPanelSupport::makeDialogLayout(this);
    auto* columns = new QHBoxLayout;
    columns->setSpacing(20);
    // Each column spaces its own rows; they would take the columns' wide spacing.
    auto* left = new QVBoxLayout;
    left->setSpacing(6);
    left->addWidget(AdminPanelSupport::makeHeading(tr("Users"), this));
    left->addWidget(mUserListTableView, 1);
    columns->addLayout(left);

    auto* right = new QVBoxLayout;
    right->setSpacing(6);
    right->addWidget(AdminPanelSupport::makeHeading(tr("New user"), this));
    auto* nameForm = new QFormLayout;
    nameForm->setSpacing(8);
    nameForm->addRow(tr("User name:"), mUserName);
    right->addLayout(nameForm);
    right->addSpacing(6);
    // The group makes the two choices exclusive, so showFields() needs to check only one button
    // and the other clears itself.
    auto* choice = new QButtonGroup(this);
    choice->addButton(mUserCreatePassword);
    choice->addButton(mAdminCreatePassword);
    right->addWidget(mUserCreatePassword);
    right->addWidget(mAdminCreatePassword);
    auto* passwordForm = new QFormLayout;
    passwordForm->setSpacing(8);
    // The left margin of 24 sets the password fields in beneath the choice they belong to.
    passwordForm->setContentsMargins(24, 0, 0, 0);
    passwordForm->addRow(tr("Password:"), mPassword1);
    passwordForm->addRow(tr("Password again:"), mPassword2);
    right->addLayout(passwordForm);
    right->addSpacing(10);
    auto* addRow = new QHBoxLayout;
    addRow->addStretch(1);
    addRow->addWidget(mAddButton);
    right->addLayout(addRow);
    right->addStretch(1);
    right->addWidget(AdminPanelSupport::makeDescription(
        tr("To add many users at once, import a text file that lists them with their passwords and classes."), this));
    auto* importRow = new QHBoxLayout;
    importRow->addWidget(mImportButton);
    importRow->addStretch(1);
    right->addLayout(importRow);
    columns->addLayout(right, 1);
    layout->addLayout(columns, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(mDoneButton);
    layout->addLayout(bottom);
    // Return adds the user typed; Done is pressed on purpose.
    mAddButton->setDefault(true);
    mAddButton->setAutoDefault(true);
    mDoneButton->setAutoDefault(false);
    mImportButton->setAutoDefault(false);
    // Each call places its second widget right after its first, so the chain has to be built from
    // front to back. The order follows the form from the name down to Add User.
    setTabOrder(mUserName, mUserCreatePassword);
    setTabOrder(mUserCreatePassword, mAdminCreatePassword);
    setTabOrder(mAdminCreatePassword, mPassword1);
    setTabOrder(mPassword1, mPassword2);
    setTabOrder(mPassword2, mAddButton);

    // textChanged is also emitted when the program sets the text, hence the test of
    // mShowingFields; without it a refresh would be reported to the presenter as typing.
    connect(mUserName, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!mShowingFields)
            mPresenter.typeUserName(text.toStdString());
    });
    connect(mPassword1, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!mShowingFields)
            mPresenter.typePassword1(text.toStdString());
    });
    connect(mPassword2, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!mShowingFields)
            mPresenter.typePassword2(text.toStdString());
    });
    // The clicked signal comes from the user alone, not from setChecked(), so the refresh in
    // showFields() cannot start these two methods.
    connect(mAdminCreatePassword, &QRadioButton::clicked, this, &AddUserPanel::AdminCreateButton);
    connect(mUserCreatePassword, &QRadioButton::clicked, this, &AddUserPanel::UserCreateButton);
    connect(mAddButton, &QPushButton::clicked, this, &AddUserPanel::AddUserButton);
    connect(mImportButton, &QPushButton::clicked, this, &AddUserPanel::ImportButton);
    connect(mDoneButton, &QPushButton::clicked, this, &AddUserPanel::DoneButton);
}

AddUserPanel::~AddUserPanel() = default;

void AddUserPanel::initialize()
{
    const auto focus = mPresenter.initialize();
    showFields();
    moveFocus(focus);
}

// Fetches the list again without moving the focus, unlike initialize().
void AddUserPanel::updateUserList()
{
    mPresenter.updateUserList();
    showFields();
}

void AddUserPanel::showFields()
{
    // Stays set while the three texts are written one after another. Otherwise the change of the
    // name would call the presenter while the password fields still show old text.
    mShowingFields = true;
    // The -1 stands for no selected row; the list is for reading, and no signal of it is connected
    // here.
    AdminPanelSupport::fillList(mUserListTableView, mPresenter.userList(), -1);
    setTextOf(mUserName, mPresenter.userName());
    setTextOf(mPassword1, mPresenter.password1());
    setTextOf(mPassword2, mPresenter.password2());
    (mPresenter.adminCreatePassword() ? mAdminCreatePassword : mUserCreatePassword)->setChecked(true);
    mPassword1->setEnabled(mPresenter.passwordFieldsEnabled());
    mPassword2->setEnabled(mPresenter.passwordFieldsEnabled());
    mShowingFields = false;
}

// Runs after showFields(), since selectAll() has to select the text that is finally shown. With
// the name selected, the next key typed replaces it. Any other focus value leaves the focus where
// it is.
void AddUserPanel::moveFocus(AddUserPresenter::Focus focus)
{
    if (focus == AddUserPresenter::Focus::Name) {
        mUserName->setFocus();
        mUserName->selectAll();
    }
}

void AddUserPanel::AddUserButton()
{
    const auto focus = mPresenter.AddUserButton();
    showFields();
    moveFocus(focus);
}

void AddUserPanel::ImportButton()
{
    // The presenter can refuse, and then the import dialog is not opened.
    if (!mPresenter.ImportButton())
        return;
    mImportUserListPanel->initialize();
    mImportUserListPanel->exec();
    mImportUserListPanel->hide();
    // Done however the import dialog was closed, as its result is not examined.
    updateUserList();
}

void AddUserPanel::DoneButton()
{
    mPresenter.DoneButton();
    // Brings the fields in line with the presenter before closing, because the same dialog may be
    // shown again.
    showFields();
    accept();
}

void AddUserPanel::reject()
{
    // Escape and the window's close box are Done.
    mPresenter.DoneButton();
    showFields();
    // Repeats the steps of DoneButton() instead of calling it, so that exec() returns Rejected
    // here and Accepted there.
    QDialog::reject();
}

void AddUserPanel::AdminCreateButton()
{
    mPresenter.AdminCreateButton();
    showFields();
    // The focus comes after showFields(), which updates whether the password fields are enabled;
    // Qt gives no focus to a disabled field.
    mPassword1->setFocus();
}

// Leaves the focus on the choice just clicked, as no password has to be typed.
void AddUserPanel::UserCreateButton()
{
    mPresenter.UserCreateButton();
    showFields();
}
