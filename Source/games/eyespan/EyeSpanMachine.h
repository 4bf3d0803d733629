#pragma once

#include "games/machine/GameMachine.h"

#include <array>
#include <cstdint>
#include <string>

class Game1Display;

/// The play both Eye-Span games share: after Start a count-down line shrinks for 1.3 s, then
/// items flash (state 3) and pauses (state 2) alternate. An item is answered with the right
/// arrow (all the same, or all from the group) or the left arrow (different, or one is the
/// odd word) before its flash time runs out; the tenth item left unanswered since Start
/// stops the game. The games differ in their lines and in how an item is made of a line.
class EyeSpanMachine : public GameMachine {
public:
    /// The count-down value of the first tick, and how much each later tick takes off it.
    static constexpr float kStartLineFull = 100;
    static constexpr float kStartLineStep = 4;
    /// The unanswered items since Start that stop the game.
    static constexpr std::int32_t kMostUnanswered = 10;

    EyeSpanMachine(std::int32_t game, GameMachineServices services, Game1Display& display);

    float startLineValue() const { return mStartLine; }
    std::int32_t expectedAnswer() const { return m_nCorrectAnswer; }

protected:
    /// The words of each line.
    virtual int wordsPerLine() const = 0;
    /// Takes the next item and makes its four words; the answer expected (2 different or 3
    /// the same).
    virtual std::int32_t getAnswerAndWord1(platform::MacRomanText& word1, platform::MacRomanText& word2,
        platform::MacRomanText& word3, platform::MacRomanText& word4)
        = 0;

    /// The next line of the text, from the first again after the last; the position is kept
    /// in the record.
    const GameWordRec& nextItem();
    /// 2 or 3 with equal chance.
    std::int32_t randomAnswer();
    /// A random order of 0 to count - 1 (count 2 to 4) in the first count numbers.
    std::array<std::int16_t, 4> scrambleNums(int count);

    void myTimer() override;
    bool loadWords() override;

private:
    void showItem();
    void judgeItem();

    Game1Display& mDisplay;
    float mStartLine = 0; // kept from run to run, as the tick left it
};
