/*
 * Runs a turn as a small state machine moved by repeated myTimer calls: Start passes to Show, the
 * first Show step draws and flashes, and a later one finds the flash time spent and puts up the
 * answer controls. The machine then stays in Show until questionAnswered or a stop takes it back
 * to Idle. Subclasses supply the drawing, the question and the judgement; line order, shuffling
 * and the cut of typed answers are shared here. The place in the text lives in m_GameVals, so it
 * carries over from turn to turn.
 */
#include "games/flash/FlashGame.h"

#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "games/flash/FlashAnswerView.h"
#include "games/flash/FlashGameText.h"
#include "games/machine/GameRandom.h"
#include "platform/text/MacRoman.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace {

constexpr std::size_t kAnswerBytes = 254;
constexpr std::int32_t kButtonAnswers = 1;
// A generator that keeps repeating itself must not hang a turn: past this many draws the
// smallest number not yet taken is used.
constexpr int kDrawsPerNumber = 1000;

} // namespace

FlashGame::FlashGame(std::int32_t game, GameMachineServices services, FlashAnswerView& view, int setCount)
    : GameMachine(game, services)
    , mFlashView(view)
    , mSetCount(setCount)
{
}

std::int32_t FlashGame::wordsPerMinute(std::int32_t flashTime)
{
    // Whole division of a minute's milliseconds: 250 gives 240, and 700 gives 85 with the fraction
    // dropped.
    return 60000 / std::max<std::int32_t>(flashTime, 1);
}

void FlashGame::myTimer()
{
    switch (m_curState) {
    case kStateIdle:
        if (justEntered()) {
            mFlashView.idle();
            // A turn stopped with the space bar takes its answer controls with it: they
            // must not stand over the next flash or answer for a game that is stopped.
            mFlashView.clearScreen();
        }
        break;
    case kStateStart:
        m_curState = kStateShow; // a turn flashes at once
        break;
    case kStateShow:
        if (justEntered()) {
            m_bDataEntry = false;
            // On a repeat the texts of the last turn are still in the members, button order
            // included, so they are flashed as they stand.
            if (!repeatsCard())
                drawNextWords();
            mFlashView.setFlashText(m_FlashText);
            startDisplayTimer();
        } else if (displayTimerExpired()) {
            mFlashView.setDescription(question());
            if (options().questionType == kButtonAnswers) {
                mFlashView.setButtonDescriptions(m_Text);
            } else {
                mFlashView.setDataEntry();
                m_bDataEntry = true;
            }
        }
        break;
    default:
        break;
    }
}

void FlashGame::questionAnswered(const std::string& answer)
{
    button_StartStop(0);
    const bool right = judge(answer);
    // The count must come before checkForWin, which reads it, and updateScores shows it even when
    // nothing is won.
    countAnswer(right);
    answered(right);
    updateScores();
    (void)checkForWin(); // the won level's options reach the view with the win
}

bool FlashGame::loadWords()
{
    GameMachine::loadWords();
    std::optional<std::vector<GameWordRec>> items
        = FlashGameText::load(textList(), m_GameVals.options.textFile.text(), mSetCount);
    if (!items)
        return false;
    m_pWordList = std::move(*items);
    return true;
}

void FlashGame::changeConfiguration()
{
    // Copied first, because loadWords calls deleteWordList before it knows whether the new text
    // can be used.
    std::vector<GameWordRec> kept = m_pWordList;
    if (loadWords())
        return;
    m_pWordList = std::move(kept);
    const std::string name = FlashGameText::chosenName(textList(), m_GameVals.options.textFile.text());
    LumAlert::message(formatWithStrings(LumAlert::errorText(ErrorKeys::kGameTextReloadErr), {name}), 0, 2);
}

const GameWordRec& FlashGame::nextLine()
{
    static const GameWordRec kNoLine;
    const auto count = static_cast<std::int32_t>(m_pWordList.size());
    std::int32_t& index = m_GameVals.currentTextIdx;
    // The index names the line last taken, so it moves before the read. With 3 lines it runs 0, 1,
    // 2, 0; a 7 left over from a longer text also goes to 0, and so does an empty list, which then
    // gives kNoLine.
    index = index < 0 || index + 1 >= count ? 0 : index + 1;
    return count == 0 ? kNoLine : m_pWordList[static_cast<std::size_t>(index)];
}

std::array<int, 4> FlashGame::scramble4Nums()
{
    std::array<int, 4> order {};
    bool taken[4] = {};
    for (int k = 0; k < 3; ++k) {
        int n = static_cast<int>(random().next() % 4);
        for (int draws = 1; taken[n] && draws < kDrawsPerNumber; ++draws)
            n = static_cast<int>(random().next() % 4);
        if (taken[n])
            n = static_cast<int>(std::find(std::begin(taken), std::end(taken), false) - std::begin(taken));
        taken[n] = true;
        order[static_cast<std::size_t>(k)] = n;
    }
    // Three picks leave one number: draws of 6, 2, 5, 3 give 2, then 2 again (redrawn), 1 and 3,
    // so 0 comes last.
    order[3] = static_cast<int>(std::find(std::begin(taken), std::end(taken), false) - std::begin(taken));
    return order;
}

std::array<platform::MacRomanText, 4> FlashGame::scramble4Text(const std::array<platform::MacRomanText, 4>& texts)
{
    const std::array<int, 4> order = scramble4Nums();
    std::array<platform::MacRomanText, 4> scrambled;
    for (std::size_t k = 0; k < 4; ++k)
        scrambled[k] = texts[static_cast<std::size_t>(order[k])];
    return scrambled;
}

std::optional<platform::MacRomanText> FlashGame::answerBytes(const std::string& answer)
{
    // Converted before the cut, so the limit counts Mac Roman bytes and no character is split.
    const std::optional<platform::MacRomanText> bytes = platform::utf8ToMacRoman(answer);
    if (bytes && bytes->size() > kAnswerBytes)
        return bytes->cut(kAnswerBytes);
    return bytes;
}
