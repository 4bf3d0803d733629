/*
 * Builds the dialog that picks which results to view and opens the matching window. Radio clicks
 * and list rows go to the presenter as they happen; the View button then asks it for an Outcome,
 * whose kind selects the user's results, the base reading speed report or the graphs. runModal()
 * and DoneButton() start and stop this dialog's own run in mRun, and the windows it opens run
 * inside mRun.aside(). The results panel is handed in from outside and also supplies the graph
 * window, while the report panel is created here.
 */
#include "admin/ui/results/ViewUserTestResultsPanel.h"

#include "admin/ui/results/ViewTestResultsOnlyPanel.h"
#include "admin/ui/users/AdminPanelSupport.h"
#include "core/lists/LumStringList.h"
#include "training/ui/results/TestResultsGraphPanel.h"
#include "training/ui/results/ViewTestResultsPanel.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

using Kind = ViewUserTestResultsPresenter::Outcome::Kind;

LumStringList listOf(const std::vector<std::string>& names)
{
    LumStringList list;
    for (const std::string& name : names)
        list.addString(name);
    return list;
}

} // namespace

// resultsPanel is stored as a plain pointer and may be null; the code that opens the results or
// the graphs checks for that.
ViewUserTestResultsPanel::ViewUserTestResultsPanel(QWidget* parent, ViewTestResultsPanel* resultsPanel)
    : QDialog(parent)
    , mUserListTableView(AdminPanelSupport::makeList("mUserListTableView", this))
    , mClassesListTableView(AdminPanelSupport::makeList("mClassesListTableView", this))
    , mViewTypeRadioButton(new QButtonGroup(this))
    , mTypeRadios {new QRadioButton(tr("The results of the user selected in the list of users"), this),
          new QRadioButton(tr("The base reading speeds of the class selected in the list of classes"), this),
          new QRadioButton(tr("The base reading speeds of every user"), this),
          new QRadioButton(tr("The graphs of the class selected in the list of classes"), this),
          new QRadioButton(tr("The graphs of every user"), this)}
    , mViewButton(new QPushButton(tr("View"), this))
    , mDoneButton(new QPushButton(tr("Done"), this))
    , mViewTestResultsPanel(resultsPanel)
    , mViewTestResultsOnlyPanel(new ViewTestResultsOnlyPanel(this))
    , mRun(this)
{
    setObjectName(QStringLiteral("ViewUserTestResultsPanel"));
    setWindowTitle(tr("View User Test Results"));

    auto* layout = AdminPanelSupport::makeDialogLayout(this);
    layout->addWidget(AdminPanelSupport::makeDescription(
        tr("The administrator is listed among the users, and its results are shown with every user's."), this));
    layout->addWidget(AdminPanelSupport::makeRadioBox(tr("View"), mViewTypeRadioButton, mTypeRadios, this));
    AdminPanelSupport::addUserClassChooser(layout, mUserListTableView, mClassesListTableView, this);
    AdminPanelSupport::addButtonRow(layout, {mDoneButton, mViewButton});

    // The id goes to the presenter as a plain number, and initialize() uses viewType() as the
    // index into mTypeRadios, so the ids have to follow the order of the radios.
    connect(mViewTypeRadioButton, &QButtonGroup::idClicked, this, [this](int id) { mPresenter.chooseViewType(id); });
    connect(mUserListTableView, &QListWidget::currentRowChanged, this,
        [this](int row) { mPresenter.choice().selectUser(row); });
    connect(mClassesListTableView, &QListWidget::currentRowChanged, this,
        [this](int row) { mPresenter.choice().selectClass(row); });
    connect(mUserListTableView, &QListWidget::itemDoubleClicked, this, [this] {
        // A double-click shows the user's results whatever view was chosen before. setChecked()
        // sends no idClicked, so the presenter has to be told separately, and before
        // ViewTestResultsButton() asks it for the outcome.
        mPresenter.chooseViewType(0);
        mTypeRadios[0]->setChecked(true);
        ViewTestResultsButton();
    });
    connect(mViewButton, &QPushButton::clicked, this, &ViewUserTestResultsPanel::ViewTestResultsButton);
    connect(mDoneButton, &QPushButton::clicked, this, &ViewUserTestResultsPanel::DoneButton);
}

ViewUserTestResultsPanel::~ViewUserTestResultsPanel() = default;

QRadioButton* ViewUserTestResultsPanel::viewTypeRadio(int row) const
{
    // Rows 0 to 4 are valid, and 5 or -1 gives null; the bound has to follow the size of
    // mTypeRadios.
    return row >= 0 && row < 5 ? mTypeRadios[row] : nullptr;
}

TestResultsGraphPanel* ViewUserTestResultsPanel::testResultsGraphPanel() const
{
    // The graph window is reached through the results panel, so without that panel there is no
    // graph window either.
    return mViewTestResultsPanel ? mViewTestResultsPanel->testResultsGraphPanel() : nullptr;
}

void ViewUserTestResultsPanel::initialize()
{
    mPresenter.initialize();
    // The presenter is initialized first because its view type picks the radio; the value has to
    // lie between 0 and 4.
    mTypeRadios[mPresenter.viewType()]->setChecked(true);
    AdminPanelSupport::fillUserClassChooser(mUserListTableView, mClassesListTableView, mPresenter.choice());
    mUserListTableView->setFocus();
}

void ViewUserTestResultsPanel::runModal()
{
    mRun.run();
}

void ViewUserTestResultsPanel::ViewTestResultsButton()
{
    // The lambdas below capture locals such as outcome by reference, so aside() has to finish
    // running them before this method returns.
    const ViewUserTestResultsPresenter::Outcome outcome = mPresenter.viewTestResultsButton();
    switch (outcome.kind) {
    case Kind::None:
        return;
    case Kind::UserResults:
        // Without a results panel this outcome opens nothing, and the chooser's run goes on.
        if (mViewTestResultsPanel)
            mRun.aside([&] {
                mViewTestResultsPanel->initializeWithUser(outcome.userName);
                mViewTestResultsPanel->runModal();
            });
        return;
    case Kind::Report:
        mRun.aside([&] {
            // The report is built before runModal(), which does not return until its Done button
            // stops the run.
            mViewTestResultsOnlyPanel->initializeWithDescription(outcome.title, outcome.users);
            mViewTestResultsOnlyPanel->runModal();
        });
        return;
    case Kind::Graphs:
        // The graph window is looked up at each press; when it is null the outcome is dropped.
        if (TestResultsGraphPanel* graphs = testResultsGraphPanel()) {
            // The graph window keeps the list only while it runs.
            const LumStringList users = listOf(outcome.users);
            // users is declared outside the lambda, so it is still alive when runModal() returns.
            mRun.aside([&] {
                graphs->initializeWithList(users);
                graphs->runModal();
            });
        }
        return;
    }
}

void ViewUserTestResultsPanel::DoneButton()
{
    // Ends the run that runModal() started; the choices stay in the presenter.
    mRun.stop();
}
