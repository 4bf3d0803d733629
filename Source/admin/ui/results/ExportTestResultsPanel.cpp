/*
 * Lets the user pick a delimiter, adjust the export filter and write the results to a file. The
 * presenter, built with true here and with false in ExportUserTestResultsPanel, holds the
 * delimiter; the radios report clicks to it and are set back from it in initialize(). Export goes
 * through ResultsSavePanel::runExport(), which asks for the path through mChooser, and its answer
 * decides whether the dialog closes.
 */
#include "admin/ui/results/ExportTestResultsPanel.h"

#include "admin/ui/results/ExportFilterOptionsPanel.h"
#include "admin/ui/users/AdminPanelSupport.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

ExportTestResultsPanel::ExportTestResultsPanel(QWidget* parent)
    : QDialog(parent)
    , mPresenter(true)
    , mChooser(&ResultsSavePanel::choose)
    , mDelimiterRadioButton(new QButtonGroup(this))
    , mDelimiterRadios {new QRadioButton(tr("Semicolon (;)"), this), new QRadioButton(tr("Tab"), this)}
    , mExportFilterOptionsPanel(new ExportFilterOptionsPanel(this))
    , mFilterOptionsButton(new QPushButton(tr("Filter Options..."), this))
    , mCancelButton(new QPushButton(tr("Cancel"), this))
    , mExportButton(new QPushButton(tr("Export..."), this))
{
    setObjectName(QStringLiteral("ExportTestResultsPanel"));
    setModal(true);
    setWindowTitle(tr("Export Test Results"));

    auto* layout = AdminPanelSupport::makeDialogLayout(this);
    layout->addWidget(AdminPanelSupport::makeDescription(
        tr("Your test results that pass the export filter are written to a text file that a spreadsheet can open."),
        this));
    layout->addWidget(
        AdminPanelSupport::makeRadioBox(tr("Fields separated by"), mDelimiterRadioButton, mDelimiterRadios, this));
    layout->addStretch(1);
    AdminPanelSupport::addButtonRow(layout, {mCancelButton, mExportButton}, mFilterOptionsButton);
    mDelimiterRadios[mPresenter.delimiterRow()]->setChecked(true);

    connect(mDelimiterRadioButton, &QButtonGroup::idClicked, this, [this](int id) { mPresenter.chooseDelimiter(id); });
    connect(mExportButton, &QPushButton::clicked, this, &ExportTestResultsPanel::PerformExportButton);
    connect(mFilterOptionsButton, &QPushButton::clicked, this, &ExportTestResultsPanel::FilterOptionsButton);
    connect(mCancelButton, &QPushButton::clicked, this, &ExportTestResultsPanel::CancelButton);
}

ExportTestResultsPanel::~ExportTestResultsPanel() = default;

QRadioButton* ExportTestResultsPanel::delimiterRadio(int row) const
{
    // Rows 0 and 1 give a radio; -1 or 2 gives null in place of a read outside the array.
    return row >= 0 && row < 2 ? mDelimiterRadios[row] : nullptr;
}

void ExportTestResultsPanel::setSaveChooser(ResultsSavePanel::Chooser chooser)
{
    // An empty chooser is turned into the real save panel here, because calling an empty
    // std::function throws std::bad_function_call.
    mChooser = ResultsSavePanel::chooserOrReal(std::move(chooser));
}

void ExportTestResultsPanel::initialize()
{
    mPresenter.initialize();
    mDelimiterRadios[mPresenter.delimiterRow()]->setChecked(true);
    mExportButton->setFocus();
}

void ExportTestResultsPanel::PerformExportButton()
{
    // False leaves the dialog open with its choices, for instance when the presenter asked for no
    // file.
    if (ResultsSavePanel::runExport(this, mPresenter, mChooser))
        accept();
}

void ExportTestResultsPanel::FilterOptionsButton()
{
    mExportFilterOptionsPanel->initialize();
    mExportFilterOptionsPanel->exec();
    mExportFilterOptionsPanel->hide();
}

void ExportTestResultsPanel::CancelButton()
{
    // The qualified call is needed: a plain reject() would dispatch to this class's override,
    // which calls CancelButton() again without end.
    QDialog::reject();
}
