#pragma once

#include "games/flash/FlashGame.h"

/// Game 4, Flash Card: each line is a card of six sets; set 1 flashes, set 2 is the question
/// (it may be empty), set 3 the right answer and sets 4 to 6 wrong ones. The player picks
/// among sets 3 to 6 in a random order or types the answer, which is taken as a person types
/// it (TypedAnswer: case, accents and "St." for "Saint" do not count). With the
/// option to repeat wrong answers, a card answered wrongly comes again at the next turn,
/// with its buttons in the same order.
class FlashCardGame final : public FlashGame {
public:
    static constexpr std::int32_t kGame = 4;

    FlashCardGame(GameMachineServices services, FlashAnswerView& view);

    /// The question of the current card.
    const platform::MacRomanText& displayText() const { return m_DisplayText; }
    /// The current card comes again at the next turn.
    bool repeat() const { return m_bRepeat; }

protected:
    void gameReadied() override { m_bRepeat = false; }
    void drawNextWords() override;
    bool repeatsCard() const override { return m_bRepeat; }
    std::string question() const override;
    bool judge(const std::string& answer) const override;
    void answered(bool right) override;

private:
    platform::MacRomanText m_DisplayText;
    bool m_bRepeat = false;
};
