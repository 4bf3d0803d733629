#include "training/ui/selftest/TimedReadTestPanel.h"

#include "core/files/LumFile.h"
#include "core/records/MiscRec.h"
#include "core/settings/GlobalOptions.h"
#include "core/ui/files/ObjUtilsQt.h"
#include "core/users/LumAdmin.h"
#include "platform/events/Clock.h"
#include "platform/qt/WindowPlacer.h"
#include "platform/text/MacRoman.h"
#include "training/selftest/WholeLineLayout.h"
#include "training/ui/selftest/TimedQuizPanel.h"

#include <QAbstractTextDocumentLayout>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextFrameFormat>
#include <QTextLayout>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kInitialWidth = 606;
constexpr int kInitialHeight = 423;
constexpr int kClockIntervalMs = 500;
constexpr int kTextSideMargin = 6;

std::uint32_t now()
{
    return platform::clock().tickCount();
}

// Story files hold Mac Roman, whoever wrote them.
QString storyText(const platform::MacRomanText& story)
{
    return QString::fromStdString(platform::macRomanToUtf8(story));
}

} // namespace

TimedReadTestPanel::TimedReadTestPanel(QWidget* parent)
    : QDialog(parent)
    , mTitleText(new QLabel(this))
    , mTextView(new QTextEdit(this))
    , mProgressLabel(new QLabel(this))
    , mDoneButton(new QPushButton(tr("Done"), this))
    , mCancelButton(new QPushButton(tr("Cancel"), this))
    , mBackToQuizButton(new QPushButton(tr("Back to Quiz"), this))
    , mTimedQuizPanel(new TimedQuizPanel(this))
    , mTimer(new QTimer(this))
    , mTest([this](std::int32_t percent, std::int32_t speed) { logScorePercent(percent, speed); })
{
    setWindowTitle(tr("Timed Test"));
    // Modal from its first showing: initializeBuf shows the story before the run begins, and a
    // window already up would not become modal.
    setWindowModality(Qt::ApplicationModal);
    mTitleText->setAlignment(Qt::AlignCenter);
    mTitleText->setTextFormat(Qt::PlainText);
    mTextView->setReadOnly(true);
    mTextView->setUndoRedoEnabled(false);
    mTextView->document()->setDocumentMargin(0); // the text area holds whole lines only
    mTextView->installEventFilter(this);
    mTextView->viewport()->installEventFilter(this);
    mProgressLabel->setMinimumWidth(160);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(mProgressLabel);
    buttons->addStretch();
    buttons->addWidget(mBackToQuizButton);
    buttons->addWidget(mCancelButton);
    buttons->addWidget(mDoneButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mTitleText);
    layout->addWidget(mTextView, 1);
    layout->addLayout(buttons);

    mTimer->setInterval(kClockIntervalMs);
    connect(mTimer, &QTimer::timeout, this, &TimedReadTestPanel::handleTimer);
    connect(mDoneButton, &QPushButton::clicked, this, &TimedReadTestPanel::DoneButton);
    connect(mCancelButton, &QPushButton::clicked, this, &TimedReadTestPanel::CancelButton);
    connect(mBackToQuizButton, &QPushButton::clicked, this, &TimedReadTestPanel::BackToQuizButton);
}

TimedReadTestPanel::~TimedReadTestPanel() = default;

void TimedReadTestPanel::initializeBuf(
    const platform::MacRomanText& story, const std::string& setName, const std::string& storyName)
{
    MiscRec misc;
    GlobalOptions::instance().getMiscValues(misc);
    resize(kInitialWidth, kInitialHeight);
    m_setName = setName;
    m_storyName = storyName;

    mDoneButton->show();
    mDoneButton->setDefault(true);
    mCancelButton->show();
    mBackToQuizButton->hide();
    mBackToQuizButton->setDefault(false);
    mTitleText->setText(tr("Timed Test in Normal Read Mode\nStory Set: %1, Story: %2")
                            .arg(QString::fromStdString(setName), QString::fromStdString(storyName)));
    mTextView->setFont(ObjUtilsQt::fontWithName(
        platform::macRomanToUtf8(misc.fontName.text()), misc.fontSize > 0 ? misc.fontSize : 12));
    mTextView->setPlainText(storyText(story));
    // Whole lines need no margin above or below, but the text keeps a little room beside it so
    // that no line runs against the frame or the scroll bar. Setting the text renews the
    // document's frame, so the room is given after it.
    QTextFrameFormat frame = mTextView->document()->rootFrame()->frameFormat();
    frame.setLeftMargin(kTextSideMargin);
    frame.setRightMargin(kTextSideMargin);
    mTextView->document()->rootFrame()->setFrameFormat(frame);
    // Each line, the blank ones between paragraphs too, takes exactly the font's line height
    // rounded up, the height the panel's size and the arrow keys count in; laid out with the
    // font's own fractional spacing the lines would drift from it and cut the area's last line.
    QTextBlockFormat lines;
    lines.setLineHeight(std::ceil(QFontMetricsF(mTextView->font()).lineSpacing()), QTextBlockFormat::FixedHeight);
    QTextCursor all(mTextView->document());
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(lines);
    mProgressLabel->clear();

    placeOnScreen();
    mTextView->verticalScrollBar()->setValue(0);
    mTest.begin(LumFile::getWordCount(story.bytes()), now());
    handleTimer();
    show();
    snapToWholeLines();
    raise();
    activateWindow();
    mTextView->setFocus();
    mTimer->start();
}

void TimedReadTestPanel::snapToWholeLines()
{
    // The chrome measured before showing can differ by a pixel from the laid-out panel's.
    layout()->activate();
    const int spare = mTextView->viewport()->height() % lineHeight();
    if (spare > 0 && height() - spare >= minimumSizeHint().height()) {
        const QRect frame = geometry();
        setGeometry(frame.x(), frame.y() + spare, frame.width(), frame.height() - spare);
    }
}

void TimedReadTestPanel::placeOnScreen()
{
    // The visible area less the window system's frame, so that the title bar stays on the screen.
    const QRect area = platform::WindowPlacer::windowArea(this);
    if (area.isEmpty())
        return;
    layout()->activate();
    const int chrome = height() - mTextView->viewport()->height();
    const WholeLineLayout::Frame frame
        = WholeLineLayout::panelFrame({area.x(), area.y(), area.width(), area.height()}, chrome, lineHeight());
    setGeometry(frame.x, frame.y, frame.width, frame.height);
}

int TimedReadTestPanel::lineHeight() const
{
    // The story's lines are laid out at this height (see initializeBuf); before any story, the
    // font's line height rounded up.
    const QTextBlockFormat format = mTextView->document()->firstBlock().blockFormat();
    if (format.lineHeightType() == QTextBlockFormat::FixedHeight)
        return static_cast<int>(format.lineHeight());
    return static_cast<int>(std::ceil(QFontMetricsF(mTextView->font()).lineSpacing()));
}

void TimedReadTestPanel::runModal()
{
    QEventLoop loop;
    mModalLoop = &loop;
    if (!isVisible())
        show();
    loop.exec();
    mModalLoop = nullptr;
    mTimer->stop();
    hide();
}

void TimedReadTestPanel::endRun()
{
    mTimer->stop();
    if (mModalLoop)
        mModalLoop->quit();
}

void TimedReadTestPanel::handleTimer()
{
    mProgressLabel->setText(QString::fromStdString(mTest.progressLabel(now())));
}

void TimedReadTestPanel::DoneButton()
{
    mTimer->stop();
    const int speed = mTest.stopReading(now());
    handleTimer();
    hide();
    mDoneButton->hide();
    mCancelButton->hide();
    mDoneButton->setDefault(false);
    mBackToQuizButton->show();
    mTimedQuizPanel->initializeSetName(m_setName, m_storyName, false);
    mTimedQuizPanel->setCompTime(speed);
    runQuiz();
}

void TimedReadTestPanel::BackToQuizButton()
{
    mTimer->stop();
    const int speed = mTest.stopReading(now());
    handleTimer();
    hide();
    mTimedQuizPanel->setCompTime(speed); // the answers given so far stay selected
    runQuiz();
}

void TimedReadTestPanel::runQuiz()
{
    mTimedQuizPanel->exec();
    mTimedQuizPanel->hide();
    const TimedReadTest::QuizOutcome outcome = mTimedQuizPanel->done() ? TimedReadTest::QuizOutcome::Done
        : mTimedQuizPanel->canceled()                                  ? TimedReadTest::QuizOutcome::Canceled
                                                                       : TimedReadTest::QuizOutcome::BackToStory;
    if (mTest.quizEnded(outcome, mTimedQuizPanel->percent(), now())) {
        endRun();
        return;
    }
    // A second look at the story: its time counts as reading time.
    mBackToQuizButton->setDefault(true);
    show();
    raise();
    activateWindow();
    mTextView->setFocus();
    mTimer->start();
}

void TimedReadTestPanel::CancelButton()
{
    if (!mCancelButton->isVisible())
        return;
    mTest.cancelReading(now());
    endRun();
}

void TimedReadTestPanel::reject()
{
    // Escape cancels only while Cancel is offered; a re-read ends through Back to Quiz.
    CancelButton();
}

void TimedReadTestPanel::logScorePercent(int percent, int speed)
{
    // A failed save has been told to the user by the users model.
    (void)LumAdmin::instance().logSelfScorePercent(percent, speed, m_setName, m_storyName);
}

bool TimedReadTestPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || (watched != mTextView && watched != mTextView->viewport()))
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const WholeLineLayout::Key which = key->key() == Qt::Key_Up ? WholeLineLayout::Key::Up
        : key->key() == Qt::Key_Down                            ? WholeLineLayout::Key::Down
                                                                : WholeLineLayout::Key::Other;
    QScrollBar* scroller = mTextView->verticalScrollBar();
    const int line = lineHeight();
    const int hidden = scroller->maximum() > 0 ? (scroller->maximum() + line - 1) / line : 0;
    // The position in whole lines, so the current line is the one at the top.
    const double position = hidden > 0 ? static_cast<double>(scroller->value()) / (hidden * line) : 0.0;
    const WholeLineLayout::Scroll scroll = WholeLineLayout::arrowKey(which, hidden, position, line);
    if (!scroll.handled)
        return QDialog::eventFilter(watched, event);
    if (scroll.moved)
        scroller->setValue(scroll.top);
    return true;
}
