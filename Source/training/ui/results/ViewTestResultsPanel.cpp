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
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// The report as the screen shows it: UTF-8, with the desktop's line ends.
QString shownText(const platform::MacRomanText& macRoman)
{
    QString text = QString::fromStdString(platform::macRomanToUtf8(macRoman));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1); // no empty line after the last result
    return text;
}

// A result as it is laid out: it wraps between its fields or inside a long value, never
// between a label and its value, so that each "Label = value" starts whole.
QString keptTogether(const QString& line)
{
    QString out = line;
    bool inLabel = true;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out[i];
        if (c == QLatin1Char(';')) {
            inLabel = true;
            ++i; // the blank after a field's semicolon is where a result may wrap
            continue;
        }
        if (c == QLatin1Char('=') && inLabel) {
            inLabel = false;
            for (qsizetype j = i + 1; j < out.size() && out[j] == QLatin1Char(' '); ++j)
                out[j] = QChar::Nbsp; // the padding of a percent stays with the value
            if (i > 0 && out[i - 1] == QLatin1Char(' '))
                out[i - 1] = QChar::Nbsp;
            continue;
        }
        if (inLabel && c == QLatin1Char(' '))
            out[i] = QChar::Nbsp;
    }
    return out;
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
    // A result too long for the box wraps: it is read without scrolling sideways.
    mTextView->setLineWrapMode(QTextEdit::WidgetWidth);
    mTextView->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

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
    const QFont font = reportFont();
    mTextView->setFont(font);
    QStringList lines = shownText(mReport.text()).split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = keptTogether(line);
    mTextView->setPlainText(lines.join(QLatin1Char('\n')));
    // The lines a wrapped result goes on to start under its first value, so that each result
    // stands apart as a block with its fields in one column.
    const double indent = QFontMetricsF(font).horizontalAdvance(QStringLiteral("Words/Min = "));
    QTextBlockFormat hanging;
    hanging.setLeftMargin(indent);
    hanging.setTextIndent(-indent);
    hanging.setBottomMargin(QFontMetricsF(font).height() / 3);
    QTextCursor cursor(mTextView->document());
    cursor.select(QTextCursor::Document);
    cursor.mergeBlockFormat(hanging);
    mTextView->moveCursor(QTextCursor::Start);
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
