/*
 * Lets the administrator sort users into classes through three lists that mirror a presenter. A
 * click on a row or button goes to the presenter first, and refresh() then draws lists, selections
 * and button states from it, so the widgets hold no state of their own that counts. Edits stay
 * with the presenter until OKButton() succeeds. A new class name comes from a nested dialog, which
 * asks this presenter whether the name is taken.
 */
#include "admin/ui/users/AddToClassesPanel.h"

#include "admin/ui/users/AdminPanelSupport.h"
#include "admin/ui/users/CreateClassPanel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

AddToClassesPanel::AddToClassesPanel(QWidget* parent)
    : QDialog(parent)
    , mUserTableView(AdminPanelSupport::makeList("mUserTableView", this))
    , mClassTableView(AdminPanelSupport::makeList("mClassTableView", this))
    , mUsersInClassTableView(AdminPanelSupport::makeList("mUsersInClassTableView", this))
    , mAssignUserToClassButton(new QPushButton(tr("Put into Class"), this))
    , mAddClassButton(new QPushButton(tr("New Class..."), this))
    , mDeleteClassButton(new QPushButton(tr("Delete Class"), this))
    , mDeleteUserInClassButton(new QPushButton(tr("Take out of Class"), this))
    , mCancelButton(new QPushButton(tr("Cancel"), this))
    , mOKButton(new QPushButton(tr("OK"), this))
    , mCreateClassPanel(
          new CreateClassPanel([this](const std::string& name) { return mPresenter.hasClassNamed(name); }, this))
{
    setObjectName(QStringLiteral("AddToClassesPanel"));
    setModal(true);
    setWindowTitle(tr("Assign Users to Classes"));

    auto* layout = AdminPanelSupport::makeDialogLayout(this);
    layout->addWidget(AdminPanelSupport::makeDescription(
        tr("Choose a user and a class, then press Put into Class. A user belongs to one class at most; putting a "
           "user into another class takes it out of the first. The changes are kept when you press OK."),
        this));

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(8);
    grid->addWidget(AdminPanelSupport::makeHeading(tr("Users"), this), 0, 0);
    grid->addWidget(AdminPanelSupport::makeHeading(tr("Classes"), this), 0, 1);
    grid->addWidget(AdminPanelSupport::makeHeading(tr("Members of the class"), this), 0, 2);
    grid->addWidget(mUserTableView, 1, 0);
    grid->addWidget(mClassTableView, 1, 1);
    grid->addWidget(mUsersInClassTableView, 1, 2);
    // Builds a left-aligned row of buttons. The row has no parent when it is returned; addLayout()
    // below hands it to the grid. Auto-default is switched off because a focused push button in a
    // dialog would otherwise answer the Return key.
    auto buttonsUnder = [this](std::initializer_list<QPushButton*> buttons) {
        auto* row = new QHBoxLayout;
        row->setSpacing(6);
        for (QPushButton* button : buttons) {
            button->setAutoDefault(false);
            row->addWidget(button);
        }
        row->addStretch(1);
        return row;
    };
    grid->addLayout(buttonsUnder({mAssignUserToClassButton}), 2, 0);
    grid->addLayout(buttonsUnder({mAddClassButton, mDeleteClassButton}), 2, 1);
    grid->addLayout(buttonsUnder({mDeleteUserInClassButton}), 2, 2);
    // The stretch gives spare height to the lists rather than to the description or the button
    // row.
    layout->addLayout(grid, 1);
    AdminPanelSupport::addButtonRow(layout, {mCancelButton, mOKButton});

    // The row number is used as an index into the list the presenter last supplied, so the lists
    // must be shown in the presenter's order. Qt reports -1 when no row is current, and that value
    // is passed on as well.
    connect(mUserTableView, &QListWidget::currentRowChanged, this, [this](int row) {
        mPresenter.selectUser(row);
        refresh();
    });
    // A new class changes more than its own list: with row 2 chosen, selectClass(2) runs first,
    // and refresh() then fetches the members of that class and the new button states. In the other
    // order the old members would be shown.
    connect(mClassTableView, &QListWidget::currentRowChanged, this, [this](int row) {
        mPresenter.selectClass(row);
        refresh();
    });
    connect(mUsersInClassTableView, &QListWidget::currentRowChanged, this, [this](int row) {
        mPresenter.selectMember(row);
        refresh();
    });
    connect(mAssignUserToClassButton, &QPushButton::clicked, this, &AddToClassesPanel::AssignUserToClassButton);
    connect(mAddClassButton, &QPushButton::clicked, this, &AddToClassesPanel::AddClassButton);
    connect(mDeleteClassButton, &QPushButton::clicked, this, &AddToClassesPanel::DeleteClassButton);
    connect(mDeleteUserInClassButton, &QPushButton::clicked, this, &AddToClassesPanel::DeleteUserFromClassButton);
    connect(mOKButton, &QPushButton::clicked, this, &AddToClassesPanel::OKButton);
    connect(mCancelButton, &QPushButton::clicked, this, &AddToClassesPanel::CancelButton);
}

AddToClassesPanel::~AddToClassesPanel() = default;

void AddToClassesPanel::initialize()
{
    mPresenter.initialize();
    refresh();
    mUserTableView->setFocus();
}

// Redraws everything, since one change can affect several lists and buttons at once. Call it after
// each call that changes the presenter.
void AddToClassesPanel::refresh()
{
    AdminPanelSupport::fillList(mUserTableView, mPresenter.userList(), mPresenter.selectedUser());
    AdminPanelSupport::fillList(mClassTableView, mPresenter.classNames(), mPresenter.selectedClass());
    AdminPanelSupport::fillList(
        mUsersInClassTableView, mPresenter.membersOfSelectedClass(), mPresenter.selectedMember());
    mDeleteClassButton->setEnabled(mPresenter.deleteClassEnabled());
    mDeleteUserInClassButton->setEnabled(mPresenter.deleteUserInClassEnabled());
    mAssignUserToClassButton->setEnabled(mPresenter.assignUserToClassEnabled());
}

void AddToClassesPanel::AddClassButton()
{
    // The name dialog is kept and used again, so it is initialized before each run.
    mCreateClassPanel->initialize();
    mCreateClassPanel->exec();
    mCreateClassPanel->hide();
    const QString name = mCreateClassPanel->className();
    // The result of exec() is not looked at: an empty name is what tells that no class is to be
    // added.
    if (name.isEmpty())
        return;
    mPresenter.addClass(name.toStdString());
    refresh();
}

void AddToClassesPanel::DeleteClassButton()
{
    // No row is passed along; the presenter works on the selection it was given by the list
    // signals. The same holds for the two methods below.
    mPresenter.DeleteClassButton();
    refresh();
}

void AddToClassesPanel::DeleteUserFromClassButton()
{
    mPresenter.DeleteUserFromClassButton();
    refresh();
}

void AddToClassesPanel::AssignUserToClassButton()
{
    mPresenter.AssignUserToClassButton();
    refresh();
}

void AddToClassesPanel::OKButton()
{
    // When the presenter returns false the dialog stays open, and the administrator can go on from
    // the lists as they stand.
    if (mPresenter.OKButton())
        accept();
}

void AddToClassesPanel::CancelButton()
{
    // The presenter is told before the dialog closes. QDialog::reject() is called by its full name
    // because the override in this class leads back here and would recurse.
    mPresenter.CancelButton();
    QDialog::reject();
}

void AddToClassesPanel::reject()
{
    CancelButton();
}
