#include "training/ui/results/ViewTestResultsPanel.h"

#include "core/ui/files/ObjUtilsQt.h"
#include "platform/text/MacRoman.h"
#include "training/ui/results/TestResultsGraphPanel.h"
#include "training/ui/results/ViewFilterOptionsPanel.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The report as the screen shows it: UTF-8, with the desktop's line ends.
QString shownText(const std::string& macRoman)
{
    QString text = QString::fromStdString(platform::macRomanToUtf8(platform::MacRomanText(macRoman)));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1); // no empty line after the last result
    return text;
}

} // namespace

ViewTestResultsPanel::ViewTestResultsPanel(QWidget* parent)
    : QDialog(parent)
    , mTitleTxt(new QLabel(this))
    , mTextView(new QTextEdit(this))
    , mWordsPerMinuteTxt(new QLabel(this))
    , mGoalWordsPerMinuteTxt(new QLabel(this))
    , mTestResultsGraphPanel(nullptr)
    , mViewFilterOptionsPanel(new ViewFilterOptionsPanel(this))
    , mViewGraphButton(new QPushButton(tr("View Graphs..."), this))
    , mFilterOptionsButton(new QPushButton(tr("Filter Options..."), this))
    , mDoneButton(new QPushButton(tr("Done"), this))
    , mRun(this)
{
    mTestResultsGraphPanel = new TestResultsGraphPanel(this, mViewFilterOptionsPanel);
    setWindowTitle(tr("Test Results"));
    QFont title = mTitleTxt->font();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 1.2);
    mTitleTxt->setFont(title);

    mTextView->setReadOnly(true);
    mTextView->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    mTextView->setAcceptRichText(false);
    mTextView->setFont(reportFont());
    mTextView->document()->setDefaultFont(reportFont());
    mTextView->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    auto* speeds = new QGridLayout;
    speeds->addWidget(new QLabel(tr("Base reading speed:"), this), 0, 0);
    speeds->addWidget(mWordsPerMinuteTxt, 0, 1);
    speeds->addWidget(new QLabel(tr("Goal reading speed:"), this), 1, 0);
    speeds->addWidget(mGoalWordsPerMinuteTxt, 1, 1);
    speeds->setColumnStretch(1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(mFilterOptionsButton);
    buttons->addWidget(mViewGraphButton);
    buttons->addStretch();
    buttons->addWidget(mDoneButton);
    mDoneButton->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mTitleTxt);
    layout->addLayout(speeds);
    layout->addWidget(mTextView, 1);
    layout->addLayout(buttons);
    resize(760, 420);

    connect(mDoneButton, &QPushButton::clicked, this, &ViewTestResultsPanel::DoneButton);
    connect(mViewGraphButton, &QPushButton::clicked, this, &ViewTestResultsPanel::ViewGraphsButton);
    connect(mFilterOptionsButton, &QPushButton::clicked, this, &ViewTestResultsPanel::FilterOptionsButton);
}

ViewTestResultsPanel::~ViewTestResultsPanel() = default;

QFont ViewTestResultsPanel::reportFont()
{
    // The percents are padded to three places so that the columns line up. Where neither
    // Courier New nor Courier is installed, the system's fixed-pitch font stands in, bold,
    // rather than the proportional last resort of fontWithName.
    QFont font = ObjUtilsQt::fontWithName("CourierNewPS-BoldMT", 12);
    if (!QFontInfo(font).fixedPitch()) {
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPointSizeF(12);
        font.setBold(true);
    }
    return font;
}

void ViewTestResultsPanel::initializeWithUser(const std::string& userName)
{
    mTitleTxt->setText(tr("Test Results For: %1").arg(QString::fromStdString(userName)));
    mUsername = userName;
    refresh();
    mDoneButton->setFocus();
}

void ViewTestResultsPanel::refresh()
{
    mTextView->clear();
    mReport = ResultsReport::forUser(mUsername);
    mViewGraphButton->setEnabled(mReport.graphsEnabled);
    mWordsPerMinuteTxt->setText(QString::fromStdString(mReport.brsText));
    mGoalWordsPerMinuteTxt->setText(QString::fromStdString(mReport.goalText));
    const QFontMetricsF metrics(reportFont());
    mWidestLine = ResultsReport::widestLine(mReport.lines, [&metrics](std::string_view line) {
        return metrics.horizontalAdvance(
            QString::fromStdString(platform::macRomanToUtf8(platform::MacRomanText(line))));
    });
    mTextView->setFont(reportFont());
    mTextView->setPlainText(shownText(mReport.text()));
    if (layout())
        layout()->activate();
    fitWidestLine();
}

void ViewTestResultsPanel::fitWidestLine()
{
    // The text's own margins lie inside the width, as the view's do.
    const double content = mTextView->viewport()->width() - 2 * mTextView->document()->documentMargin();
    if (const auto widened = ResultsReport::widenedWidth(mWidestLine, content)) {
        mTextView->setLineWrapMode(QTextEdit::FixedPixelWidth);
        mTextView->setLineWrapColumnOrWidth(static_cast<int>(std::ceil(*widened)));
    } else {
        mTextView->setLineWrapMode(QTextEdit::WidgetWidth);
    }
}

void ViewTestResultsPanel::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    fitWidestLine();
}

void ViewTestResultsPanel::runModal()
{
    mRun.run();
}

void ViewTestResultsPanel::DoneButton()
{
    mRun.stop();
}

void ViewTestResultsPanel::reject()
{
    DoneButton();
}

void ViewTestResultsPanel::ViewGraphsButton()
{
    mRun.aside([this] {
        mTestResultsGraphPanel->initializeUser(mUsername);
        mTestResultsGraphPanel->runModal();
    });
}

void ViewTestResultsPanel::FilterOptionsButton()
{
    mRun.aside([this] {
        mViewFilterOptionsPanel->initialize();
        mViewFilterOptionsPanel->exec();
        mViewFilterOptionsPanel->hide();
        if (!mViewFilterOptionsPanel->canceled())
            refresh();
    });
}
