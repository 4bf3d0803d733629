/*
 * Builds the dialog that picks whose results to clear, and passes radio clicks and list rows on to
 * the presenter, which holds the choices. initialize() goes the other way and sets the widgets
 * from the presenter. The Clear button asks the presenter to act; when that returns a user name,
 * the one-user dialog opens for it, and otherwise nothing further opens here.
 */
#include "admin/ui/results/ClearUserTestResultsPanel.h"

#include "admin/ui/results/ClearTestResultsPanel.h"
#include "admin/ui/users/AdminPanelSupport.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using ClearType = ClearUserTestResultsPresenter::ClearType;

ClearUserTestResultsPanel::ClearUserTestResultsPanel(QWidget* parent, ClearTestResultsPanel* clearPanel)
    : QDialog(parent)
    , mUserListTableView(AdminPanelSupport::makeList("mUserListTableView", this))
    , mClassesListTableView(AdminPanelSupport::makeList("mClassesListTableView", this))
    , mClearTypeRadioButton(new QButtonGroup(this))
    , mTypeRadios {new QRadioButton(tr("Results of the user selected in the list of users..."), this),
          new QRadioButton(tr("Every result of each member of the class selected in the list of classes"), this),
          new QRadioButton(tr("Every result of every user"), this)}
    , mClearButton(new QPushButton(tr("Clear"), this))
    , mDoneButton(new QPushButton(tr("Done"), this))
    , mClearTestResultsPanel(clearPanel)
{
    setObjectName(QStringLiteral("ClearUserTestResultsPanel"));
    setModal(true);
    setWindowTitle(tr("Clear User Test Results"));

    auto* layout = AdminPanelSupport::makeDialogLayout(this);
    layout->addWidget(AdminPanelSupport::makeDescription(
        tr("The administrator is listed among the users, and clearing every user's results clears the "
           "administrator's too. Deleted results cannot be brought back."),
        this));
    layout->addWidget(AdminPanelSupport::makeRadioBox(tr("Clear"), mClearTypeRadioButton, mTypeRadios, this));
    AdminPanelSupport::addUserClassChooser(layout, mUserListTableView, mClassesListTableView, this);
    AdminPanelSupport::addButtonRow(layout, {mDoneButton, mClearButton});
    // Clearing cannot be undone: Return does not press Clear.
    mClearButton->setDefault(false);
    // Push buttons in a QDialog are auto-default, so Clear would still take Return on gaining the
    // focus if this were left on.
    mClearButton->setAutoDefault(false);

    // idClicked comes from a click and not from setChecked(), so initialize() can set a radio
    // without calling back here. The id is cast straight to ClearType, so the button ids have to
    // match the enum's values.
    connect(mClearTypeRadioButton, &QButtonGroup::idClicked, this,
        [this](int id) { mPresenter.chooseClearType(static_cast<ClearType>(id)); });
    // Qt also sends this signal when code changes the current row, and sends -1 when no row is
    // current, so selectUser() can receive -1.
    connect(mUserListTableView, &QListWidget::currentRowChanged, this,
        [this](int row) { mPresenter.choice().selectUser(row); });
    connect(mClassesListTableView, &QListWidget::currentRowChanged, this,
        [this](int row) { mPresenter.choice().selectClass(row); });
    connect(mClearButton, &QPushButton::clicked, this, &ClearUserTestResultsPanel::ClearTestResultsButton);
    connect(mDoneButton, &QPushButton::clicked, this, &ClearUserTestResultsPanel::DoneButton);
}

ClearUserTestResultsPanel::~ClearUserTestResultsPanel() = default;

QRadioButton* ClearUserTestResultsPanel::clearTypeRadio(int row) const
{
    return row >= 0 && row < 3 ? mTypeRadios[row] : nullptr;
}

void ClearUserTestResultsPanel::initialize()
{
    mPresenter.initialize();
    // The enum value is the index into mTypeRadios, so the order of the radios in the constructor
    // must follow ClearType.
    mTypeRadios[static_cast<int>(mPresenter.clearType())]->setChecked(true);
    AdminPanelSupport::fillUserClassChooser(mUserListTableView, mClassesListTableView, mPresenter.choice());
    mUserListTableView->setFocus();
}

void ClearUserTestResultsPanel::ClearTestResultsButton()
{
    const auto user = mPresenter.clearTestResultsButton();
    // The presenter has already run by this point: a null panel suppresses the one-user dialog,
    // not the presenter's work.
    if (!user || !mClearTestResultsPanel)
        return;
    // The chooser stays on the screen beneath the one-user dialog.
    mClearTestResultsPanel->initializeWithUser(*user);
    mClearTestResultsPanel->exec();
    mClearTestResultsPanel->hide();
}

void ClearUserTestResultsPanel::DoneButton()
{
    accept();
}
