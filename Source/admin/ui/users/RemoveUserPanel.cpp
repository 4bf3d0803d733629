/*
 * Offers three ways of removing users and leaves the removal itself to the presenter. Clicks on
 * the radios and rows go to the presenter as they happen, so Remove passes no arguments and acts
 * on what the presenter already holds. After a removal, refresh() copies the remaining users,
 * classes and selections back to the widgets. That copying raises none of the signals connected
 * here, so it is not mistaken for new choices.
 */
#include "admin/ui/users/RemoveUserPanel.h"

#include "admin/ui/users/AdminPanelSupport.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using RemoveType = RemoveUserPresenter::RemoveType;

RemoveUserPanel::RemoveUserPanel(QWidget* parent)
    : QDialog(parent)
    , mUserListTableView(AdminPanelSupport::makeList("mUserListTableView", this))
    , mClassesListTableView(AdminPanelSupport::makeList("mClassesListTableView", this))
    , mRemoveTypeRadioButton(new QButtonGroup(this))
    , mTypeRadios {new QRadioButton(tr("The user selected in the list of users"), this),
          new QRadioButton(tr("Every user of the class selected in the list of classes"), this),
          new QRadioButton(tr("Every user except the administrator"), this)}
    , mRemoveButton(new QPushButton(tr("Remove"), this))
    , mDoneButton(new QPushButton(tr("Done"), this))
{
    setObjectName(QStringLiteral("RemoveUserPanel"));
    setModal(true);
    setWindowTitle(tr("Remove Users"));

    auto* layout = AdminPanelSupport::makeDialogLayout(this);
    layout->addWidget(AdminPanelSupport::makeDescription(
        tr("A removed user's folder is deleted with the password, settings and test results in it. Classes are "
           "only emptied, never deleted."),
        this));
    // The box numbers the radios 0 to 2 in array order, and these numbers are converted to
    // RemoveType and back. The order of the array and the values of the enumerators must therefore
    // stay in step.
    layout->addWidget(AdminPanelSupport::makeRadioBox(tr("Remove"), mRemoveTypeRadioButton, mTypeRadios, this));

    AdminPanelSupport::addUserClassChooser(layout, mUserListTableView, mClassesListTableView, this);
    AdminPanelSupport::addButtonRow(layout, {mDoneButton, mRemoveButton});
    // Removing cannot be undone: Return does not press Remove.
    mRemoveButton->setDefault(false);
    // Undoes what addButtonRow() set for the last button. With auto-default left on, Remove would
    // become the default again as soon as it had the focus.
    mRemoveButton->setAutoDefault(false);

    // Rows 0 and 1 need a selection, so the focus moves to the list concerned. Row 2 uses neither
    // list and leaves the focus where it is.
    connect(mRemoveTypeRadioButton, &QButtonGroup::idClicked, this, [this](int id) {
        mPresenter.chooseRemoveType(static_cast<RemoveType>(id));
        if (id == 0)
            RemoveSelectUserButton();
        else if (id == 1)
            RemoveSelectClassButton();
    });
    // The row is -1 when the list has no current row, so the presenter can receive that value too.
    connect(mUserListTableView, &QListWidget::currentRowChanged, this, [this](int row) { mPresenter.selectUser(row); });
    connect(
        mClassesListTableView, &QListWidget::currentRowChanged, this, [this](int row) { mPresenter.selectClass(row); });
    connect(mRemoveButton, &QPushButton::clicked, this, &RemoveUserPanel::PerformRemoveButton);
    connect(mDoneButton, &QPushButton::clicked, this, &RemoveUserPanel::DoneButton);
}

RemoveUserPanel::~RemoveUserPanel() = default;

QRadioButton* RemoveUserPanel::removeTypeRadio(int row) const
{
    // A row outside 0 to 2 gives null, which callers have to expect.
    return row >= 0 && row < 3 ? mTypeRadios[row] : nullptr;
}

void RemoveUserPanel::initialize()
{
    // Comes before refresh(), which only copies what the presenter holds.
    mPresenter.initialize();
    refresh();
    mUserListTableView->setFocus();
}

void RemoveUserPanel::refresh()
{
    // The reverse of the cast in the constructor: the type serves as the index of its radio.
    // Checking one radio unchecks the others, as they share an exclusive group.
    mTypeRadios[static_cast<int>(mPresenter.removeType())]->setChecked(true);
    AdminPanelSupport::fillList(mUserListTableView, mPresenter.userList(), mPresenter.selectedUser());
    AdminPanelSupport::fillList(mClassesListTableView, mPresenter.classNames(), mPresenter.selectedClass());
}

void RemoveUserPanel::RemoveSelectUserButton()
{
    mUserListTableView->setFocus();
}

void RemoveUserPanel::RemoveSelectClassButton()
{
    mClassesListTableView->setFocus();
}

void RemoveUserPanel::PerformRemoveButton()
{
    // On false the lists and the selection stay as they were, and the dialog remains open in
    // either case, so several removals can follow one another.
    if (mPresenter.PerformRemoveButton())
        refresh();
}

void RemoveUserPanel::DoneButton()
{
    // Only closes the dialog; removals have already been carried out by then.
    accept();
}
