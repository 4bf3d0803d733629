/*
 * Plays one six-set card a turn: drawing a line sets the flash, question, answer and buttons,
 * judging compares the reply with them, and the outcome decides whether the next turn draws at
 * all.
 */
#include "games/flash/FlashCardGame.h"

#include "games/flash/FlashGameText.h"
#include "games/flash/TypedAnswer.h"
#include "platform/text/MacRoman.h"

#include <optional>

FlashCardGame::FlashCardGame(GameMachineServices services, FlashAnswerView& view)
    : FlashGame(kGame, services, view, FlashGameText::kFlashCardSets)
{
}

void FlashCardGame::drawNextWords()
{
    const GameWordRec& card = nextLine();
    m_FlashText = card.textField(1);
    m_DisplayText = card.textField(2);
    m_AnswerText = card.textField(3);
    m_Text = scramble4Text({m_AnswerText, card.textField(4), card.textField(5), card.textField(6)});
}

std::string FlashCardGame::question() const
{
    return platform::macRomanToUtf8(m_DisplayText);
}

bool FlashCardGame::judge(const std::string& answer) const
{
    const std::optional<platform::MacRomanText> bytes = answerBytes(answer);
    // A reply that Mac Roman cannot hold is wrong; the rest goes back to UTF-8, the form
    // sameAnswer works on.
    return bytes && TypedAnswer::sameAnswer(platform::macRomanToUtf8(*bytes), platform::macRomanToUtf8(m_AnswerText));
}

void FlashCardGame::answered(bool right)
{
    // A right answer clears the flag, so with the option on a card returns until it is answered
    // correctly.
    m_bRepeat = options().repeatWrongAnswers != 0 && !right;
}
