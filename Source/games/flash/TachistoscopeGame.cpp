/*
 * Flashes one of a line's four sets, asks for it with a question that tells the flash's speed, and
 * accepts only the same bytes back.
 */
#include "games/flash/TachistoscopeGame.h"

#include "games/flash/FlashGameText.h"

#include <optional>

TachistoscopeGame::TachistoscopeGame(GameMachineServices services, FlashAnswerView& view)
    : FlashGame(kGame, services, view, FlashGameText::kTachistoscopeSets)
{
}

std::string TachistoscopeGame::questionFor(const GameOptionsRec& options)
{
    // Type 1 is also the one for which FlashGame shows buttons, so prompt and controls agree. A
    // flash time of 500 reads as 120.
    return "The last flash occurred at " + std::to_string(wordsPerMinute(options.flashTime)) + " Words per Minute\n"
        + (options.questionType == 1 ? kPickPrompt : kEnterPrompt);
}

void TachistoscopeGame::drawNextWords()
{
    const GameWordRec& line = nextLine();
    for (std::size_t k = 0; k < m_Text.size(); ++k)
        m_Text[k] = line.textField(static_cast<int>(k) + 1);
    // One of the four, each with the same chance; the buttons keep the order of the text.
    m_FlashText = scramble4Text(m_Text)[0];
    // Judging goes by the text, not its place, so when two sets of a line are equal either one is
    // right.
    m_AnswerText = m_FlashText;
}

bool TachistoscopeGame::judge(const std::string& answer) const
{
    const std::optional<platform::MacRomanText> bytes = answerBytes(answer);
    return bytes && *bytes == m_AnswerText;
}
