/*
 * Turns clock readings into the steps of a paced run. Each tick reads the clock once and passes
 * that time down, so its steps share one instant; the state decides between waiting, counting
 * down, changing the chunk and finishing. The calls go in order: initialize, which drops the image
 * list, then setTestOptions or setImages, then run. Changes of state or start time call the
 * schedule hook, so the owner can ask nextWakeMicros again.
 */
#include "training/runner/TimedScreenTest.h"

#include "training/runner/PacedImages.h"
#include "training/runner/PacedRunView.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::int64_t kMicrosPerMilli = 1000;

} // namespace

TimedScreenTest::TimedScreenTest(PacedRunView& view, platform::Clock& clock)
    : mView(view)
    , mClock(clock)
{
}

void TimedScreenTest::initialize()
{
    mState = State::Idle;
    m_bGraphics = false;
    m_pDispImg = nullptr;
    m_bCanceled = false;
    mMeasured = false;
    m_wpm = 0;
    m_percent = 0;
    schedule();
}

void TimedScreenTest::setImages(PacedImages* images)
{
    m_bGraphics = true;
    m_pDispImg = images;
}

// The cancelled flag, the speed and the percent are not cleared here, so initialize must come
// before each run.
void TimedScreenTest::run()
{
    m_totalWords = 0;
    m_first = 0;
    m_countDown = kCountBegin;
    m_countdownStart = 0;
    mMeasured = false;
    mView.reset();
    mState = State::CountingDown;
    schedule();
}

void TimedScreenTest::cancel()
{
    m_bCanceled = true;
    mState = State::Ended;
    schedule();
}

void TimedScreenTest::schedule()
{
    if (mHooks.schedule)
        mHooks.schedule();
}

void TimedScreenTest::tick()
{
    const std::int64_t now = mClock.microseconds();
    switch (mState) {
    case State::Idle:
    case State::Ended:
        return;
    case State::Ending:
        if (now < mEndAt)
            return;
        // The state is Ended before either hook runs, so a hook that asks running() gets false. A
        // cancelled run never reaches this point, as cancel sets Ended itself.
        mState = State::Ended;
        schedule();
        if (mHooks.finished)
            mHooks.finished();
        return;
    case State::CountingDown:
        if (m_countDown >= 0) {
            countDownStep(now);
            return;
        }
        start(now);
        // An image run without pictures is already Ending here; timing it would use a list that
        // may be null.
        if (mState != State::Running)
            return;
        break; // the first chunk is timed on this tick too
    case State::Running:
        break;
    }
    // Right after start no time has passed, so only a chunk that needs 0 ms is due on the same
    // tick.
    if (now - m_WideCurrentStart >= neededMicros())
        chunkDue(now);
}

void TimedScreenTest::countDownStep(std::int64_t now)
{
    if (m_countDown == 0) {
        // "0" stays up for this one step only.
        m_countDown = -1;
        mView.displayChar(' ');
        schedule();
        return;
    }
    // The first step shows 4 at once and leaves the pictures alone. The digits 3, 2, 1 and 0 each
    // move the list on, so a list of five or more pictures is four further on when the timed run
    // begins.
    const bool first = m_countDown == kCountBegin;
    if (!first && now - m_countdownStart < kCountStepMicros)
        return;
    // An image run's first pictures go by under the digits.
    if (!first && m_bGraphics && m_pDispImg && !m_pDispImg->empty())
        (void)m_pDispImg->incrementImage();
    --m_countDown;
    // Counted from the tick itself, not from a deadline as chunks are: a late tick lengthens the
    // count-down, and each digit gets at least its full second.
    m_countdownStart = now;
    mView.displayChar(static_cast<char>('0' + m_countDown));
    schedule();
}

void TimedScreenTest::start(std::int64_t now)
{
    mState = State::Running;
    m_first = 0;
    if (m_bGraphics) {
        // A list without pictures has nothing to show: the run ends without asking for one.
        if (!m_pDispImg || m_pDispImg->empty()) {
            endRun(now, 0);
            return;
        }
    } else {
        showNextChunk();
    }
    m_WideTotalStart = now;
    m_WideCurrentStart = now;
    schedule();
}

void TimedScreenTest::showNextChunk()
{
    BurstCounts counts;
    bool newPage = false;
    m_curWords = mView.displayTextBurst(counts, m_msDelay, m_chars, false, newPage);
}

std::int64_t TimedScreenTest::neededMicros() const
{
    // start has ruled out a null list before any picture is timed. A negative picture time counts
    // as 0.
    if (m_bGraphics)
        return std::max<std::int64_t>(m_pDispImg->currentShowMs(), 0) * kMicrosPerMilli;
    return chunkMillis(m_options, m_curWords, m_chars) * kMicrosPerMilli;
}

void TimedScreenTest::chunkDue(std::int64_t now)
{
    ++m_first;
    // Taken before the next chunk is shown, as showNextChunk overwrites the word and character
    // counts it is computed from.
    const std::int64_t span = neededMicros();
    const std::int64_t deadline = m_WideCurrentStart + span;
    // The next chunk starts at this one's deadline, unless the tick came more than a whole
    // chunk late (a stalled loop): then it starts now rather than racing to catch up.
    m_WideCurrentStart = now - deadline > span ? now : deadline;

    if (m_bGraphics) {
        if (!m_pDispImg->incrementImage()) {
            endRun(now, 0);
            return;
        }
        mView.displayChar(' '); // draws the view again, with the next picture
        schedule();
        return;
    }

    // Words count only once their chunk has had its time, and must be added before showNextChunk
    // replaces m_curWords.
    m_totalWords += m_curWords;
    showNextChunk();
    if (m_curWords == 0) {
        const std::int64_t ms = (now - m_WideTotalStart) / kMicrosPerMilli;
        // No words, or no time to speak of: no speed.
        if (m_totalWords > 0 && ms > 0) {
            // 100 words in 24000 ms give 100 * 60000 / 24000 = 250. The cap keeps a huge result
            // within 32 bits.
            m_wpm = static_cast<std::int32_t>(
                std::min<std::int64_t>(m_totalWords * 60000 / ms, std::numeric_limits<std::int32_t>::max()));
            mMeasured = true;
        }
        endRun(now, kEndPauseMicros);
    } else {
        schedule();
    }
    // Also reached after endRun, so the position at the end of the text is still reported. The
    // hook hears changes only; a first position of 0 equals the value set by initialize and is not
    // sent.
    const std::int32_t percent = mView.getPercent();
    if (percent != m_percent) {
        m_percent = percent;
        if (mHooks.showPercent)
            mHooks.showPercent(percent);
    }
}

void TimedScreenTest::endRun(std::int64_t now, std::int64_t pause)
{
    mState = State::Ending;
    // Even with a pause of 0 the finish waits for the next tick, which finds the state Ending.
    mEndAt = now + pause;
    schedule();
}

std::optional<std::int64_t> TimedScreenTest::nextWakeMicros() const
{
    const std::int64_t now = mClock.microseconds();
    std::int64_t wake = now;
    switch (mState) {
    case State::Idle:
    case State::Ended:
        return std::nullopt;
    case State::CountingDown:
        // Only the digits 4 to 1 wait out their second. The first digit, the step after "0" and
        // the start of the run are due at once.
        if (m_countDown > 0 && m_countDown != kCountBegin)
            wake = m_countdownStart + kCountStepMicros;
        break;
    case State::Running:
        wake = m_WideCurrentStart + neededMicros();
        break;
    case State::Ending:
        wake = mEndAt;
        break;
    }
    // A wake-up already past becomes now, so the owner never gets a negative wait.
    return std::max(wake, now);
}

TimedScreenTest::Frame TimedScreenTest::textRunFrame(
    const Frame& visible, std::int32_t windowWidth, std::int32_t windowHeight)
{
    Frame frame;
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires. A 600
    // by 900 window on a 1000 by 700 area at (0, 20) becomes 600 by 700 at (200, 20).
    frame.width = std::clamp(windowWidth, 0, std::max(visible.width, 0));
    frame.height = std::clamp(windowHeight, 0, std::max(visible.height, 0));
    frame.x = visible.x + (visible.width - frame.width) / 2;
    frame.y = visible.y + visible.height - frame.height;
    return frame;
}

OptRec TimedScreenTest::imageRunOptions(OptRec previous, std::int32_t frameWidth)
{
    previous.font.margin = frameWidth;
    previous.delay = DelayRec {};
    return previous;
}

std::int64_t TimedScreenTest::chunkMillis(const OptRec& rec, std::int32_t words, std::int32_t chars)
{
    // The floor of 1 prevents a division by zero. Widening to 64 bits before the multiplication
    // matters too: 40000 * 60000 would overflow 32 bits. At unit 0, 3 words at speed 240 stay 750
    // ms; at unit 2, 15 characters at speed 1200 stay as long.
    const std::int64_t speed = std::max<std::int32_t>(rec.speed, 1);
    switch (rec.unit) {
    case 0:
        return std::int64_t {words} * 60000 / speed;
    case 2:
        return std::int64_t {chars} * 60000 / speed;
    default:
        return std::int64_t {chars} * 1000 / speed;
    }
}

std::string TimedScreenTest::title(int edition, const std::string& product, const std::string& userName)
{
    if (edition < 2)
        return product;
    return product + " (User - " + userName + ")";
}
