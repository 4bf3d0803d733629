/*
 * Runs the play of the Eye-Span games as a state machine that myTimer moves on at each tick. The
 * start line shrinks first, then showing an item and pausing alternate. showItem stores the
 * expected answer in m_nCorrectAnswer and starts the flash time, and judgeItem compares it with
 * m_nUserAnswer on later ticks. The helpers for lines, answers and shuffles serve the derived
 * games.
 */
#include "games/eyespan/EyeSpanMachine.h"

#include "games/eyespan/EyeSpanText.h"
#include "games/eyespan/Game1Display.h"
#include "games/machine/GameRandom.h"

namespace {

// The most draws scrambleNums makes for one number before it searches in order.
constexpr int kMostRedraws = 64;

} // namespace

EyeSpanMachine::EyeSpanMachine(std::int32_t game, GameMachineServices services, Game1Display& display)
    : GameMachine(game, services)
    , mDisplay(display)
{
}

bool EyeSpanMachine::loadWords()
{
    GameMachine::loadWords();
    // The name as the field keeps it, never past its last byte.
    const auto& textFile = m_GameVals.options.textFile;
    return EyeSpanText::loadWords(textList(), textFile.text().cut(textFile.kMaxBytes), wordsPerLine(), m_pWordList);
}

const GameWordRec& EyeSpanMachine::nextItem()
{
    std::int32_t& index = m_GameVals.currentTextIdx;
    // The index moves before it is used, so -1 leads to the first line; with three lines, 2
    // becomes 3 and wraps to 0. The list must not be empty, which myTimer checks before an item is
    // shown.
    ++index;
    if (index < 0 || index >= static_cast<std::int32_t>(m_pWordList.size()))
        index = 0;
    return m_pWordList[static_cast<std::size_t>(index)];
}

std::int32_t EyeSpanMachine::randomAnswer()
{
    return (random().next() & 1) != 0 ? kAnswerRight : kAnswerLeft;
}

std::array<std::int16_t, 4> EyeSpanMachine::scrambleNums(int count)
{
    std::array<std::int16_t, 4> nums {};
    bool used[4] = {};
    for (int k = 0; k < count; ++k) {
        std::int16_t n = 0;
        // Reached only with a count of 4, where three values are taken and the search must find
        // the fourth.
        if (k == 3) { // the one value not yet used
            while (used[n])
                ++n;
        } else {
            // Drawn again until new; a generator that keeps repeating itself gets the
            // first value not yet used rather than holding the game up.
            int draws = 0;
            do
                n = static_cast<std::int16_t>(random().next() % static_cast<std::uint32_t>(count));
            while (used[n] && ++draws < kMostRedraws);
            // Does nothing if the last draw was new. Otherwise it steps upward and wraps: with a
            // count of 3 and 2 already used, 2 moves on to 0. It ends because fewer than count
            // values are used so far.
            while (used[n])
                n = static_cast<std::int16_t>((n + 1) % count);
        }
        used[n] = true;
        nums[static_cast<std::size_t>(k)] = n;
    }
    return nums;
}

void EyeSpanMachine::myTimer()
{
    // Comes before the switch because showing an item reads the word list.
    if (m_pWordList.empty() && m_curState != kStateIdle) {
        button_StartStop(0); // nothing to play: a text that failed to reload
        return;
    }
    switch (m_curState) {
    case kStateIdle:
        if (justEntered())
            mDisplay.idle();
        break;
    case kStateStart:
        if (justEntered()) {
            mStartLine = kStartLineFull;
        } else {
            // The first tick draws 100 and later ones 96, 92 and so on down to 4. The next would
            // be 0, so it changes to the show state without drawing.
            mStartLine -= kStartLineStep;
            if (mStartLine <= 0) {
                m_curState = kStateShow;
                return;
            }
        }
        mDisplay.drawStartLine(mStartLine);
        break;
    case kStateWait:
        if (justEntered()) {
            startWaitTimer();
        } else if (waitTimerExpired()) {
            m_curState = kStateShow;
            return;
        }
        break;
    // The first tick in this state shows the item and each later one judges it.
    case kStateShow:
        if (justEntered())
            showItem();
        else
            judgeItem();
        break;
    default:
        break;
    }
}

void EyeSpanMachine::showItem()
{
    std::array<platform::MacRomanText, 4> words;
    m_nCorrectAnswer = getAnswerAndWord1(words[0], words[1], words[2], words[3]);
    mDisplay.drawWord1(words[0], words[1], words[2], words[3]);
    // Started after the drawing, so that the flash time does not include making the item.
    startDisplayTimer();
}

void EyeSpanMachine::judgeItem()
{
    // The flash time is judged first: an arrow after it counts as no answer.
    if (displayTimerExpired()) {
        // An item without an answer also counts as a wrong one.
        ++m_nNoAnswer;
        countAnswer(false);
        if (m_nNoAnswer >= kMostUnanswered)
            button_StartStop(0);
        else
            m_curState = kStateWait;
        mDisplay.idle();
        updateScores();
    } else if (m_nUserAnswer != kNoAnswerYet) {
        stopDisplayTimer();
        countAnswer(m_nUserAnswer == m_nCorrectAnswer);
        updateScores();
        // The pause follows only if the game is not won.
        if (!checkForWin())
            m_curState = kStateWait;
        mDisplay.idle();
    }
    // Cleared at the end of each judging tick, so an arrow that came too late for this item is not
    // taken as the answer to the next.
    m_nUserAnswer = kNoAnswerYet;
}
