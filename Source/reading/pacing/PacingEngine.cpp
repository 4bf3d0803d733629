/*
 * Paces the reading view as a state machine driven by commands and by tick. A start resets the
 * run's counts and turns the timer on; each tick then counts reading time, asks displayWord
 * whether the shown chunk is due and, if so, has getNextWords show the next. A stop has two
 * phases: controlTimingPlaying only marks it pending, and completeStop measures the run once the
 * last chunk has had its time. nextWakeMicros repeats tick's decisions without their side effects,
 * so a change to one needs the same change in the other.
 */
#include "reading/pacing/PacingEngine.h"

#include "core/files/LumFile.h"
#include "core/files/ObjUtils.h"
#include "core/messages/NotificationNames.h"
#include "reading/engine/DisplayLines.h"
#include "reading/pacing/PacingSpeech.h"
#include "reading/pacing/PacingView.h"
#include "reading/pacing/ReadingAverages.h"
#include "reading/settings/OptionsSource.h"
#include "reading/speech/SpeechPreferences.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr std::int64_t kMicrosPerSecond = 1000000;
constexpr std::int64_t kMicrosPerMinute = 60 * kMicrosPerSecond;

// Page and Formatted Page without a highlight option lay their page out whole.
bool pagedWithHighlight(const OptRec& rec)
{
    return (rec.displayMode.mode == 3 || rec.displayMode.mode == 4) && rec.displayMode.modeOpt != 6;
}

} // namespace

PacingEngine::PacingEngine(PacingView& view, OptionsSource& options, platform::Clock& clock,
    platform::NotificationCenter& center, SpeechPreferences& speechPrefs, PacingSpeech& speech,
    ReadingAverages& averages)
    : mView(view)
    , mOptions(options)
    , mClock(clock)
    , mCenter(center)
    , mSpeechPrefs(speechPrefs)
    , mSpeech(speech)
    , mAverages(averages)
{
}

PacingEngine::~PacingEngine()
{
    // The registered handlers capture this, so they must be gone before the engine is; the center
    // has to outlive it.
    mCenter.removeObserver(this);
}

void PacingEngine::observeCommands()
{
    namespace N = NotificationNames;
    using platform::Notification;
    const auto on = [this](const char* name, std::function<void()> action) {
        mCenter.addObserver(this, name, [action = std::move(action)](const Notification&) { action(); });
    };
    on(N::kStartPlayingNotification, [this] { receiveStartPlaying(); });
    on(N::kStopPlayingNotification, [this] { receiveStopPlaying(); });
    on(N::kBurstRepeatNotification, [this] { receiveBurstRepeat(); });
    on(N::kBurstForwardNotification, [this] { receiveBurstForward(); });
    on(N::kManualStartTimerNotification, [this] { receiveManualStartTimer(); });
    on(N::kManualStopTimerNotification, [this] { receiveManualStopTimer(); });
    on(N::kManualForwardNotification, [this] { receiveManualForward(); });
    on(N::kManualBackNotification, [this] { receiveManualBack(); });
    on(N::kWordForwardNotification, [this] { wordForward(); });
    on(N::kWordBackNotification, [this] { wordBack(); });
    on(N::kPageForwardNotification, [this] { pageForward(); });
    on(N::kPageBackNotification, [this] { pageBack(); });
    on(N::kFinishedSlidingNotification, [this] { receivedFinishedSliding(); });
    on(N::kUpdateTargetSpeedNotification, [this] { calculateEstTime(); });
    mCenter.addObserver(this, N::kPercentUpdateViaSliderNotification,
        [this](const Notification& n) { updateReadPosition(static_cast<std::int32_t>(n.object.intValue())); });
    mCenter.addObserver(
        this, N::kSetReadTimerNotification, [this](const Notification& n) { updateReadtime(n.object.intValue()); });
}

const OptRec& PacingEngine::options()
{
    return mOptions.readOptions(mOptionsScratch);
}

bool PacingEngine::speakingOn()
{
    return mSpeechPrefs.speakingOn();
}

void PacingEngine::postInteger(const char* name, std::int64_t value)
{
    mCenter.post(name, platform::NotificationObject::integer(value));
}

// Start and stop.

void PacingEngine::controlTimingPlaying(bool play, bool burst)
{
    // Only a change between idle and running does the work of a start or stop. A call that turns a
    // running burst into play just swaps the flags at the end and keeps the run's counts and
    // times.
    const bool running = m_playing || m_burstRunning;
    if (!running && (play || burst)) {
        if (m_stopPending) {
            // One timer only: the run still being measured is finished first, and the manual
            // mode a manual start has just set survives it.
            const bool manual = m_bManualMode;
            // completeStop also turns the timer off and clears the manual mode, which is why the
            // mode is put back afterwards and turnOnTimer runs further down.
            completeStop(mClock.microseconds());
            m_bManualMode = manual;
        }
        postInteger(NotificationNames::kSetWordsPerMinuteNotification, -1);
        postInteger(NotificationNames::kSetLastTraditionalNotification, -1);
        // Burst repeat goes back to this offset, so it is taken before the run shows its first
        // chunk.
        m_startPosition = mView.getStart();
        m_fixedCount = 0;
        m_totalWords = 0;
        m_wordsUsed = 0;
        // Zero tells tick that no chunk of this run is on screen yet, so without speech or a
        // repeat pause it shows one at once instead of waiting.
        m_curWords = 0;
        mPauseUntil.reset();
        m_WideTotalStart = mClock.microseconds();
        m_WideCurrentStart = m_WideTotalStart;
        m_bTimerOn = true;
        // The second begun in the last run goes on: with 400000 microseconds carried, the next
        // whole second is counted after 600000 more.
        mSecondStart = m_WideTotalStart - mSecondCarry;
        if (mHooks.tooltips)
            mHooks.tooltips(false);
        if (speakingOn()) {
            m_bTimeFirstDisplay = true;
            mSpeech.setSpeed(options().speechSpeed);
            mSpeech.setSpeechDone(false);
            mSpeech.startSpeakingWithBuffer(mView.startWords(),
                static_cast<std::int32_t>(
                    std::min<TextOffset>(mView.startLen(), std::numeric_limits<std::int32_t>::max())),
                mView.textEncoding());
            // Speech reports its place from the start of the buffer it was given; adding this
            // offset turns that into a place in the text.
            m_nBufOffset = mView.getStart();
            mSpeech.resetBufferPos();
        }
        turnOnTimer();
    } else if (running && !play && !burst) {
        if (speakingOn())
            mSpeech.stopSpeaking();
        const std::int64_t now = mClock.microseconds();
        if (m_bTimerOn)
            mSecondCarry = std::clamp<std::int64_t>(now - mSecondStart, 0, kMicrosPerSecond - 1);
        // The timer stays on, so that later ticks can let the shown chunk finish and then measure
        // the run. Reading time stops counting right away.
        m_stopPending = true;
        m_bTimerOn = false;
        if (mHooks.tooltips)
            mHooks.tooltips(true);
        mCenter.post(NotificationNames::kForcedStopPlayNotification, platform::NotificationObject::flag(false));
    }
    // The flags change only after the posts above, so a handler run by them still sees the old
    // playing and bursting state.
    m_playing = play;
    m_burstRunning = burst;
    if (mHooks.schedule)
        mHooks.schedule();
}

void PacingEngine::turnOnTimer()
{
    // This flag keeps tick alive, while m_bTimerOn governs the reading-time counter. They differ
    // during a pending stop, when ticks go on but no seconds are counted.
    mTimerRunning = true;
    if (mHooks.schedule)
        mHooks.schedule();
}

void PacingEngine::turnOffTimer()
{
    mTimerRunning = false;
    if (mHooks.schedule)
        mHooks.schedule();
}

void PacingEngine::countReadingTime(std::int64_t now)
{
    if (!m_bTimerOn)
        return;
    // A late tick catches up second by second: 2.5 seconds after mSecondStart it posts twice and
    // leaves half a second for the next tick.
    while (now - mSecondStart >= kMicrosPerSecond) {
        mSecondStart += kMicrosPerSecond;
        ++m_readtime;
        postInteger(NotificationNames::kSetReadTimerNotification, m_readtime);
    }
}

double PacingEngine::readTimeSeconds()
{
    // While the counter runs, the seconds no tick has counted yet are part of the time too.
    const std::int64_t part
        = m_bTimerOn ? std::max<std::int64_t>(mClock.microseconds() - mSecondStart, 0) : mSecondCarry;
    return static_cast<double>(m_readtime) + static_cast<double>(part) / static_cast<double>(kMicrosPerSecond);
}

// Splits the time into whole seconds and a carried rest: 12.25 becomes 12 and 250000 microseconds.
// The negated comparison also catches NaN, which is set to 0 like a negative time.
void PacingEngine::setReadTimeSeconds(double seconds)
{
    // Beyond what a 32-bit count of seconds holds a time is not a reading time.
    if (!(seconds > 0) || seconds >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        seconds = 0;
    const double whole = std::floor(seconds);
    m_readtime = static_cast<std::int64_t>(whole);
    mSecondCarry = std::clamp<std::int64_t>(
        static_cast<std::int64_t>((seconds - whole) * static_cast<double>(kMicrosPerSecond)), 0, kMicrosPerSecond - 1);
    // A running counter measures from mSecondStart rather than from the carry, so the start is
    // moved back by the fraction.
    if (m_bTimerOn)
        mSecondStart = mClock.microseconds() - mSecondCarry;
}

void PacingEngine::tick()
{
    if (!mTimerRunning)
        return;
    const std::int64_t now = mClock.microseconds();
    // Seconds are counted before anything else, since the branches below can return early during a
    // repeat pause and manual mode skips the chunk steps.
    countReadingTime(now);
    if ((m_playing || m_burstRunning) && !m_bManualMode) {
        if (m_burstRunning && m_bTimeFirstDisplay) {
            // The chunk a repeat brought back stays for a pause; the tick does nothing more.
            m_bTimeFirstDisplay = false;
            mPauseUntil = now + kBurstRepeatPauseMicros;
            return;
        }
        if (mPauseUntil) {
            if (now < *mPauseUntil)
                return;
            mPauseUntil.reset();
            // The pause belonged to the repeated chunk, which is not counted: the run and the
            // chunk after it are timed from now, so that chunk gets its whole time.
            if (m_curWords == 0) {
                m_WideTotalStart = now;
                m_WideCurrentStart = now;
            }
        }
        // A chunk of this run, or the speech that has just begun, must finish before the next
        // chunk is shown; otherwise there is nothing to wait for.
        if (m_curWords != 0 || (m_bTimeFirstDisplay && !m_burstRunning)) {
            if (displayWord()) {
                getNextWords(false);
                m_bTimeFirstDisplay = false;
            }
        } else {
            getNextWords(false);
            m_bTimeFirstDisplay = false;
        }
    }
    // This is tested after the chunk step because getNextWords may itself have stopped the run, at
    // the end of the text or at a burst limit.
    if (m_stopPending && displayWord())
        completeStop(mClock.microseconds());
}

void PacingEngine::completeStop(std::int64_t now)
{
    const std::int64_t ms = std::max<std::int64_t>(now - m_WideTotalStart, 0) / 1000;
    // A run too short to measure tells nothing about the speed.
    if (m_totalWords > 0 && ms > 0) {
        // The speed is in words per minute whatever unit is chosen: 500 words in 120000 ms give
        // 500 * 60000 / 120000 = 250.
        const std::int64_t speed = m_totalWords * 60000 / ms;
        postInteger(NotificationNames::kSetWordsPerMinuteNotification, speed);
        postInteger(NotificationNames::kSetLastTraditionalNotification, speed);
        mAverages.addRun(m_totalWords, ms);
        // Posted after addRun, so a listener that reads the sums finds this run in them.
        mCenter.post(NotificationNames::kSetAverageActualNotification);
    }
    m_stopPending = false;
    m_bManualMode = false;
    turnOffTimer();
}

// The due rule.

std::int64_t PacingEngine::neededMicros(const OptRec& rec)
{
    if (rec.delay.bFixed) {
        if (m_fixedCount == 0)
            m_wordsUsed = m_curWords;
        else if (m_fixedCount <= 5)
            m_wordsUsed = ObjUtils::roundDivNom(static_cast<std::int32_t>(m_totalWords), m_fixedCount);
    } else {
        m_wordsUsed = m_curWords;
    }
    // The lower limit guards the divisions below against a stored speed that is too small.
    const std::int64_t speed = std::max<std::int32_t>(rec.speed, optlimits::kMinSpeed);
    switch (rec.unit) {
    case 0:
        return static_cast<std::int64_t>(m_wordsUsed) * kMicrosPerMinute / speed;
    case 2:
        return static_cast<std::int64_t>(m_chars) * kMicrosPerMinute / speed;
    default:
        return static_cast<std::int64_t>(m_chars) * kMicrosPerSecond / speed;
    }
}

std::int64_t PacingEngine::chunkDeadline(const OptRec& rec)
{
    // With a start of 10000000, 1200000 needed and a delay of 50 ms, the chunk is due at 11250000.
    return m_WideCurrentStart + neededMicros(rec) + static_cast<std::int64_t>(m_msDelay) * 1000;
}

// A true answer is more than a test: under the timed rule it counts the chunk's words and moves
// the start on to the next chunk. Ask once per chunk and show the next one after it; to look
// ahead, use chunkDeadline.
bool PacingEngine::displayWord()
{
    // Manual steps add their words themselves, so nothing is counted here.
    if (m_bManualMode)
        return true;
    if (speakingOn()) {
        const TextOffset spoken = mSpeech.getBufferPos() + m_nBufOffset;
        if (spoken >= mView.current()) {
            m_totalWords += m_curWords;
            return true;
        }
        // When speech has ended short of the view's current offset, the text may still move on,
        // but this path adds no words to the total.
        return mSpeech.getSpeechDone();
    }
    const OptRec& rec = options();
    const std::int64_t deadline = chunkDeadline(rec);
    const std::int64_t now = mClock.microseconds();
    if (now < deadline)
        return false;
    ++m_fixedCount;
    m_totalWords += m_curWords;
    // The next chunk starts at this one's deadline, unless the tick came more than a whole
    // chunk late (a stalled loop): then it starts now rather than racing to catch up.
    const std::int64_t span = deadline - m_WideCurrentStart;
    // For a chunk from 0 to 1200000, a tick at 1204000 starts the next one at 1200000. A tick at
    // 2500000 is 1300000 late, more than the whole span, so the next one starts at 2500000.
    m_WideCurrentStart = now - deadline > span ? now : deadline;
    return true;
}

std::optional<std::int64_t> PacingEngine::nextWakeMicros()
{
    if (!mTimerRunning)
        return std::nullopt;
    const std::int64_t now = mClock.microseconds();
    std::optional<std::int64_t> wake;
    const auto consider = [&wake](std::int64_t at) { wake = wake ? std::min(*wake, at) : at; };
    // Reading time needs a wake-up at each whole second, even when the chunk is due much later or
    // the mode is manual.
    if (m_bTimerOn)
        consider(mSecondStart + kMicrosPerSecond);
    const bool advancing = (m_playing || m_burstRunning) && !m_bManualMode;
    if (advancing && m_burstRunning && m_bTimeFirstDisplay) {
        consider(now);
    } else if (advancing && mPauseUntil) {
        consider(*mPauseUntil);
    } else if (advancing || m_stopPending) {
        // A pending stop waits for the chunk on screen just as a running one does, because the run
        // is measured only when that chunk is due.
        const bool waitsForChunk = m_curWords != 0 || (m_bTimeFirstDisplay && !m_burstRunning) || !advancing;
        if (!waitsForChunk || m_bManualMode)
            consider(now);
        else if (speakingOn())
            consider(now + kSpeechPollMicros);
        else {
            // The fixed-average rule reads its count of timed chunks; computing the deadline
            // here changes nothing the due rule would not compute the same way.
            const OptRec& rec = options();
            consider(chunkDeadline(rec));
        }
    }
    if (!wake)
        return std::nullopt;
    // A time already past becomes now, so the caller never gets a wake-up behind the clock.
    return std::max(*wake, now);
}

// Chunks.

bool PacingEngine::getNextWords(bool resetLine)
{
    BurstCounts counts {};
    bool newPage = false;
    m_curWords = mView.displayTextBurst(counts, m_msDelay, m_chars, resetLine, newPage);
    if (m_curWords == 0) {
        // No words means the end of the text, which ends the run. The true answer below also ends
        // pageForward's loop.
        controlTimingPlaying(false, false);
        setPercent(mView.getPercent());
        return true;
    }
    if (m_burstRunning) {
        // The totals grow over the whole burst; the burst commands clear them before they start
        // one.
        m_ber.words += counts.words;
        m_ber.sentences += counts.sentences;
        m_ber.flashes += counts.flashes;
        m_ber.punctuations += counts.punctuations;
        m_ber.newlines += counts.newlines;
        m_ber.displayLines += counts.displayLines;
        const OptRec& rec = options();
        std::int32_t total = 0;
        switch (rec.burst.burstType) {
        case 0:
            total = m_ber.sentences;
            break;
        case 1:
            total = m_ber.words;
            break;
        case 2:
            total = isHighlightOption(rec.displayMode.modeOpt) ? m_ber.displayLines : m_ber.newlines;
            break;
        case 3:
            total = m_ber.punctuations;
            break;
        case 4:
            total = m_ber.flashes;
            break;
        default:
            break;
        }
        // A chunk can step over the limit: with 10 words allowed and chunks of 4, the totals run
        // 4, 8, 12 and the third chunk ends the burst. It still keeps its full time through the
        // pending stop.
        if (total >= rec.burst.burstNum)
            controlTimingPlaying(false, false);
    }
    setPercent(mView.getPercent());
    return newPage;
}

void PacingEngine::stepBackShown(bool moved, bool highlighted)
{
    if (!moved)
        return;
    // In these modes a step that only moved the highlight has already shown its result, so just
    // the percent is brought up to date. Every other step back needs its chunk displayed.
    if (pagedWithHighlight(options())) {
        if (highlighted)
            setPercent(mView.getPercent());
        else
            getNextWords(false);
    } else {
        getNextWords(true);
    }
}

void PacingEngine::getLastWords()
{
    bool highlighted = false;
    const bool moved = mView.backBlock(highlighted);
    stepBackShown(moved, highlighted);
}

// Bursts, play and manual timing.

void PacingEngine::receiveBurstRepeat()
{
    if (m_playing || m_burstRunning)
        return;
    m_ber = {};
    bool highlighted = false;
    // The step back comes before the start, which overwrites m_startPosition and clears
    // m_curWords. As no burst is running yet, the chunk brought back does not count towards the
    // burst's limit.
    const bool moved = mView.backToPos(m_startPosition, highlighted);
    stepBackShown(moved, highlighted);
    // Makes the first tick of the burst set the pause instead of moving on.
    m_bTimeFirstDisplay = true;
    controlTimingPlaying(false, true);
}

void PacingEngine::receiveBurstForward()
{
    if (m_playing || m_burstRunning)
        return;
    m_ber = {};
    // The start comes first, so that this first chunk counts towards the burst; a limit of one
    // flash is then reached at once.
    controlTimingPlaying(false, true);
    getNextWords(false);
}

bool PacingEngine::endOfTextRefusal()
{
    // At the end of the text a play request is used up: the user is told, the view is reset and a
    // chunk is shown, and true tells the caller not to start.
    if (!mView.endOfText())
        return false;
    if (mHooks.endOfDocumentAlert)
        mHooks.endOfDocumentAlert();
    mView.resetData();
    getNextWords(true);
    mCenter.post(NotificationNames::kForcedStopPlayNotification, platform::NotificationObject::flag(false));
    return true;
}

void PacingEngine::receiveStartPlaying()
{
    if (!endOfTextRefusal())
        controlTimingPlaying(true, false);
}

void PacingEngine::receiveManualStartTimer()
{
    controlTimingPlaying(false, false);
    // Set before the start, which keeps the mode through an unfinished stop, and before any tick
    // could advance the text by itself.
    m_bManualMode = true;
    if (endOfTextRefusal())
        return;
    controlTimingPlaying(true, false);
    // The reader reads the chunk on screen first; each Forward then counts the chunk it shows.
    m_totalWords += mView.shownWords();
}

void PacingEngine::receiveManualStopTimer()
{
    controlTimingPlaying(false, false);
    const bool manualRun = m_bManualMode;
    m_bManualMode = false;
    // The manual steps have already counted every chunk shown; the run is measured now,
    // without counting the chunk on screen a second time.
    if (manualRun && m_stopPending)
        completeStop(mClock.microseconds());
}

void PacingEngine::receiveManualForward()
{
    // In manual mode the run must go on across steps, since it is what is being measured;
    // otherwise the step first stops play or a burst.
    if (!m_bManualMode)
        controlTimingPlaying(false, false);
    getNextWords(false);
    m_totalWords += m_curWords;
}

void PacingEngine::receiveManualBack()
{
    if (!m_bManualMode)
        controlTimingPlaying(false, false);
    getLastWords();
}

// Word and page steps.

void PacingEngine::wordForward()
{
    controlTimingPlaying(false, false);
    getNextWords(false);
    m_totalWords += m_curWords;
}

void PacingEngine::wordBack()
{
    controlTimingPlaying(false, false);
    getLastWords();
}

void PacingEngine::pageBack()
{
    controlTimingPlaying(false, false);
    // With a highlight option a page holds several chunks, so the view turns back the page;
    // without one, a single step back does it.
    if (isHighlightOption(options().displayMode.modeOpt)) {
        mView.lastPage();
        setPercent(mView.getPercent());
    } else {
        getLastWords();
    }
}

void PacingEngine::pageForward()
{
    controlTimingPlaying(false, false);
    if (isHighlightOption(options().displayMode.modeOpt)) {
        if (mView.endOfDocument())
            return;
        // Shows chunk after chunk until one opens a new page or the text ends.
        while (!getNextWords(false)) { }
    } else {
        getNextWords(false);
    }
}

// Position, percent and estimate.

void PacingEngine::setPercent(std::int32_t percent)
{
    // The estimate is refreshed even when the percent is the same, because it also depends on the
    // speed and unit.
    calculateEstTime();
    if (percent == mLastPercent)
        return;
    mLastPercent = percent;
    if (m_bBroadcast)
        postInteger(NotificationNames::kPercentUpdateViaPlayNotification, percent);
}

void PacingEngine::updateReadPosition(std::int32_t percent)
{
    // The percent came from the slider, so it is not announced back while the view moves.
    // getNextWords sets the percent too, so the flag stays down until it returns.
    m_bBroadcast = false;
    mView.setPercent(percent);
    setPercent(percent);
    getNextWords(true);
    m_bBroadcast = true;
}

void PacingEngine::receivedFinishedSliding()
{
    // Posted directly, so the settled percent goes out even if it equals the last one remembered
    // during the slide.
    postInteger(NotificationNames::kPercentUpdateViaPlayNotification, mView.getPercent());
}

void PacingEngine::calculateEstTime()
{
    if (m_nWordCount <= 0)
        return;
    const OptRec& rec = options();
    // The estimate counts words, so a speed in characters is turned into words per minute.
    const std::int64_t wordsPerMinute
        = std::max<std::int64_t>(rec.unit == 0 ? rec.speed : ObjUtils::speedConversion(rec.speed, rec.unit, 0), 1);
    const std::int64_t left = 100 - mView.getPercent();
    // With 5000 words, 40 percent read and 250 WPM: 60 * 5000 * 60 / 250 / 100 = 720 seconds.
    // Multiplying first keeps the whole-number divisions from losing more than they must.
    postInteger(NotificationNames::kSetCompletionETANotification, left * m_nWordCount * 60 / wordsPerMinute / 100);
}

void PacingEngine::loadText(std::string_view bytes, TextEncoding encoding, TextOffset position)
{
    if (m_playing || m_burstRunning)
        controlTimingPlaying(false, false);
    if (speakingOn())
        mSpeech.stopSpeaking();
    // Taken before setPercent below, whose estimate needs the new text's word count as well as its
    // position.
    m_nWordCount = LumFile::getWordCount(bytes);
    mView.initData(bytes, encoding);
    mView.setPosition(position);
    setPercent(mView.getPercent());
}
