#pragma once

#include "games/flash/FlashGame.h"

/// Game 3, Tachistoscope Flash and Recall: each line holds four sets; a turn flashes one of
/// them, chosen at random, and the player picks it among the four in the order of the text
/// or types it. Only the exact bytes count: case and blanks too.
class TachistoscopeGame final : public FlashGame {
public:
    static constexpr std::int32_t kGame = 3;
    static constexpr const char* kPickPrompt = "Pick the text that just flashed on the screen";
    static constexpr const char* kEnterPrompt = "Enter the text that just flashed on the screen, then press OK";

    TachistoscopeGame(GameMachineServices services, FlashAnswerView& view);

    /// The question: the flash's speed in words per minute, then the prompt for the answer
    /// controls of the question type.
    static std::string questionFor(const GameOptionsRec& options);

protected:
    void drawNextWords() override;
    std::string question() const override { return questionFor(options()); }
    bool judge(const std::string& answer) const override;
};
