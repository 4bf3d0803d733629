/*
 * Builds the dialog that exports results for a chosen group of users and ties its widgets to one
 * presenter. Radio clicks and list rows are stored in the presenter as they happen, so the Export
 * button reads no widgets: runExport() works from the presenter and mChooser. initialize() runs in
 * the opposite direction, setting the radios from the presenter and filling the two lists.
 */
#include "admin/ui/results/ExportUserTestResultsPanel.h"

#include "admin/ui/results/ExportFilterOptionsPanel.h"
#include "admin/ui/users/AdminPanelSupport.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using ExportType = ExportResultsPresenter::ExportType;

// The widgets and the filter dialog are made with this dialog as parent, so Qt deletes them with
// it and the destructor has nothing to delete.
ExportUserTestResultsPanel::ExportUserTestResultsPanel(QWidget* parent)
    : QDialog(parent)
    , mPresenter(false)
    , mChooser(&ResultsSavePanel::choose)
    , mUserListTableView(AdminPanelSupport::makeList("mUserListTableView", this))
    , mClassesListTableView(AdminPanelSupport::makeList("mClassesListTableView", this))
    , mExportTypeRadioButton(new QButtonGroup(this))
    , mTypeRadios {new QRadioButton(tr("The user selected in the list of users"), this),
          new QRadioButton(tr("The members of the class selected in the list of classes"), this),
          new QRadioButton(tr("Every user except the administrator"), this)}
    , mDelimiterRadioButton(new QButtonGroup(this))
    , mDelimiterRadios {new QRadioButton(tr("Semicolon (;)"), this), new QRadioButton(tr("Tab"), this)}
    , mExportFilterOptionsPanel(new ExportFilterOptionsPanel(this))
    , mFilterOptionsButton(new QPushButton(tr("Filter Options..."), this))
    , mDoneButton(new QPushButton(tr("Done"), this))
    , mExportButton(new QPushButton(tr("Export..."), this))
{
    setObjectName(QStringLiteral("ExportUserTestResultsPanel"));
    setModal(true);
    setWindowTitle(tr("Export User Test Results"));

    auto* layout = AdminPanelSupport::makeDialogLayout(this);
    layout->addWidget(AdminPanelSupport::makeDescription(
        tr("The results that pass the export filter are written to a text file that a spreadsheet can open. "
           "The administrator's own results are never exported."),
        this));
    auto* choices = new QHBoxLayout;
    choices->addWidget(AdminPanelSupport::makeRadioBox(tr("Export"), mExportTypeRadioButton, mTypeRadios, this), 1);
    choices->addWidget(
        AdminPanelSupport::makeRadioBox(tr("Fields separated by"), mDelimiterRadioButton, mDelimiterRadios, this));
    layout->addLayout(choices);

    AdminPanelSupport::addUserClassChooser(layout, mUserListTableView, mClassesListTableView, this);
    AdminPanelSupport::addButtonRow(layout, {mDoneButton, mExportButton}, mFilterOptionsButton);

    // The button id is cast to ExportType, and initialize() uses the same value as the index into
    // mTypeRadios, so ids, enum values and the order of the radios have to agree.
    connect(mExportTypeRadioButton, &QButtonGroup::idClicked, this, [this](int id) {
        mPresenter.chooseExportType(static_cast<ExportType>(id));
        // Shown again after the type is stored, so that the delimiter radios match the row the
        // presenter holds now.
        showDelimiter();
    });
    connect(mDelimiterRadioButton, &QButtonGroup::idClicked, this, [this](int id) { mPresenter.chooseDelimiter(id); });
    // Rows reach the presenter both from the user's selection and from changes made in code; a
    // list with no current row reports -1.
    connect(mUserListTableView, &QListWidget::currentRowChanged, this,
        [this](int row) { mPresenter.choice().selectUser(row); });
    connect(mClassesListTableView, &QListWidget::currentRowChanged, this,
        [this](int row) { mPresenter.choice().selectClass(row); });
    connect(mExportButton, &QPushButton::clicked, this, &ExportUserTestResultsPanel::ExportTestResultsButton);
    connect(mFilterOptionsButton, &QPushButton::clicked, this, &ExportUserTestResultsPanel::FilterOptionsButton);
    connect(mDoneButton, &QPushButton::clicked, this, &ExportUserTestResultsPanel::DoneButton);
}

ExportUserTestResultsPanel::~ExportUserTestResultsPanel() = default;

QRadioButton* ExportUserTestResultsPanel::exportTypeRadio(int row) const
{
    return row >= 0 && row < 3 ? mTypeRadios[row] : nullptr;
}

QRadioButton* ExportUserTestResultsPanel::delimiterRadio(int row) const
{
    return row >= 0 && row < 2 ? mDelimiterRadios[row] : nullptr;
}

void ExportUserTestResultsPanel::setSaveChooser(ResultsSavePanel::Chooser chooser)
{
    mChooser = ResultsSavePanel::chooserOrReal(std::move(chooser));
}

void ExportUserTestResultsPanel::initialize()
{
    // The presenter comes first, because the type, the delimiter and the lists below are read from
    // it.
    mPresenter.initialize();
    mTypeRadios[static_cast<int>(mPresenter.exportType())]->setChecked(true);
    showDelimiter();
    // The row signals are already connected, so a current row set during the filling also reaches
    // selectUser() or selectClass().
    AdminPanelSupport::fillUserClassChooser(mUserListTableView, mClassesListTableView, mPresenter.choice());
    mUserListTableView->setFocus();
}

void ExportUserTestResultsPanel::showDelimiter()
{
    // setChecked() emits no idClicked, so this does not loop back into chooseDelimiter(); the
    // exclusive group unchecks the other radio.
    mDelimiterRadios[mPresenter.delimiterRow()]->setChecked(true);
}

void ExportUserTestResultsPanel::ExportTestResultsButton()
{
    // runExport() returns true when the presenter's final outcome is Close; with another outcome
    // the dialog stays up for a further try.
    if (ResultsSavePanel::runExport(this, mPresenter, mChooser))
        accept();
}

void ExportUserTestResultsPanel::FilterOptionsButton()
{
    // The export dialog stays on the screen beneath the filter.
    mExportFilterOptionsPanel->initialize();
    // exec() returns when the filter dialog is closed, and whether it was accepted or rejected is
    // not looked at here.
    mExportFilterOptionsPanel->exec();
    mExportFilterOptionsPanel->hide();
}

void ExportUserTestResultsPanel::DoneButton()
{
    accept();
}
