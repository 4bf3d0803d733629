#pragma once

#include "games/machine/GameMachine.h"

#include <array>
#include <cstdint>
#include <string>

class FlashAnswerView;

/// The machine the Tachistoscope (game 3) and Flash Card (game 4) games share. The player
/// starts every turn (Space); the turn takes a line of the text, flashes one of its sets for
/// the level's flash time, then asks the game's question with four answer buttons or a
/// typed answer, and judges the answer that the view hands back. There is no pause between
/// two turns and no count of unanswered items.
class FlashGame : public GameMachine {
public:
    FlashGame(std::int32_t game, GameMachineServices services, FlashAnswerView& view, int setCount);

    /// An answer of the view (its UTF-8 text): stops the turn, judges and counts it, and
    /// wins the level when the right answers lead by ten.
    void questionAnswered(const std::string& answer);

    /// The four answer texts of the current line, in the order of the buttons.
    const std::array<platform::MacRomanText, 4>& answerTexts() const { return m_Text; }
    const platform::MacRomanText& flashText() const { return m_FlashText; }
    const platform::MacRomanText& expectedAnswer() const { return m_AnswerText; }
    /// The typed answer was asked for in the current turn.
    bool dataEntry() const { return m_bDataEntry; }
    /// The words per minute of a flash of this many milliseconds (a flash of no time counts
    /// as one millisecond).
    static std::int32_t wordsPerMinute(std::int32_t flashTime);

protected:
    void myTimer() override;
    bool loadWords() override;
    /// Reads the text again; when it no longer loads, the game goes on with the text it had
    /// and the player is told.
    void changeConfiguration() override;

    /// Takes the next line and sets the flash, the answer and the button texts.
    virtual void drawNextWords() = 0;
    /// Whether this turn shows the card of the last one again (no line is taken then).
    virtual bool repeatsCard() const { return false; }
    /// The question shown with the answer controls (UTF-8).
    virtual std::string question() const = 0;
    /// Whether the answer (UTF-8) is the expected one.
    virtual bool judge(const std::string& answer) const = 0;
    /// After an answer was counted.
    virtual void answered(bool right) { (void)right; }

    /// Moves currentTextIdx to the next line (the first after the last) and gives it.
    const GameWordRec& nextLine();
    /// A random order of 0 to 3: each number drawn again until it is new, the last the one left.
    std::array<int, 4> scramble4Nums();
    /// The texts in a random order: output k is the input the order's k-th number names.
    std::array<platform::MacRomanText, 4> scramble4Text(const std::array<platform::MacRomanText, 4>& texts);
    /// The answer as Mac Roman, cut to the 254 bytes an answer holds; nothing when Mac Roman
    /// cannot hold it (such an answer is wrong).
    static std::optional<platform::MacRomanText> answerBytes(const std::string& answer);

    FlashAnswerView& flashView() { return mFlashView; }

    std::array<platform::MacRomanText, 4> m_Text; // the answer buttons' titles
    platform::MacRomanText m_FlashText;
    platform::MacRomanText m_AnswerText;
    bool m_bDataEntry = false;

private:
    FlashAnswerView& mFlashView;
    const int mSetCount;
};
