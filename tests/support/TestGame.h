#pragma once

// A small game on the game machine, for the tests of the machine and of its panel: each line
// of its text is one item; after Start an item shows (state 3) until an arrow answers it or
// its flash time runs out, then a pause (state 2) of the delay time; the expected answer is
// 2 or 3 by the low bit of a random number. Header-only: the model tests and the GUI tests
// both link the games library.

#include "core/lists/LumCat.h"
#include "games/machine/GameMachine.h"
#include "games/machine/GameMachineServices.h"
#include "games/machine/GameMachineView.h"
#include "games/machine/GameRandom.h"
#include "games/machine/GameSounds.h"
#include "games/texts/GameTextFileList.h"
#include "games/texts/GameTextFileUtils.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace lumtest {

/// One line of a Tachistoscope or Flash Card text: each set between quotes, a blank between
/// two sets, CR LF at the end.
inline std::string quotedLine(std::initializer_list<const char*> sets)
{
    std::string line;
    for (const char* set : sets)
        line += (line.empty() ? "\"" : " \"") + std::string(set) + "\"";
    return line + "\r\n";
}

/// Random numbers from a script; 0 once the script is used up.
class ScriptedRandom final : public GameRandom {
public:
    std::uint32_t next() override
    {
        if (mScript.empty())
            return 0;
        const std::uint32_t n = mScript.front();
        mScript.pop_front();
        return n;
    }
    void push(std::uint32_t n) { mScript.push_back(n); }

private:
    std::deque<std::uint32_t> mScript;
};

/// Counts the sounds asked for.
class CountingSounds final : public GameSounds {
public:
    void playCorrect() override { ++correct; }
    void playIncorrect() override { ++incorrect; }
    int correct = 0;
    int incorrect = 0;
};

/// Keeps what the machine last showed.
class RecordingGameView final : public GameMachineView {
public:
    void showTitle(const std::string& t) override { title = t; }
    void showScores(const GameScores& s) override { scores = s; }
    void showButtons(const GameButtons& b) override { buttons = b; }
    void displaySmile(int index, bool enabled) override
    {
        if (index >= 1 && index <= 10)
            smileys[static_cast<std::size_t>(index - 1)] = enabled;
    }
    void showOptions(const GameOptionsRec& o) override
    {
        options = o;
        ++optionsShown;
    }
    void backToCourse() override { ++backToCourseCalls; }

    int litSmileys() const
    {
        int lit = 0;
        for (bool on : smileys)
            lit += on ? 1 : 0;
        return lit;
    }

    std::string title;
    GameScores scores;
    GameButtons buttons;
    std::array<bool, 10> smileys {};
    std::optional<GameOptionsRec> options;
    int optionsShown = 0;
    int backToCourseCalls = 0;
};

class TestGame final : public GameMachine {
public:
    TestGame(std::int32_t game, GameMachineServices services)
        : GameMachine(game, services)
    {
    }

    /// The item shown, or nothing.
    std::optional<std::string> shownItem;
    /// Ticks seen, and the states they saw as just entered.
    int ticks = 0;
    std::vector<std::int32_t> entered;
    int loads = 0;
    int readyings = 0;
    /// Called at the end of every tick (a panel shows the item with it).
    std::function<void()> afterTick;

    using GameMachine::displayTimerExpired;
    using GameMachine::getDisplayPercent;
    using GameMachine::startDisplayTimer;
    using GameMachine::startWaitTimer;
    using GameMachine::waitTimerExpired;
    void setState(std::int32_t state) { m_curState = state; }
    std::int32_t expectedAnswer() const { return m_nCorrectAnswer; }

    GameRandom& randomNumbers() { return random(); }

protected:
    void gameReadied() override { ++readyings; }

    bool loadWords() override
    {
        GameMachine::loadWords();
        ++loads;
        const LumCat& list = textList();
        if (list.count() == 0)
            return false;
        const std::int32_t found = GameTextFileList::findFileNameIn(list, m_GameVals.options.textFile.text());
        const std::optional<std::string> text
            = GameTextFileUtils::readGameText(list.getFSRefAtIndex(found < 0 ? 0 : found));
        if (!text)
            return false;
        std::size_t start = 0;
        for (std::size_t cr = text->find('\r'); cr != std::string::npos; cr = text->find('\r', start)) {
            if (cr == start)
                break; // an empty line ends the items
            GameWordRec item;
            item.setTextField(1, platform::MacRomanText(text->substr(start, cr - start)));
            m_pWordList.push_back(item);
            start = cr + 2;
        }
        return !m_pWordList.empty();
    }

    void myTimer() override
    {
        ++ticks;
        if (justEntered())
            entered.push_back(m_curState);
        switch (m_curState) {
        case kStateIdle:
            if (justEntered())
                shownItem.reset();
            break;
        case kStateStart:
            m_curState = kStateShow;
            break;
        case kStateWait:
            if (justEntered())
                startWaitTimer();
            else if (waitTimerExpired())
                m_curState = kStateShow;
            break;
        case kStateShow:
            if (justEntered()) {
                showNextItem();
                break;
            }
            if (displayTimerExpired()) {
                ++m_nNoAnswer;
                countAnswer(false);
                updateScores();
                m_curState = kStateWait;
                shownItem.reset();
            } else if (m_nUserAnswer != kNoAnswerYet) {
                countAnswer(m_nUserAnswer == m_nCorrectAnswer);
                updateScores();
                shownItem.reset();
                if (!checkForWin())
                    m_curState = kStateWait;
            }
            m_nUserAnswer = kNoAnswerYet;
            break;
        default:
            break;
        }
        if (afterTick)
            afterTick();
    }

private:
    void showNextItem()
    {
        ++m_GameVals.currentTextIdx;
        if (m_GameVals.currentTextIdx < 0 || m_GameVals.currentTextIdx >= static_cast<std::int32_t>(m_pWordList.size()))
            m_GameVals.currentTextIdx = 0;
        shownItem = m_pWordList[static_cast<std::size_t>(m_GameVals.currentTextIdx)].textField(1).bytes();
        m_nCorrectAnswer = (random().next() & 1) != 0 ? kAnswerRight : kAnswerLeft;
        startDisplayTimer();
    }
};

} // namespace lumtest
