#include "reading/ui/LumWindow.h"

#include "core/control/LumVersion.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "reading/CurrentOptionsSource.h"
#include "reading/CurrentReadingAverages.h"
#include "reading/CurrentSpeechPreferences.h"
#include "reading/MainViewModel.h"
#include "reading/MainViewPacing.h"
#include "reading/PacingEngine.h"
#include "reading/TTS.h"
#include "reading/TTSPacingSpeech.h"
#include "reading/ui/MainViewExpert.h"
#include "reading/ui/PacingTimer.h"

#include <QCloseEvent>

LumWindow::LumWindow(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("LumWindow"));
    mMainView = new MainViewExpert(this);
    setCentralWidget(mMainView);
    resize(800, 600);
    setTitleLogon({});

    static platform::InstalledClock clock;
    // The steps back come with the view's navigation.
    MainViewModel& model = mMainView->model();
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
}

LumWindow::~LumWindow() = default;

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
    m_bClipboardData = fromClipboard;
    mPacing->loadText(mText, encoding, 0);
}

void LumWindow::closeEvent(QCloseEvent* event)
{
    // Closing the main window ends the program the normal way, through the controller.
    event->ignore();
    emit closeRequested();
}
