/*
 * Builds the reading window and joins its parts: the tool strip, the display view in its margin
 * frame, the two bars, the pacing engine and the presenter that holds the frame's rules. Commands
 * arrive as clicks, mapped keys or notifications; the presenter answers through FrameView, which
 * turns its requests into calls on the widgets, the view's model and the engine. The engine and
 * its timer drive each other through hooks set in the constructor. Bar visibility is kept in two
 * flags that every layout reads again. initForUser and cleanup are a pair around a user's session,
 * the first loading and the second storing the read time.
 */
#include "reading/ui/frame/LumWindow.h"

#include "core/control/LumVersion.h"
#include "core/files/HelpPageNames.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/messages/NotificationNames.h"
#include "core/messages/TooltipKeys.h"
#include "core/settings/CurrentPrefs.h"
#include "core/settings/PrefKeys.h"
#include "core/ui/files/ObjUtilsQt.h"
#include "platform/events/Clock.h"
#include "platform/events/NotificationCenter.h"
#include "platform/text/StringTables.h"
#include "reading/bars/BarImages.h"
#include "reading/bars/BorderViewPresenter.h"
#include "reading/bars/DrawnMarginOptions.h"
#include "reading/engine/MainViewModel.h"
#include "reading/frame/LumWindowPresenter.h"
#include "reading/frame/ReadingFrameLayout.h"
#include "reading/frame/ReadingFrameView.h"
#include "reading/pacing/CurrentReadingAverages.h"
#include "reading/pacing/MainViewPacing.h"
#include "reading/pacing/PacingEngine.h"
#include "reading/pacing/TTSPacingSpeech.h"
#include "reading/settings/CurrentOptionsSource.h"
#include "reading/settings/CurrentOptionsStore.h"
#include "reading/speech/CurrentSpeechPreferences.h"
#include "reading/speech/TTS.h"
#include "reading/stores/KeyMapping.h"
#include "reading/ui/bars/BarPictures.h"
#include "reading/ui/bars/BorderView.h"
#include "reading/ui/bars/ControlView.h"
#include "reading/ui/bars/SliderControlView.h"
#include "reading/ui/engine/MainViewExpert.h"
#include "reading/ui/frame/FileNameLabel.h"
#include "reading/ui/frame/SentenceSearchField.h"
#include "reading/ui/pacing/PacingTimer.h"
#include "reading/ui/stores/BookMarkNamePanel.h"
#include "reading/ui/stores/GotoBookMarkPanel.h"
#include "reading/ui/stores/QtKeyStrokes.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QRect toQRect(const FrameRect& r)
{
    return {r.x, r.y, r.width, r.height};
}

FrameRect toFrameRect(const QRect& r)
{
    return {r.x(), r.y(), r.width(), r.height()};
}

// The options the reading window's view follows: the logged-on user's.
OptionsSource& usersOptions()
{
    // Made at first use and never deleted, so a reference to it stays valid even while the
    // program's other statics are destroyed at exit.
    static auto* source = new CurrentOptionsSource;
    return *source;
}

// "upArrow.png" while the bar shows, "downArrow.png" while it is hidden.
QIcon arrowIcon(bool barShown)
{
    return QIcon(BarPictures::picture(barShown ? BarImages::kUpArrow : BarImages::kDownArrow));
}

QString tooltipText(const char* key)
{
    return QString::fromStdString(platform::StringTables::instance().text(TooltipKeys::kTable, key));
}

// The file label takes the tool strip's room that is left: in a narrower window the search
// field narrows, and in the narrowest the bar buttons show their arrows alone, so that the
// label keeps room for a name beside the word count.
constexpr int kWideToolStrip = 1000;
// With the two limits, a strip of 1000 or more has the 220 wide field and buttons with text, one
// of 760 to 999 has the 150 wide field and still the text, and one below 760 has the narrow field
// and arrows alone.
constexpr int kRoomyToolStrip = 760;
constexpr int kSearchFieldWidth = 220;
constexpr int kNarrowSearchFieldWidth = 150;

} // namespace

// What the frame's rules ask of the window, answered by its widgets, its display view and its
// pacing engine.
class LumWindow::FrameView final : public ReadingFrameView {
public:
    explicit FrameView(LumWindow& window)
        : mWindow(window)
    {
    }

    FrameRect visibleRect() override { return toFrameRect(mWindow.mVisibleRect()); }

    FrameRect windowFrame() override { return toFrameRect(mWindow.frameGeometry()); }

    void setWindowFrame(const FrameRect& frame) override
    {
        // The frame includes the title bar; the window's own geometry does not.
        const QRect outer = mWindow.frameGeometry();
        // resize() takes the inner size while move() takes the outer corner, hence the two
        // treatments. With an outer width of 816 and an inner width of 800 the borders take 16, so
        // a frame 1000 wide asks for an inner width of 984. The floor of 0 covers a frame smaller
        // than its own borders.
        const QRect inner = mWindow.geometry();
        mWindow.resize(std::max(frame.width - (outer.width() - inner.width()), 0),
            std::max(frame.height - (outer.height() - inner.height()), 0));
        mWindow.move(frame.x, frame.y);
    }

    void showBars(bool sliderShown, bool controlShown) override { mWindow.showBars(sliderShown, controlShown); }

    void refreshDisplay() override { model().refreshDisplay(); }
    void announcePercent() override { mWindow.mPacing->setPercent(model().getPercent()); }
    bool doesXNumLinesFit(std::int32_t count) override { return model().doesXNumLinesFit(count); }
    std::int32_t longestLine() override { return model().longestLine(); }
    void setFontAttribute(const FontRec& font) override { model().setFontAttribute(font); }
    TextOffset position() override { return model().position(); }
    void setPosition(TextOffset offset) override { model().setPosition(offset); }

    TextOffset textLength() override
    {
        // The model reports the size through the reference; the buffer it returns is not needed
        // here.
        TextOffset size = 0;
        model().bufferAndSize(size);
        return size;
    }

    void runBookMarkNamePanel(const std::string& path, std::int32_t position) override
    {
        // The panel is made once with the window and used again at each call, so it must be given
        // its path and position before exec(), which returns only when the user has finished with
        // it.
        BookMarkNamePanel* panel = mWindow.mBookMarkNamePanel;
        panel->initializeWithFilePath(path, position);
        panel->exec();
        panel->hide();
    }

    std::optional<std::int32_t> runGotoBookMarkPanel(const std::string& path) override
    {
        GotoBookMarkPanel* panel = mWindow.mGotoBookMarkPanel;
        panel->initializeWithFilePath(path);
        panel->exec();
        panel->hide();
        // A canceled panel answers with no value, which keeps it apart from a bookmark at position
        // 0. The text length is asked for only after the panel has closed.
        if (panel->canceled())
            return std::nullopt;
        return panel->position(textLength());
    }

private:
    MainViewModel& model() { return mWindow.mMainView->model(); }

    LumWindow& mWindow;
};

// Some members are made from others: the margin options need the border view's presenter, and the
// display view needs those options. Members are initialized in the order of their declaration, so
// that order in the class must keep the border view before the options and the options before the
// view.
LumWindow::LumWindow(QWidget* parent)
    : QMainWindow(parent)
    , mContent(new QWidget(this))
    , mToolStrip(new QWidget(mContent))
    , mBorderView(new BorderView(mContent))
    , mViewOptions(std::make_unique<DrawnMarginOptions>(usersOptions(), mBorderView->presenter()))
    , mMainView(new MainViewExpert(nullptr, mViewOptions.get()))
    , mSliderControlView(new SliderControlView(mContent))
    , mControlView(new ControlView(mContent))
    , mBookMarkNamePanel(new BookMarkNamePanel(this))
    , mGotoBookMarkPanel(new GotoBookMarkPanel(this))
    , mFrameStoreTimer(new QTimer(this))
    , mVisibleRect([] { return ObjUtilsQt::visibleRect(); })
{
    setObjectName(QStringLiteral("LumWindow"));
    mBorderView->setContentView(mMainView);
    // The display view has the keyboard; the keys it does not use reach the key map here.
    mMainView->setFocusPolicy(Qt::StrongFocus);
    // The strip comes before the event filter and before showBars, because layoutContent, which
    // both lead to, uses the strip's buttons and search field without checking them.
    buildToolStrip();
    mContent->installEventFilter(this);
    setCentralWidget(mContent);
    resize(800, 600);
    setTitleLogon({});

    // One clock serves both the engine and its timer, so the wake-up times the engine answers and
    // the waits the timer works out are measured on the same scale.
    static platform::InstalledClock clock;
    auto& center = platform::NotificationCenter::instance();
    // The steps back come with the view's navigation.
    MainViewModel& model = mMainView->model();
    // The functions capture the model inside mMainView, not a local copy, so they work after the
    // constructor has returned and for as long as the display view lives.
    mPacingView = std::make_unique<MainViewPacing>(model,
        MainViewPacing::Navigation {
            [&model](TextOffset offset, bool& highlighted) { return model.backToPos(offset, highlighted); },
            [&model](bool& highlighted) { return model.backBlock(highlighted); },
            [&model] { model.lastPage(); },
        });
    mOptions = std::make_unique<CurrentOptionsSource>();
    mOptionsStore = std::make_unique<CurrentOptionsStore>();
    mSpeechPrefs = std::make_unique<CurrentSpeechPreferences>();
    mAverages = std::make_unique<CurrentReadingAverages>();
    mSpeech = std::make_unique<TTSPacingSpeech>(TTS::instance());
    // The engine takes its helpers by reference and the window owns them all, so they have to
    // exist before this line and must not be replaced while the engine is in use.
    mPacing
        = std::make_unique<PacingEngine>(*mPacingView, *mOptions, clock, center, *mSpeechPrefs, *mSpeech, *mAverages);
    mPacing->setHooks({
        [] { LumAlert::errorMessage(ErrorKeys::kEndOfDocument, 0, 1); },
        // Tool tips are off while text plays, for those who have them on.
        [&center](bool on) {
            // The post also reaches this window's own observer, added further down, so the strip's
            // tips go off and on with play. For a user who has tips turned off nothing is posted,
            // and the end of play cannot bring them up.
            if (CurrentPrefs::instance().boolValue(PrefKeys::kTooltips))
                center.post(NotificationNames::kTurnOnToolTipsNotification, platform::NotificationObject::flag(on));
        },
        {},
    });
    // A due chunk is painted within the wake-up that builds it, not at one more turn of the loop.
    mPacingTimer = new PacingTimer({[this] { mMainView->paintingAtOnce([this] { mPacing->tick(); }); },
                                       [this] { return mPacing->nextWakeMicros(); }},
        clock, this);
    // This closes the circle: the engine reports a changed schedule, the timer asks nextWakeMicros
    // for the next moment, and its wake-up calls tick. The hook uses mPacingTimer, so it is set
    // after the timer is made, and commands are observed only once both are in place.
    mPacing->setScheduleHook([this] { mPacingTimer->reschedule(); });
    mPacing->observeCommands();

    // Once a speed is typed on the control bar, the keys are the display view's again.
    ControlView* bar = controlView();
    connect(bar, &ControlView::speedEntryEnded, mMainView, [this] { mMainView->setFocus(Qt::OtherFocusReason); });
    mFrameView = std::make_unique<FrameView>(*this);
    // The bookmarks are passed as a function rather than an object, so the current user's are
    // looked up when the presenter asks and not fixed at construction, before anyone may have
    // logged on.
    mPresenter = std::make_unique<LumWindowPresenter>(
        *mFrameView, *mOptionsStore, center, [] { return BookMarks::forCurrentUser(); });
    mPresenter->observeCommands();
    center.addObserver(this, NotificationNames::kTurnOnToolTipsNotification,
        [this](const platform::Notification& n) { turnOnToolTips(n.object.boolValue()); });
    center.addObserver(
        this, NotificationNames::kSentenceSearchNotification, [this](const platform::Notification&) { searchField(); });

    // A move or resize is stored once it has ended, not at every step of a drag.
    mFrameStoreTimer->setSingleShot(true);
    mFrameStoreTimer->setInterval(kFrameStoreDelayMs);
    connect(mFrameStoreTimer, &QTimer::timeout, this, [this] { mPresenter->windowDidMoveOrResize(); });
    // The bars' first state is set directly rather than through the presenter; this also gives the
    // two buttons their first arrows and runs the first layout.
    showBars(true, true);
}

// True from a move or resize until its frame is stored, by the timer or by storePendingFrame.
bool LumWindow::frameStorePending() const
{
    return mFrameStoreTimer->isActive();
}

// The observers' functions capture this window, so they have to leave the center with it; a later
// notification would otherwise call into a destroyed object.
LumWindow::~LumWindow()
{
    platform::NotificationCenter::instance().removeObserver(this);
}

void LumWindow::buildToolStrip()
{
    mToolStrip->setObjectName(QStringLiteral("ToolStrip"));
    auto* label = new QLabel(tr("Find sentence:"), mToolStrip);
    mSearchWordField = new SentenceSearchField(mToolStrip);
    mSearchWordField->setObjectName(QStringLiteral("SearchWordField"));
    mSearchWordField->setPlaceholderText(tr("word or phrase"));
    mSearchWordField->setClearButtonEnabled(true);
    mSearchWordField->setMinimumWidth(kSearchFieldWidth);
    label->setBuddy(mSearchWordField);
    mFileNameStr = new FileNameLabel(mToolStrip);
    mFileNameStr->setObjectName(QStringLiteral("FileNameStr"));
    const auto button = [this](const QString& text) {
        auto* b = new QToolButton(mToolStrip);
        b->setText(text);
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setAutoRaise(true);
        // Buttons never take the keyboard from the display view: Space is the play key.
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    mVideoButton = button(tr("Tutorial"));
    mTopControlButton = button(tr("Slider Bar"));
    mTopControlButton->setObjectName(QStringLiteral("TopControlButton"));
    mBottomControlButton = button(tr("Control Bar"));
    mBottomControlButton->setObjectName(QStringLiteral("BottomControlButton"));

    auto* row = new QHBoxLayout(mToolStrip);
    row->setContentsMargins(8, 2, 8, 2);
    row->addWidget(label);
    row->addWidget(mSearchWordField);
    row->addSpacing(12);
    // Only the file label has a stretch factor, so it takes the width the other widgets leave
    // over.
    row->addWidget(mFileNameStr, 1);
    row->addWidget(mVideoButton);
    row->addWidget(mTopControlButton);
    row->addWidget(mBottomControlButton);

    // The field sends its whole text when Return is pressed, never while it is typed.
    connect(mSearchWordField, &QLineEdit::returnPressed, this, &LumWindow::searchField);
    connect(mSearchWordField, &SentenceSearchField::escapePressed, this,
        [this] { mMainView->setFocus(Qt::ShortcutFocusReason); });
    connect(mTopControlButton, &QToolButton::clicked, this, &LumWindow::sliderControlToggle);
    connect(mBottomControlButton, &QToolButton::clicked, this, &LumWindow::controlToggle);
    connect(mVideoButton, &QToolButton::clicked, this, &LumWindow::videoButton);
}

// The stop is sent only if something is running, and the event then goes on to the base class, so
// the blocking itself is handled as usual.
bool LumWindow::event(QEvent* event)
{
    // Time spent in a modal dialog is not reading: play and bursts stop before it runs.
    if (event->type() == QEvent::WindowBlocked && (mPacing->playing() || mPacing->bursting()))
        mPacing->receiveStopPlaying();
    return QMainWindow::event(event);
}

// The content widget has no layout manager; its children get their places here. The event is only
// watched, and the base class decides whether it goes further.
bool LumWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mContent && event->type() == QEvent::Resize)
        layoutContent();
    return QMainWindow::eventFilter(watched, event);
}

// The key map has the first say. A stroke it uses is accepted and travels no further; one it does
// not use, or one with no stroke form, gets the main window's ordinary handling.
void LumWindow::keyPressEvent(QKeyEvent* event)
{
    // Keys typed in the search field never get here: the field keeps them all.
    if (const auto stroke = QtKeyStrokes::strokeOf(*event)) {
        if (KeyMapping::instance().keyPressed(
                stroke->keyCode, stroke->shift, stroke->control, platform::NotificationCenter::instance())) {
            event->accept();
            return;
        }
    }
    QMainWindow::keyPressEvent(event);
}

void LumWindow::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    // Starting a running timer begins its wait again, so a drag keeps putting the store off until
    // the window has been still for kFrameStoreDelayMs. Moves made by the program through
    // setWindowFrame come this way too.
    mFrameStoreTimer->start();
}

void LumWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    mFrameStoreTimer->start();
}

// Stores a waiting frame at once instead of after the delay. The timer is stopped first, so the
// same move is not stored a second time; with nothing waiting, nothing is written.
void LumWindow::storePendingFrame()
{
    if (!mFrameStoreTimer->isActive())
        return;
    mFrameStoreTimer->stop();
    mPresenter->windowDidMoveOrResize();
}

void LumWindow::setTitleLogon(const std::string& userName)
{
    std::string title = LumVersion::lumVersionString();
    if (!userName.empty())
        title += " (User - " + userName + ")";
    setWindowTitle(QString::fromStdString(title));
}

// The read time goes into the engine before the notifications are posted, so observers that ask
// for it find this user's value. cleanup writes it back under the same key, so both must run while
// the same user's preferences are current.
void LumWindow::initForUser()
{
    mPacing->setReadTimeSeconds(CurrentPrefs::instance().doubleValue(PrefKeys::kReadTime));
    auto& center = platform::NotificationCenter::instance();
    center.post(NotificationNames::kSetWordsPerMinuteNotification, platform::NotificationObject::integer(-1));
    center.post(NotificationNames::kSetLastTraditionalNotification, platform::NotificationObject::integer(-1));
    center.post(NotificationNames::kSetAverageActualNotification);
}

void LumWindow::cleanup()
{
    storePendingFrame();
    CurrentPrefs::instance().setDoubleValue(mPacing->readTimeSeconds(), PrefKeys::kReadTime);
}

// The loaded text.

void LumWindow::loadTextBuffer(std::string bytes, TextEncoding encoding, const std::string& path, std::int64_t position)
{
    // The window takes ownership of the bytes first and hands the engine the member, not the
    // parameter. A view of the text therefore stays valid after this call, until the next load
    // replaces mText.
    mText = std::move(bytes);
    mEncoding = encoding;
    mPresenter->setCurFileName(path);
    mPacing->loadText(mText, encoding, position);
}

void LumWindow::loadTextFromClipboardBuffer(std::string bytes, TextEncoding encoding)
{
    // A clipboard text has no file, so it is loaded with an empty path and from offset 0.
    loadTextBuffer(std::move(bytes), encoding, {}, 0);
    m_bClipboardData = true;
}

void LumWindow::loadText(std::string bytes, TextEncoding encoding, bool fromClipboard)
{
    loadTextBuffer(std::move(bytes), encoding, {}, 0);
    m_bClipboardData = fromClipboard;
}

const std::string& LumWindow::curFileName() const
{
    return mPresenter->curFileName();
}

void LumWindow::setFileLabel(const QString& label)
{
    mFileNameStr->setText(label);
    // The tip holds the full text because the label may draw a shortened one. turnOnToolTips
    // leaves this tip alone.
    mFileNameStr->setToolTip(label);
}

QWidget* LumWindow::marginFrame() const
{
    return mBorderView;
}

// Null once setSliderBar has put a widget of another class in this place, so callers must check;
// controlView follows the same rule.
SliderControlView* LumWindow::sliderControlView() const
{
    return qobject_cast<SliderControlView*>(mSliderControlView);
}

ControlView* LumWindow::controlView() const
{
    return qobject_cast<ControlView*>(mControlView);
}

// The bars.

void LumWindow::setSliderViewHidden(bool hide)
{
    // The widgets do not change here: the presenter decides, and the bars follow when it calls
    // showBars through FrameView. The control bar and both toggles take the same way.
    mPresenter->setSliderViewHidden(hide);
}

void LumWindow::setControlViewHidden(bool hide)
{
    mPresenter->setControlViewHidden(hide);
}

void LumWindow::sliderControlToggle()
{
    mPresenter->sliderControlToggle();
}

void LumWindow::controlToggle()
{
    mPresenter->controlToggle();
}

void LumWindow::setSliderBar(QWidget* bar)
{
    replaceBar(mSliderControlView, bar);
}

void LumWindow::setControlBar(QWidget* bar)
{
    replaceBar(mControlView, bar);
}

// Puts a new bar in the place of one of the two members, which is passed by reference so that it
// can be changed. Null is ignored, and so is the bar already there, which would otherwise be
// deleted and then used. The content widget becomes the new bar's owner, and the old bar is
// deleted along with its signal connections. setParent hides a widget, so the closing layout is
// also what makes the new bar visible if its flag is on.
void LumWindow::replaceBar(QWidget*& place, QWidget* bar)
{
    if (bar == nullptr || bar == place)
        return;
    bar->setParent(mContent);
    delete place;
    place = bar;
    layoutContent();
}

// The flags are kept because a later resize lays the content out from them, without asking the
// presenter again.
void LumWindow::showBars(bool sliderShown, bool controlShown)
{
    mSliderShown = sliderShown;
    mControlShown = controlShown;
    mTopControlButton->setIcon(arrowIcon(sliderShown));
    mBottomControlButton->setIcon(arrowIcon(controlShown));
    layoutContent();
}

void LumWindow::layoutContent()
{
    const ReadingFrameLayout::Frames frames
        = ReadingFrameLayout::layout(mContent->width(), mContent->height(), mSliderShown, mControlShown);
    const int strip = frames.toolStrip.width;
    const Qt::ToolButtonStyle barButtons
        = strip >= kRoomyToolStrip ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly;
    // Button style and field width are set before the strip gets its geometry, so its row is
    // arranged for the new width with the sizes that belong to it.
    mTopControlButton->setToolButtonStyle(barButtons);
    mBottomControlButton->setToolButtonStyle(barButtons);
    mSearchWordField->setMinimumWidth(strip >= kWideToolStrip ? kSearchFieldWidth : kNarrowSearchFieldWidth);
    mToolStrip->setGeometry(toQRect(frames.toolStrip));
    mBorderView->setGeometry(toQRect(frames.marginFrame));
    mSliderControlView->setGeometry(toQRect(frames.sliderBar));
    mControlView->setGeometry(toQRect(frames.controlBar));
    mSliderControlView->setVisible(mSliderShown);
    mControlView->setVisible(mControlShown);
}

// The tool strip.

void LumWindow::searchField()
{
    // Return in the field and the search notification both end here, so a key mapped to the search
    // first leads to the empty field and, once it holds text, runs the search.
    const std::string text = mSearchWordField->text().toStdString();
    if (text.empty()) {
        // Nothing to look for yet: the field takes the keyboard for the text.
        mSearchWordField->setFocus(Qt::ShortcutFocusReason);
        return;
    }
    // Only a hit updates the engine's percent from the model; a failed search leaves it as it was.
    if (mMainView->model().searchString(text))
        mPacing->setPercent(mMainView->model().getPercent());
}

QLineEdit* LumWindow::searchWordField() const
{
    return mSearchWordField;
}

// An empty string removes a widget's tip, so turning tips off needs no other state.
void LumWindow::turnOnToolTips(bool on)
{
    mTopControlButton->setToolTip(on ? tooltipText(TooltipKeys::kTopControl) : QString());
    mBottomControlButton->setToolTip(on ? tooltipText(TooltipKeys::kBottomControl) : QString());
    mSearchWordField->setToolTip(on ? tooltipText(TooltipKeys::kSearchSentence) : QString());
}

void LumWindow::videoButton()
{
    ObjUtilsQt::openHelpPage(HelpPageNames::kReadingModeTutorial);
}

// The function is called anew whenever the presenter asks for the visible area, so a new source
// counts from the next request on. It must not be empty, since calling an empty function throws.
void LumWindow::setVisibleRectSource(std::function<QRect()> source)
{
    mVisibleRect = std::move(source);
}

// The ignored event keeps the window open, so whoever receives closeRequested has to bring the
// closing about.
void LumWindow::closeEvent(QCloseEvent* event)
{
    // Closing the main window ends the program the normal way, through the controller.
    event->ignore();
    emit closeRequested();
}
