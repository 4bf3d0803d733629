// A stored game text, whatever it holds, splits into lines within their limit, and the text
// the editor shows of it, saved by the editor, shows and checks the same for every game.
#include "games/texts/GameTextFileUtils.h"
#include "games/texts/GameTextForm.h"
#include "games/texts/GameTextLines.h"
#include "games/texts/GameTextValidator.h"

#include "support/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string stored = lumfuzz::bytesOf(data, size);
    for (const auto zeros : {GameTextLines::ZeroBytes::Dropped, GameTextLines::ZeroBytes::Kept}) {
        const GameTextLines split = GameTextLines::split(stored, zeros);
        for (const std::string& line : split.lines) {
            lumfuzz::check(line.size() <= GameTextLines::kMaxLineBytes, "a line keeps to its limit");
            lumfuzz::check(!line.empty(), "the lines stop at the first empty one");
        }
    }
    const std::string shown = GameTextForm::editorText(stored);
    const auto macRoman = GameTextForm::toMacRoman(shown);
    lumfuzz::check(macRoman.has_value(), "what the editor shows of a stored text converts back");
    const std::string saved = GameTextForm::fileBytes(*macRoman);
    lumfuzz::checkSameBytes(GameTextForm::editorText(saved), shown, "a saved text shows the same");
    for (std::int32_t game = kFirstGameNumber; game <= kLastGameNumber; ++game)
        lumfuzz::check(GameTextValidator::validateStored(game, saved).has_value()
                == GameTextValidator::validateStored(game, stored).has_value(),
            "a saved text checks as the stored one");
    return 0;
}
