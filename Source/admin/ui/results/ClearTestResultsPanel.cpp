/*
 * Shows one user's test results and removes the selected one or all of them. Each action goes to
 * mPresenter, whose rows and selection are what counts; refresh() then redraws the list and the
 * buttons from it. initializeWithUser() comes before exec(), and the same dialog can be given
 * another user next time.
 */
#include "admin/ui/results/ClearTestResultsPanel.h"

#include "admin/ui/users/AdminPanelSupport.h"
#include "platform/text/MacRoman.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

ClearTestResultsPanel::ClearTestResultsPanel(QWidget* parent)
    : QDialog(parent)
    , mTitleTxt(AdminPanelSupport::makeHeading(QString(), this))
    , mTextView(AdminPanelSupport::makeList("Results", this))
    , mRemoveAllButton(new QPushButton(tr("Remove All"), this))
    , mRemoveItemButton(new QPushButton(tr("Remove Selected"), this))
    , mDoneButton(new QPushButton(tr("Done"), this))
{
    setObjectName(QStringLiteral("ClearTestResultsPanel"));
    setModal(true);
    setWindowTitle(tr("Clear Test Results"));
    mTextView->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mTextView->setMinimumWidth(546);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(10);
    layout->addWidget(mTitleTxt);
    layout->addWidget(mTextView, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(mRemoveAllButton);
    buttons->addWidget(mRemoveItemButton);
    buttons->addStretch(1);
    buttons->addWidget(mDoneButton);
    // Removing cannot be undone: Return closes the dialog instead.
    for (QPushButton* button : {mRemoveAllButton, mRemoveItemButton})
        button->setAutoDefault(false);
    mDoneButton->setDefault(true);
    layout->addLayout(buttons);
    resize(760, 380);

    // Keeps the presenter's row in step with the list, so Remove Selected works on the row the
    // user sees highlighted; -1 arrives when there is no current row.
    connect(mTextView, &QListWidget::currentRowChanged, this, [this](int row) { mPresenter.selectRow(row); });
    connect(mRemoveAllButton, &QPushButton::clicked, this, &ClearTestResultsPanel::RemoveAllButton);
    connect(mRemoveItemButton, &QPushButton::clicked, this, &ClearTestResultsPanel::RemoveSelectedTestButton);
    connect(mDoneButton, &QPushButton::clicked, this, &ClearTestResultsPanel::DoneButton);
}

ClearTestResultsPanel::~ClearTestResultsPanel() = default;

void ClearTestResultsPanel::initializeWithUser(const std::string& userName)
{
    mTitleTxt->setText(tr("Test results of: %1").arg(QString::fromStdString(userName)));
    mPresenter.initializeWithUser(userName);
    refresh();
    // With the focus here, neither Return nor the space bar removes anything.
    mDoneButton->setFocus();
}

void ClearTestResultsPanel::refresh()
{
    std::vector<std::string> rows;
    // The rows are MacRoman while the list is filled from UTF-8: é is the single byte 8E in the
    // first and C3 A9 in the second, so unconverted text would show wrong characters.
    for (const platform::MacRomanText& row : mPresenter.rows())
        rows.push_back(platform::macRomanToUtf8(row));
    AdminPanelSupport::fillList(mTextView, rows, mPresenter.selectedRow());
    mRemoveAllButton->setEnabled(mPresenter.removeButtonsEnabled());
    mRemoveItemButton->setEnabled(mPresenter.removeButtonsEnabled());
}

void ClearTestResultsPanel::RemoveAllButton()
{
    // The list is redrawn only when the presenter answers true; on false the rows and the
    // selection stay on screen as they were.
    if (mPresenter.removeAllButton())
        refresh();
}

void ClearTestResultsPanel::RemoveSelectedTestButton()
{
    if (mPresenter.removeSelectedTestButton())
        refresh();
}

void ClearTestResultsPanel::DoneButton()
{
    mPresenter.doneButton();
    accept();
}
