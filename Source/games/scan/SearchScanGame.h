#pragma once

#include "games/machine/GameMachine.h"
#include "platform/text/MacRomanText.h"

#include <cstdint>
#include <string>

class ScanPageView;

/// Game 5, Search/Scan: the text is laid out once per load in pages of words; the game names
/// a search word taken from the text; a turn (Space) shows page 1 and the time bar, and the
/// player turns pages and clicks the word before the search time is over. The last click
/// before the judgement (two ticks after the click or the end of the time) decides; any
/// token equal to the search word ignoring case is right. Z, X and the up and down arrows
/// turn pages in every state; Space only starts a turn.
class SearchScanGame final : public GameMachine {
public:
    static constexpr std::int32_t kGame = 5;
    // The images of the page buttons.
    static constexpr const char* kDownActive = "g5du.png";
    static constexpr const char* kDownInactive = "g5di.png";
    static constexpr const char* kUpActive = "g5uu.png";
    static constexpr const char* kUpInactive = "g5ui.png";

    SearchScanGame(GameMachineServices services, ScanPageView& view);

    /// A clicked token (UTF-8, as posted): the turn's answer, judged two ticks on.
    void questionAnswered(const std::string& answer);
    void UpPageButton() { turnPage(-1); }
    void DownPageButton() { turnPage(+1); }
    bool keyDown(GameKey key) override;

    /// The prompt that names the search word, in UTF-8.
    static std::string promptFor(const platform::MacRomanText& searchWord);
    /// The search word: from the token at start (modulo the count) onward, wrapping round,
    /// the first word; empty when the tokens hold none.
    static platform::MacRomanText pickSearchWord(const std::vector<GameWordRec>& words, std::uint32_t start);
    /// Whether a token is the search word, ignoring case.
    static bool matches(const platform::MacRomanText& token, const platform::MacRomanText& searchWord);

    const platform::MacRomanText& searchWord() const { return m_SearchWord; }
    std::int16_t pageCount() const { return m_PageCount; }
    std::int16_t currentPage() const { return mCurPage; }
    bool answeredCorrect() const { return m_bAnsweredCorrect; }
    const std::string& upImage() const { return mUpImage; }
    const std::string& downImage() const { return mDownImage; }

protected:
    void myTimer() override;
    bool loadWords() override;
    /// Reads the text again, lays it out and picks a search word; a text that no longer
    /// loads leaves the game with the text it had, and the player is told.
    void changeConfiguration() override;
    /// The time bar hidden, the page buttons disabled, the layout and the first search word.
    void gameReadied() override;

private:
    void layOut();
    void displayQuestion();
    void turnPage(int step);
    void setImages(std::string up, std::string down);
    void judge();

    ScanPageView& mPageView;
    platform::MacRomanText m_SearchWord; // at most 40 bytes
    bool m_bAnsweredCorrect = false;
    std::int16_t m_PageCount = 1;
    std::int16_t mCurPage = 0;
    std::string mUpImage = kUpInactive;
    std::string mDownImage = kDownInactive;
};
