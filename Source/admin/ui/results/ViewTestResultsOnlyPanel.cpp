/*
 * Shows a read-only report of base reading speeds for a list of users. initializeWithDescription()
 * builds the report and fills the view; runModal() then hands control to mRun until DoneButton()
 * stops it. The report is held twice: mReport keeps the Mac Roman text as built, for reportText(),
 * and the view holds a converted copy.
 */
#include "admin/ui/results/ViewTestResultsOnlyPanel.h"

#include "admin/results/BrsReport.h"
#include "admin/ui/users/AdminPanelSupport.h"
#include "platform/text/MacRoman.h"
#include "training/ui/results/ViewFilterOptionsPanel.h"
#include "training/ui/results/ViewTestResultsPanel.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

ViewTestResultsOnlyPanel::ViewTestResultsOnlyPanel(QWidget* parent)
    : QDialog(parent)
    , mTitleTxt(AdminPanelSupport::makeHeading(QString(), this))
    , mTextView(new QTextEdit(this))
    , mViewFilterOptionsPanel(new ViewFilterOptionsPanel(this))
    , mFilterOptionsButton(new QPushButton(tr("Filter Options..."), this))
    , mDoneButton(new QPushButton(tr("Done"), this))
    , mRun(this)
{
    setObjectName(QStringLiteral("ViewTestResultsOnlyPanel"));
    setModal(true);
    setWindowTitle(tr("Base Reading Speeds"));
    mTextView->setReadOnly(true);
    mTextView->setAcceptRichText(false);
    // Keeps one report line on one row of the view; long lines scroll sideways instead.
    mTextView->setLineWrapMode(QTextEdit::NoWrap);
    mTextView->setFont(ViewTestResultsPanel::reportFont());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(10);
    layout->addWidget(mTitleTxt);
    layout->addWidget(AdminPanelSupport::makeDescription(
        tr("Each user's base reading speed under the site's rule. The administrator is counted among every user."),
        this));
    layout->addWidget(mTextView, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(mFilterOptionsButton);
    buttons->addStretch(1);
    buttons->addWidget(mDoneButton);
    // Without this the filter button would take Return over from Done while it has the focus.
    mFilterOptionsButton->setAutoDefault(false);
    mDoneButton->setDefault(true);
    layout->addLayout(buttons);
    resize(560, 400);

    connect(mDoneButton, &QPushButton::clicked, this, &ViewTestResultsOnlyPanel::DoneButton);
    connect(mFilterOptionsButton, &QPushButton::clicked, this, &ViewTestResultsOnlyPanel::FilterOptionsButton);
}

ViewTestResultsOnlyPanel::~ViewTestResultsOnlyPanel() = default;

void ViewTestResultsOnlyPanel::initializeWithDescription(
    const std::string& description, const std::vector<std::string>& userList)
{
    mTextView->clear();
    mTitleTxt->setText(QString::fromStdString(description));
    mReport = BrsReport::report(userList);
    // Mac Roman becomes UTF-8 and then a QString, and the carriage returns become line feeds for
    // the view: A\rB\r is shown as A\nB\n. The changes are made on this copy, so mReport stays as
    // built.
    QString shown = QString::fromStdString(platform::macRomanToUtf8(mReport));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    mTextView->setFont(ViewTestResultsPanel::reportFont());
    mTextView->setPlainText(shown);
    mDoneButton->setFocus();
}

void ViewTestResultsOnlyPanel::runModal()
{
    mRun.run();
}

void ViewTestResultsOnlyPanel::DoneButton()
{
    // reject() leads here too, so Escape and the close box end the run in the same way as Done;
    // QDialog's own reject() is not called.
    mRun.stop();
}

void ViewTestResultsOnlyPanel::FilterOptionsButton()
{
    // The report's lines do not depend on the view filter: nothing is rebuilt.
    mRun.aside([this] {
        // The one filter dialog is reused, so initialize() prepares it before each exec().
        mViewFilterOptionsPanel->initialize();
        mViewFilterOptionsPanel->exec();
        mViewFilterOptionsPanel->hide();
    });
}
