/*
 * Shows a list of users with one action button and Done, and passes each choice on to the
 * presenter. The list widget reports row changes to the presenter, the button or a double click
 * runs its action, and refresh copies the presenter's list and selection back. initialize must run
 * before the dialog is shown, since the constructor leaves the list empty.
 */
#include "admin/ui/users/UserListActionPanel.h"

#include "admin/ui/users/AdminPanelSupport.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

UserListActionPanel::UserListActionPanel(UserListActionPresenter::Purpose purpose, const QString& title,
    const QString& description, const QString& actionTitle, QWidget* parent)
    : QDialog(parent)
    , mPresenter(purpose)
    , mUserListTableView(AdminPanelSupport::makeList("mUserListTableView", this))
    , mActionButton(new QPushButton(actionTitle, this))
    , mDoneButton(new QPushButton(tr("Done"), this))
{
    setModal(true);
    setWindowTitle(title);
    auto* layout = AdminPanelSupport::makeDialogLayout(this);
    QLabel* text = AdminPanelSupport::makeDescription(description, this);
    text->setMinimumWidth(340);
    layout->addWidget(text);
    layout->addWidget(mUserListTableView, 1);
    AdminPanelSupport::addButtonRow(layout, {mDoneButton, mActionButton});

    // Reports keyboard moves as well as clicks, and passes -1 when the list has no current row, so
    // the presenter's selection follows the table.
    connect(mUserListTableView, &QListWidget::currentRowChanged, this, [this](int row) { mPresenter.selectUser(row); });
    // A double click acts on the user clicked.
    connect(mUserListTableView, &QListWidget::itemDoubleClicked, this, [this] { actionButtonPressed(); });
    connect(mActionButton, &QPushButton::clicked, this, &UserListActionPanel::actionButtonPressed);
    connect(mDoneButton, &QPushButton::clicked, this, &UserListActionPanel::DoneButton);
}

UserListActionPanel::~UserListActionPanel() = default;

void UserListActionPanel::initialize()
{
    mPresenter.initialize();
    refresh();
    mUserListTableView->setFocus();
}

void UserListActionPanel::refresh()
{
    AdminPanelSupport::fillList(mUserListTableView, mPresenter.userList(), mPresenter.selectedUser());
}

// The list is refilled only when the presenter reports true; otherwise the rows and the selection
// stay as they are.
void UserListActionPanel::actionButtonPressed()
{
    if (mPresenter.ActionButton())
        refresh();
}

void UserListActionPanel::DoneButton()
{
    accept();
}
