/*
 * Runs a search turn as a state machine that myTimer() steps: idle, start, show, judge. Loading
 * fills m_pWordList, layOut() has the view place its tokens on pages, and displayQuestion() then
 * picks the search word and hands both to the view, so that order has to be kept. During a turn a
 * click or the end of the time sets m_bAnsweredCorrect and moves the state to judge; judge() then
 * counts the result and names the word of the next turn.
 */
#include "games/scan/SearchScanGame.h"

#include "core/lists/LumCat.h"
#include "core/lists/LumStringList.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "games/scan/ScanPageView.h"
#include "games/scan/ScanTokens.h"
#include "games/texts/GameTextFileList.h"
#include "games/texts/GameTextFileUtils.h"
#include "platform/events/Clock.h"
#include "platform/text/MacRoman.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// The text the game reads for the name in the options: that text, or the list's first one.
std::int32_t chosenIndex(const LumCat& list, const platform::MacRomanText& textFile)
{
    const std::int32_t found = GameTextFileList::findFileNameIn(list, textFile);
    // An empty list gives 0 as well, so callers test the count before they use the index.
    return found < 0 ? 0 : found;
}

} // namespace

SearchScanGame::SearchScanGame(GameMachineServices services, ScanPageView& view)
    : GameMachine(kGame, services)
    , mPageView(view)
{
}

std::string SearchScanGame::promptFor(const platform::MacRomanText& searchWord)
{
    return "You will be searching for \"" + platform::macRomanToUtf8(searchWord) + "\".\nPress Space Bar when ready.";
}

platform::MacRomanText SearchScanGame::pickSearchWord(const std::vector<GameWordRec>& words, std::uint32_t start)
{
    if (words.empty())
        return {};
    const std::size_t count = words.size();
    // With 5 tokens and a start of 12 the search begins at token 2 and tries 2, 3, 4, 0, 1; a
    // blank run or line end hands the choice to the next word after it.
    const std::size_t first = start % count;
    for (std::size_t k = 0; k < count; ++k) {
        platform::MacRomanText token = words[(first + k) % count].wordText();
        if (ScanTokens::isWord(token))
            return token;
    }
    return {};
}

bool SearchScanGame::matches(const platform::MacRomanText& token, const platform::MacRomanText& searchWord)
{
    return LumStringList::equalIgnoringCase(platform::macRomanToUtf8(token), platform::macRomanToUtf8(searchWord));
}

void SearchScanGame::questionAnswered(const std::string& answer)
{
    // Clicks count while a page shows and until the judgement; none reach a stopped game.
    if (m_curState != kStateShow && m_curState != kStateJudge)
        return;
    const std::optional<platform::MacRomanText> bytes = platform::utf8ToMacRoman(answer);
    // A click that has no Mac Roman form counts as wrong, and so does a click while no search word
    // is held. A second click before the judgement overwrites the first.
    m_bAnsweredCorrect = bytes && !m_SearchWord.empty() && matches(*bytes, m_SearchWord);
    m_curState = kStateJudge;
}

bool SearchScanGame::keyDown(GameKey key)
{
    switch (key) {
    case GameKey::Z:
    case GameKey::Up:
        UpPageButton();
        return true;
    case GameKey::X:
    case GameKey::Down:
        DownPageButton();
        return true;
    case GameKey::Space:
        if (m_curState == kStateIdle)
            button_StartStop(1); // Space never stops a turn
        return true;
    default:
        return GameMachine::keyDown(key);
    }
}

void SearchScanGame::myTimer()
{
    switch (m_curState) {
    case kStateIdle:
        if (justEntered())
            mPageView.idle();
        break;
    case kStateStart:
        m_curState = kStateShow;
        break;
    case kStateShow:
        if (justEntered()) {
            mPageView.updatePercent(0.0f);
            mPageView.showTimeBar(true);
            mPageView.setPageButtonsEnabled(true);
            mCurPage = 1;
            mPageView.startDisplay();
            startDisplayTimer();
            // With a single page both buttons keep the images they had. Passing mUpImage is fine
            // because setImages() takes its arguments by value.
            if (m_PageCount >= 2)
                setImages(mUpImage, kDownActive);
        } else {
            mPageView.updatePercent(static_cast<float>(getDisplayPercent()));
            if (displayTimerExpired()) {
                setImages(kUpInactive, kDownInactive);
                // A click would have left this state already, so time running out here means no
                // answer was given.
                m_bAnsweredCorrect = false;
                m_curState = kStateJudge;
            }
        }
        break;
    case kStateJudge:
        if (!justEntered())
            judge(); // the tick after the one that saw the turn end
        break;
    default:
        break;
    }
}

// The result is counted before the scores are updated and the win is checked. displayQuestion()
// comes last, so the next word is taken from the text as checkForWin() leaves it.
void SearchScanGame::judge()
{
    setImages(kUpInactive, kDownInactive);
    countAnswer(m_bAnsweredCorrect);
    button_StartStop(0);
    stopDisplayTimer();
    mPageView.showTimeBar(false);
    mPageView.setPageButtonsEnabled(false);
    updateScores();
    (void)checkForWin(); // a won level lays the text out again and shows its options
    mPageView.idle();
    displayQuestion();
}

bool SearchScanGame::loadWords()
{
    GameMachine::loadWords();
    const LumCat& list = textList();
    if (list.count() == 0)
        return false;
    const std::int32_t index = chosenIndex(list, m_GameVals.options.textFile.text());
    const std::optional<std::string> bytes = GameTextFileUtils::readGameText(list.getFSRefAtIndex(index));
    if (!bytes) {
        LumAlert::message(
            formatWithStrings(LumAlert::errorText(ErrorKeys::kGameWordFileErr), {list.getStringAtIndex(index)}), 0, 2);
        return false;
    }
    std::vector<GameWordRec> items = ScanTokens::items(*bytes);
    if (!ScanTokens::hasWord(items))
        return false; // nothing to search for: the game's loading message says it
    m_pWordList = std::move(items);
    return true;
}

void SearchScanGame::changeConfiguration()
{
    // A copy of the old tokens, so that a failed reload can put them back whatever was done to the
    // list meanwhile. The layout and a new search word follow in both cases.
    std::vector<GameWordRec> kept = m_pWordList;
    if (!loadWords()) {
        m_pWordList = std::move(kept);
        const LumCat& list = textList();
        const std::string name = list.count() == 0
            ? std::string()
            : list.getStringAtIndex(chosenIndex(list, m_GameVals.options.textFile.text()));
        LumAlert::message(formatWithStrings(LumAlert::errorText(ErrorKeys::kGameTextReloadErr), {name}), 0, 2);
    }
    layOut();
    displayQuestion();
}

void SearchScanGame::gameReadied()
{
    mPageView.showTimeBar(false);
    mPageView.setPageButtonsEnabled(false);
    setImages(kUpInactive, kDownInactive);
    // The text was read by the readying: it is laid out and the first word named.
    layOut();
    displayQuestion();
}

void SearchScanGame::layOut()
{
    m_PageCount = std::max<std::int16_t>(1, mPageView.mapWordsToScreen(m_pWordList));
    // No page until displayQuestion() sets 0 and a turn sets 1. The count is at least 1, which
    // turnPage() needs for its range.
    mCurPage = -1;
}

void SearchScanGame::displayQuestion()
{
    mCurPage = 0;
    // The tick count is the start, so the word varies with the moment it is picked.
    m_SearchWord = pickSearchWord(m_pWordList, clock().tickCount());
    mPageView.displayQuestion(m_pWordList, m_SearchWord, promptFor(m_SearchWord));
}

void SearchScanGame::turnPage(int step)
{
    // Held between 1 and the page count: on page 3 of 3 a step of +1 stays on 3, and from 0,
    // before a turn, a step of -1 gives 1. The images follow: page 1 of 3 has only the down button
    // active, page 2 both, page 3 only the up button.
    const int page = std::max(1, std::min<int>(m_PageCount, mCurPage + step));
    mCurPage = static_cast<std::int16_t>(page);
    mPageView.showPage(mCurPage);
    setImages(page < 2 ? kUpInactive : kUpActive, page < m_PageCount ? kDownActive : kDownInactive);
}

void SearchScanGame::setImages(std::string up, std::string down)
{
    mUpImage = std::move(up);
    mDownImage = std::move(down);
    mPageView.setPageImages(mUpImage, mDownImage);
}
