/*
 * Hosts a game machine in a modal dialog and carries everything between the two. Keys, clicks and
 * timer ticks go to the machine; title, counts, button states and smileys come back through
 * PanelView. A derived panel hands over its view and machine in its constructor. After that
 * initialize() readies the game and starts the timer, and runModal() shows the dialog. Done,
 * Escape and a return to the course all close it through done(), which stops the timer and drops
 * the run's observers.
 */
#include "games/ui/machine/GameBasePanel.h"

#include "core/files/ObjUtils.h"
#include "games/machine/GameMachine.h"
#include "games/machine/GameMachineServices.h"
#include "games/machine/GameMachineView.h"
#include "games/machine/GameRandom.h"
#include "games/ui/machine/GameOptionsPanel.h"
#include "games/ui/machine/GameSoundPlayer.h"
#include "platform/events/Clock.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kSmileySize = 28;
static_assert(GameBasePanel::kSmileyCount == GameMachine::kSmileyCount);

// The machine's view of the panel.
class PanelView final : public GameMachineView {
public:
    explicit PanelView(GameBasePanel& panel)
        : mPanel(panel)
    {
    }
    void showTitle(const std::string& title) override { mPanel.showTitle(title); }
    void showScores(const GameScores& scores) override { mPanel.showScores(scores); }
    void showButtons(const GameButtons& buttons) override { mPanel.showButtons(buttons); }
    void displaySmile(int index, bool enabled) override { mPanel.displaySmile(index, enabled); }
    void showOptions(const GameOptionsRec& options) override { mPanel.showOptions(options); }
    void backToCourse() override { mPanel.backToCourse(); }

private:
    // The panel owns this view, so the reference stays valid for the view's whole life.
    GameBasePanel& mPanel;
};

platform::Clock& installedClock()
{
    // Returned by reference, so it has to outlive the call; a static object does.
    static platform::InstalledClock clock; // follows a clock a test installs
    return clock;
}

// Keys without a value of their own become Other and are still offered to the machine, whose
// answer decides whether QDialog gets them.
GameKey gameKeyOf(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return GameKey::Left;
    case Qt::Key_Right:
        return GameKey::Right;
    case Qt::Key_Up:
        return GameKey::Up;
    case Qt::Key_Down:
        return GameKey::Down;
    case Qt::Key_Space:
        return GameKey::Space;
    case Qt::Key_Z:
        return GameKey::Z;
    case Qt::Key_X:
        return GameKey::X;
    default:
        return GameKey::Other;
    }
}

QPushButton* mainButton(const QString& title, QWidget* parent)
{
    auto* button = new QPushButton(title, parent);
    // The keys belong to the game: no button takes the focus, and only Done answers Return.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    button->setMinimumWidth(button->sizeHint().width() + 12);
    return button;
}

QLabel* countText(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setMinimumWidth(60);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

// PanelView receives the panel while it is still being built, which works because its constructor
// only stores the reference. There is no machine yet: a derived constructor makes one from
// services() and passes it to setMachine().
GameBasePanel::GameBasePanel(std::int32_t game, QWidget* parent)
    : QDialog(parent)
    , m_gameNumber(game)
    , mView(std::make_unique<PanelView>(*this))
    , mSounds(std::make_unique<GameSoundPlayer>())
    , mViewArea(new QVBoxLayout)
    , mHintText(new QLabel(tr("Press the space bar to start a game, and again to stop it."), this))
    , mLevelText(countText(this))
    , mCorrectText(countText(this))
    , mIncorrectText(countText(this))
    , mGamesWonText(countText(this))
    , mResetCurrentGameButton(mainButton(tr("Reset Current Game"), this))
    , mResetGamesWonButton(mainButton(tr("Reset Games Won"), this))
    , mOptionsButton(mainButton(tr("Options..."), this))
    , mDoneButton(mainButton(tr("Done"), this))
    , mGameOptionsPanel(new GameOptionsPanel(this))
    , m_pTimer(new QTimer(this))
{
    setModal(true);
    setFocusPolicy(Qt::StrongFocus);
    mDoneButton->setDefault(true);
    mHintText->setAlignment(Qt::AlignCenter);
    mHintText->setWordWrap(true); // a hint of two sentences must not widen the panel

    auto* smileys = new QHBoxLayout;
    smileys->addStretch();
    for (int i = 0; i < kSmileyCount; ++i) {
        mSmileys[static_cast<std::size_t>(i)] = new QLabel(this);
        mSmileys[static_cast<std::size_t>(i)]->setFixedSize(kSmileySize, kSmileySize);
        smileys->addWidget(mSmileys[static_cast<std::size_t>(i)]);
    }
    smileys->addStretch();

    auto* counts = new QHBoxLayout;
    auto addCount = [this, counts](const QString& caption, QLabel* value) {
        if (counts->count() > 0)
            counts->addSpacing(24); // each count reads apart from the next
        counts->addWidget(new QLabel(caption, this));
        counts->addWidget(value);
    };
    addCount(tr("Level:"), mLevelText);
    addCount(tr("Right:"), mCorrectText);
    addCount(tr("Wrong:"), mIncorrectText);
    addCount(tr("Games Won:"), mGamesWonText);
    counts->addStretch();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(mResetCurrentGameButton);
    buttons->addWidget(mResetGamesWonButton);
    buttons->addWidget(mOptionsButton);
    buttons->addStretch();
    buttons->addWidget(mDoneButton);

    auto* layout = new QVBoxLayout(this);
    // The stretch of 1 sends spare height to the game's view instead of the rows below it.
    layout->addLayout(mViewArea, 1);
    layout->addWidget(mHintText);
    layout->addLayout(smileys);
    layout->addLayout(counts);
    layout->addLayout(buttons);

    // Qt's default coarse timer may miss its interval by up to 5 percent; the precise type aims at
    // millisecond accuracy.
    m_pTimer->setTimerType(Qt::PreciseTimer);
    m_pTimer->setInterval(GameMachine::kTickMilliseconds);
    connect(m_pTimer, &QTimer::timeout, this, [this] {
        if (mMachine)
            mMachine->tick();
    });
    connect(mDoneButton, &QPushButton::clicked, this, &GameBasePanel::DoneButton);
    connect(mOptionsButton, &QPushButton::clicked, this, &GameBasePanel::OptionsButton);
    connect(mResetGamesWonButton, &QPushButton::clicked, this, &GameBasePanel::ResetGamesWonButton);
    connect(mResetCurrentGameButton, &QPushButton::clicked, this, &GameBasePanel::ResetCurrentGameButton);
}

GameBasePanel::~GameBasePanel()
{
    // A handler may hold this panel's address, as the one in FlashGamePanel does, and the
    // notification center is shared. One left behind would be called on a destroyed panel.
    platform::NotificationCenter::instance().removeObserver(&mRunObservations);
}

// Usable from a derived class's initializer list, because mView and mSounds are already made by
// then.
GameMachineServices GameBasePanel::services()
{
    return {*mView, *mSounds, installedClock(), GameRandom::shared()};
}

void GameBasePanel::setMachine(std::unique_ptr<GameMachine> machine)
{
    mMachine = std::move(machine);
}

void GameBasePanel::setGameView(QWidget* view)
{
    // The derived panels make their views without a parent; from here on Qt deletes the view with
    // the panel.
    view->setParent(this);
    mViewArea->addWidget(view);
}

void GameBasePanel::setHintText(const QString& text)
{
    mHintText->setText(text);
}

void GameBasePanel::observeWhileRunning(std::string name, platform::NotificationCenter::Handler handler)
{
    // The address of mRunObservations is the key for all observers of a run, so that one
    // removeObserver call can drop them together.
    platform::NotificationCenter::instance().addObserver(&mRunObservations, std::move(name), std::move(handler));
}

bool GameBasePanel::initialize()
{
    endRun(); // whatever a run that ended without this panel's knowledge left behind
    if (!mMachine)
        return false;
    // A picture that cannot be loaded gives a null pixmap, and displaySmile() then leaves its
    // label empty.
    mSmileyImage = QPixmap(QString::fromStdString(ObjUtils::internalPath() + GameMachine::smileyImage(m_gameNumber)));
    // The view is reset before the machine is readied, so that the reset cannot wipe out what the
    // machine puts on it.
    initializeView();
    if (!mMachine->initialize())
        return false;
    // Reached only with a readied machine, so a failed start leaves neither observers nor a
    // running timer. Observers are added before the timer starts and are in place for the first
    // tick.
    gameReadied();
    m_pTimer->start();
    return true;
}

void GameBasePanel::runModal()
{
    // The dialog itself takes the focus, so that the space bar and arrows arrive in
    // keyPressEvent().
    setFocus();
    exec();
    hide();
}

void GameBasePanel::setFromCourse()
{
    if (mMachine)
        mMachine->setFromCourse();
}

void GameBasePanel::setGameOptionsTextFile(
    const platform::MacRomanText& textFile, std::int16_t level, std::int32_t colors)
{
    if (mMachine)
        mMachine->setGameOptionsTextFile(textFile, level, colors);
}

bool GameBasePanel::completed() const
{
    return mMachine && mMachine->completed();
}

// The course's settings go to a machine that is already readied, and before runModal() blocks
// until the dialog closes. False means either that the game could not start or that it was not
// completed.
bool GameBasePanel::playFromCourse(const platform::MacRomanText& textFile, std::int16_t level, std::int32_t colors)
{
    if (!initialize())
        return false;
    setFromCourse();
    setGameOptionsTextFile(textFile, level, colors);
    runModal();
    return completed();
}

bool GameBasePanel::ticking() const
{
    return m_pTimer->isActive();
}

QLabel* GameBasePanel::smiley(int index) const
{
    // Smileys count from 1: index 1 is array entry 0. Null for other values lets displaySmile()
    // ignore them.
    return index >= 1 && index <= kSmileyCount ? mSmileys[static_cast<std::size_t>(index - 1)] : nullptr;
}

// The machine is told while the run is still on; the dialog then closes whatever the machine
// returns.
void GameBasePanel::DoneButton()
{
    if (mMachine)
        (void)mMachine->doneButton(); // a failed save has been told
    done(QDialog::Accepted);
}

void GameBasePanel::OptionsButton()
{
    if (!mMachine)
        return;
    mGameOptionsPanel->initializeGame(m_gameNumber, mMachine->options(), mMachine->textList());
    // This is a nested event loop, so the tick timer keeps firing while the options are open. The
    // machine gets the new options only if the options panel reports that it was done.
    mGameOptionsPanel->exec();
    mGameOptionsPanel->hide();
    if (mGameOptionsPanel->isDone())
        mMachine->optionsAccepted(mGameOptionsPanel->gameOptions());
}

void GameBasePanel::ResetGamesWonButton()
{
    if (mMachine)
        mMachine->resetGamesWonButton();
}

void GameBasePanel::ResetCurrentGameButton()
{
    if (mMachine)
        mMachine->resetCurrentGameButton();
}

void GameBasePanel::showTitle(const std::string& title)
{
    setWindowTitle(QString::fromStdString(title));
}

void GameBasePanel::showScores(const GameScores& scores)
{
    mLevelText->setText(QString::fromStdString(scores.level));
    mCorrectText->setNum(scores.right);
    mIncorrectText->setNum(scores.wrong);
    mGamesWonText->setNum(scores.gamesWon);
}

void GameBasePanel::showButtons(const GameButtons& buttons)
{
    mDoneButton->setText(buttons.doneIsCancel ? tr("Cancel") : tr("Done"));
    mDoneButton->setDefault(!buttons.doneIsCancel); // Cancel answers Escape instead
    // keyPressEvent() looks at this state too, so disabling the button also blocks the Escape key.
    mDoneButton->setEnabled(buttons.done);
    mOptionsButton->setEnabled(buttons.options);
    mResetGamesWonButton->setEnabled(buttons.resetGamesWon);
    mResetCurrentGameButton->setEnabled(buttons.resetCurrentGame);
}

void GameBasePanel::displaySmile(int index, bool enabled)
{
    if (QLabel* label = smiley(index)) {
        if (enabled && !mSmileyImage.isNull())
            label->setPixmap(
                mSmileyImage.scaled(kSmileySize, kSmileySize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        else
            label->clear();
    }
}

// Does nothing by default; panels whose view draws with the options override it.
void GameBasePanel::showOptions(const GameOptionsRec&)
{
}

void GameBasePanel::backToCourse()
{
    // Calling done() directly skips the machine's doneButton().
    done(QDialog::Rejected); // nothing is saved
}

void GameBasePanel::keyPressEvent(QKeyEvent* event)
{
    const GameKey key = gameKeyOf(event->key());
    if (key == GameKey::Space && event->isAutoRepeat())
        return; // a held space bar starts or stops once
    // Taken before QDialog sees it: its own handling calls reject(), which would close the panel
    // even while Done is disabled.
    if (event->key() == Qt::Key_Escape) {
        if (mDoneButton->isEnabled())
            DoneButton();
        return;
    }
    // The keypad flag is masked out, so Left on the keypad counts as plain, while Ctrl+Left goes
    // on to QDialog.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier; // arrows may come from the keypad
    if (mMachine && plain && mMachine->keyDown(key))
        return;
    QDialog::keyPressEvent(event);
}

// QDialog also comes here when the window is closed from its frame, so that counts as Done and the
// machine is told.
void GameBasePanel::reject()
{
    DoneButton();
}

void GameBasePanel::done(int result)
{
    // The run ends before exec() can return, so no tick reaches the machine from a closed panel.
    endRun();
    QDialog::done(result);
}

void GameBasePanel::endRun()
{
    // An active timer is the mark of a run, so it is read before stop() clears it. This way
    // runEnded() is called once for a run, and not when initialize() tidies up with none going.
    const bool wasRunning = m_pTimer->isActive();
    m_pTimer->stop();
    platform::NotificationCenter::instance().removeObserver(&mRunObservations);
    if (wasRunning)
        runEnded();
}
