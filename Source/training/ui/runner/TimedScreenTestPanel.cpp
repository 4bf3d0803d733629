#include "training/ui/runner/TimedScreenTestPanel.h"

#include "core/control/LumVersion.h"
#include "core/ui/files/ObjUtilsQt.h"
#include "core/users/LumAdmin.h"
#include "platform/text/MacRoman.h"
#include "reading/ui/engine/MainViewTest.h"
#include "reading/ui/images/QtPictureLoader.h"
#include "reading/ui/pacing/PacingTimer.h"
#include "training/runner/PacedImageList.h"
#include "training/runner/TimedScreenTest.h"
#include "training/ui/runner/MainViewTestRunView.h"
#include "training/ui/runner/TestScreenBorder.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// The program's own reader: the drill text's list, its pictures from the shared-support folder.
std::unique_ptr<PacedImages> readImageList(const std::string& set, const std::string& file)
{
    auto images = std::make_unique<PacedImageList>();
    QtPictureLoader pictures;
    images->list().loadImgFromSet(set, file, pictures);
    return images;
}

TimedScreenTestPanel::ImageLoader& imageLoader()
{
    static TimedScreenTestPanel::ImageLoader loader = readImageList;
    return loader;
}

TimedScreenTest::Frame visibleFrame()
{
    const QRect area = ObjUtilsQt::visibleRect();
    return {area.x(), area.y(), area.width(), area.height()};
}

QRect rectOf(const TimedScreenTest::Frame& f)
{
    return {f.x, f.y, f.width, f.height};
}

QString percentLabel(std::int32_t percent)
{
    return QStringLiteral("%1 percent").arg(percent);
}

} // namespace

TimedScreenTestPanel::TimedScreenTestPanel(QWidget* parent)
    : QDialog(parent)
    , mTextTypeTxt(new QLabel(this))
    , mStoryTxt(new QLabel(this))
    , mBorderView(new TestScreenBorder(this))
    , mMainView(new MainViewTest(mBorderView))
    , mPercentTxt(new QLabel(this))
    , mCancelButton(new QPushButton(tr("Cancel"), this))
    , mRunView(std::make_unique<MainViewTestRunView>(*mMainView))
    , mRunner(std::make_unique<TimedScreenTest>(*mRunView, mClock))
    , mTimer(new PacingTimer(
          PacingTimer::Client {[this] { myTimer(); }, [this] { return mRunner->nextWakeMicros(); }}, mClock, this))
{
    setObjectName(QStringLiteral("TimedScreenTestPanel"));
    setModal(true);
    QFont banner = mTextTypeTxt->font();
    banner.setBold(true);
    banner.setPointSizeF(banner.pointSizeF() * 1.2);
    mTextTypeTxt->setFont(banner);
    mTextTypeTxt->setAlignment(Qt::AlignCenter);
    mStoryTxt->setAlignment(Qt::AlignCenter);
    mStoryTxt->setTextFormat(Qt::PlainText);
    mBorderView->setView(mMainView);
    mMainView->setBorderView(mBorderView);
    mMainView->setMinimumSize(200, 100);
    // Room for the widest progress, so the text never has to wait for a new layout.
    mPercentTxt->setMinimumWidth(mPercentTxt->fontMetrics().horizontalAdvance(percentLabel(100)) + 4);
    // Return must not cancel a run by accident; Escape does, as Cancel does.
    mCancelButton->setAutoDefault(false);
    mCancelButton->setDefault(false);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(mPercentTxt);
    bottom->addStretch();
    bottom->addWidget(mCancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mTextTypeTxt);
    layout->addWidget(mStoryTxt);
    layout->addWidget(mBorderView, 1);
    layout->addLayout(bottom);

    mRunner->setHooks({[this](std::int32_t percent) { showPercent(percent); },
        [this] {
            finished();
            accept();
        },
        [this] { mTimer->reschedule(); }});
    connect(mCancelButton, &QPushButton::clicked, this, &TimedScreenTestPanel::CancelButton);
    resize(640, 460);
}

TimedScreenTestPanel::~TimedScreenTestPanel()
{
    // The runner must not call into the timer while both go.
    mRunner->setHooks({});
}

void TimedScreenTestPanel::setImageLoader(ImageLoader loader)
{
    imageLoader() = loader ? std::move(loader) : ImageLoader(readImageList);
}

void TimedScreenTestPanel::initialize()
{
    mPercentTxt->setText(percentLabel(0));
    mPercentTxt->show();
    if (m_pDispImg)
        mMainView->setGraphicsList(nullptr); // the view must not draw from the list let go here
    m_pDispImg.reset();
    mRunner->initialize();
    const std::string title = TimedScreenTest::title(
        LumVersion::lumVersion(), LumVersion::lumVersionString(), LumAdmin::instance().userName());
    setWindowTitle(QString::fromStdString(title));
}

void TimedScreenTestPanel::setText(const platform::MacRomanText& story)
{
    mMainView->initData(story.bytes(), TextEncoding::MacRoman);
}

void TimedScreenTestPanel::setText(const std::string& bytes, TextEncoding encoding)
{
    mMainView->initData(bytes, encoding);
}

void TimedScreenTestPanel::setStory(const std::string& name, bool isStory)
{
    const QString text = QString::fromStdString(name);
    mStoryTxt->setText(isStory ? tr("Story: %1").arg(text) : text);
}

void TimedScreenTestPanel::setBanner(bool comprehensionTest)
{
    mTextTypeTxt->setText(comprehensionTest ? tr("COMPREHENSION TEST IN PROGRESS") : tr("DRILL SESSION IN PROGRESS"));
}

void TimedScreenTestPanel::setTestOptions(const OptRec& rec)
{
    m_size = rectOf(TimedScreenTest::textRunFrame(visibleFrame(), rec.windowWidth, rec.windowHeight));
    mMainView->setOptions(rec);
    mRunner->setTestOptions(rec);
}

void TimedScreenTestPanel::setGraphicsFromSet(const std::string& setName, const std::string& fileName)
{
    m_size = ObjUtilsQt::visibleRect();
    mPercentTxt->hide();
    m_pDispImg = imageLoader()(setName, fileName);
    mRunner->setImages(m_pDispImg.get());
    // A list of the program's own is drawn by the view; a test's pictures only keep time.
    auto* list = dynamic_cast<PacedImageList*>(m_pDispImg.get());
    mMainView->setGraphicsList(list ? &list->list() : nullptr);
    const OptRec rec = TimedScreenTest::imageRunOptions(mRunner->options(), m_size.width());
    mMainView->setOptions(rec);
    mRunner->setTestOptions(rec);
}

void TimedScreenTestPanel::run()
{
    mRunner->run();
    applyFrame();
    mMainView->update();
}

void TimedScreenTestPanel::runModal()
{
    if (!mRunner->running())
        return; // cancelled already, or never started
    exec();
    hide();
}

bool TimedScreenTestPanel::canceled() const
{
    return mRunner->canceled();
}

std::int32_t TimedScreenTestPanel::getWPM() const
{
    return mRunner->getWPM();
}

bool TimedScreenTestPanel::measured() const
{
    return mRunner->measured();
}

void TimedScreenTestPanel::applyFrame()
{
    if (m_size.isEmpty())
        return;
    // The window's own geometry lies inside the window system's frame. A run frame that leaves
    // room for the title bar above it is the window's own size; one that does not (a run as tall
    // as the screen) holds the framed window, or the window system pushes it down and the bottom
    // row, the Cancel button, below the screen's edge.
    mAppliedMargins = windowFrameMargins();
    const QRect visible = ObjUtilsQt::visibleRect();
    const bool titleFits = m_size.top() - mAppliedMargins.top() >= visible.top();
    const QRect inner = titleFits ? m_size : m_size.marginsRemoved(mAppliedMargins);
    if (geometry() != inner)
        setGeometry(inner);
}

QMargins TimedScreenTestPanel::windowFrameMargins() const
{
    const QWindow* window = windowHandle();
    return window ? window->frameMargins() : QMargins();
}

void TimedScreenTestPanel::moveEvent(QMoveEvent* event)
{
    QDialog::moveEvent(event);
    // The window system tells the size of its frame only once it has framed the window, which
    // moves it: the run's frame is applied again then, and never again for a move by the user.
    if (isVisible() && windowFrameMargins() != mAppliedMargins)
        applyFrame();
}

void TimedScreenTestPanel::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The window system may place a new window by its own rules: the run's frame holds.
    applyFrame();
}

void TimedScreenTestPanel::myTimer()
{
    mRunner->tick();
}

void TimedScreenTestPanel::showPercent(std::int32_t percent)
{
    mPercentTxt->setText(percentLabel(percent));
}

void TimedScreenTestPanel::finished()
{
    mBorderView->resetMarginOverride();
    mTimer->reschedule(); // nothing runs any more: the timer stops
}

void TimedScreenTestPanel::CancelButton()
{
    mRunner->cancel();
    finished();
    QDialog::reject();
}

void TimedScreenTestPanel::reject()
{
    CancelButton();
}
