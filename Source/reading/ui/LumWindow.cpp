/*
 * Builds the main reading window and joins its views to a pacing engine. The constructor wires the
 * parts in order of need: frame, margin options, text view, then the sources and speech the engine
 * takes, the engine itself and its timer. A loaded text is kept in the window and handed to the
 * engine with a start position. A margin changed by the user arrives as a notification and leads
 * to a new layout, and a request to close is passed on as a signal.
 */
#include "reading/ui/LumWindow.h"

#include "core/control/LumVersion.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/messages/NotificationNames.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "reading/CurrentOptionsSource.h"
#include "reading/CurrentReadingAverages.h"
#include "reading/CurrentSpeechPreferences.h"
#include "reading/DrawnMarginOptions.h"
#include "reading/MainViewModel.h"
#include "reading/MainViewPacing.h"
#include "reading/PacingEngine.h"
#include "reading/TTS.h"
#include "reading/TTSPacingSpeech.h"
#include "reading/presenters/BorderViewPresenter.h"
#include "reading/ui/BorderView.h"
#include "reading/ui/ControlView.h"
#include "reading/ui/MainViewExpert.h"
#include "reading/ui/PacingTimer.h"
#include "reading/ui/SliderControlView.h"

#include <QCloseEvent>
#include <QLabel>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

OptionsSource& viewOptions()
{
    // Created on the first call and not deleted, so the reference stays valid until the program
    // ends.
    static auto* source = new CurrentOptionsSource;
    return *source;
}

} // namespace

LumWindow::LumWindow(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("LumWindow"));
    // The margin frame holds the display view, which lays its text out in the frame's column;
    // the slider bar and the control bar stand below it.
    mBorderView = new BorderView;
    // Needs the border view's presenter, and the text view below takes a pointer to these options,
    // so the three are created in this order.
    mViewOptions = std::make_unique<DrawnMarginOptions>(viewOptions(), mBorderView->presenter());
    mMainView = new MainViewExpert(nullptr, mViewOptions.get());
    mBorderView->setContentView(mMainView);
    mSliderControlView = new SliderControlView;
    mControlView = new ControlView;
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The stretch of 1 gives spare height to the text frame; the two bars have none.
    column->addWidget(mBorderView, 1);
    column->addWidget(mSliderControlView);
    column->addWidget(mControlView);
    setCentralWidget(content);
    resize(800, 600);
    mFileNameStr = new QLabel(this);
    mFileNameStr->setObjectName(QStringLiteral("mFileNameStr"));
    statusBar()->addWidget(mFileNameStr, 1);
    setTitleLogon({});

    // Static, so it outlives the engine and the timer, which share it and so count time on the
    // same scale.
    static platform::InstalledClock clock;
    // The steps back come with the view's navigation.
    MainViewModel& model = mMainView->model();
    // The model belongs to mMainView and the lambdas hold it by reference, so they may run only
    // while that view lives.
    mPacingView = std::make_unique<MainViewPacing>(model,
        MainViewPacing::Navigation {
            [&model](TextOffset offset, bool& highlighted) { return model.backToPos(offset, highlighted); },
            [&model](bool& highlighted) { return model.backBlock(highlighted); },
            [&model] { model.lastPage(); },
        });
    mOptions = std::make_unique<CurrentOptionsSource>();
    mSpeechPrefs = std::make_unique<CurrentSpeechPreferences>();
    mAverages = std::make_unique<CurrentReadingAverages>();
    mSpeech = std::make_unique<TTSPacingSpeech>(TTS::instance());
    mPacing = std::make_unique<PacingEngine>(
        *mPacingView, *mOptions, clock, platform::NotificationCenter::instance(), *mSpeechPrefs, *mSpeech, *mAverages);
    mPacing->setHooks({[] { LumAlert::errorMessage(ErrorKeys::kEndOfDocument, 0, 1); }, {}, {}});
    mPacingTimer = new PacingTimer(*mPacing, clock, this);
    mPacing->observeCommands();
    platform::NotificationCenter::instance().addObserver(this, NotificationNames::kUpdateMarginsNotificationFromUser,
        [this](const platform::Notification&) { updateMargin(); });
}

LumWindow::~LumWindow()
{
    // The observer's lambda captures this, so it has to go before the views it uses.
    platform::NotificationCenter::instance().removeObserver(this);
    // takeCentralWidget hands over ownership, hence the delete. Left to the base class, the view
    // would be destroyed after the unique_ptr members, mViewOptions among them.
    delete takeCentralWidget(); // the view goes before the options it reads
}

void LumWindow::updateMargin()
{
    mMainView->model().refreshDisplay();
    mMainView->update();
    // Read after the refresh, so that the engine gets the percentage of the new layout.
    mPacing->setPercent(mMainView->model().getPercent());
}

bool LumWindow::event(QEvent* event)
{
    // Time spent in a modal dialog is not reading: play and bursts stop before it runs.
    if (event->type() == QEvent::WindowBlocked && (mPacing->playing() || mPacing->bursting()))
        mPacing->receiveStopPlaying();
    return QMainWindow::event(event);
}

void LumWindow::setTitleLogon(const std::string& userName)
{
    std::string title = LumVersion::lumVersionString();
    if (!userName.empty())
        title += " (User - " + userName + ")";
    setWindowTitle(QString::fromStdString(title));
}

void LumWindow::loadText(std::string bytes, TextEncoding encoding, bool fromClipboard)
{
    mText = std::move(bytes);
    mEncoding = encoding;
    m_curFileName.clear();
    m_bClipboardData = fromClipboard;
    // The engine is given mText because bytes has been moved from.
    mPacing->loadText(mText, encoding, 0);
}

void LumWindow::loadTextBuffer(std::string bytes, TextEncoding encoding, const std::string& path, std::int64_t position)
{
    mText = std::move(bytes);
    mEncoding = encoding;
    m_curFileName = path;
    mPacing->loadText(mText, encoding, position);
}

// Leaves the same state as loadText with fromClipboard true.
void LumWindow::loadTextFromClipboardBuffer(std::string bytes, TextEncoding encoding)
{
    mText = std::move(bytes);
    mEncoding = encoding;
    m_curFileName.clear();
    m_bClipboardData = true;
    mPacing->loadText(mText, encoding, 0);
}

void LumWindow::setFileLabel(const QString& label)
{
    mFileNameStr->setText(label);
}

void LumWindow::closeEvent(QCloseEvent* event)
{
    // Closing the main window ends the program the normal way, through the controller.
    event->ignore();
    emit closeRequested();
}
