#pragma once

#include "games/machine/GameWordRec.h"
#include "platform/text/MacRomanText.h"

#include <cstdint>
#include <string>
#include <vector>

/// What the Search/Scan game asks of its page view, its time bar and its page buttons. The
/// view hands a clicked token back through
/// "ReturnAnswerNotification".
class ScanPageView {
public:
    virtual ~ScanPageView() = default;

    /// Lays the tokens out on pages of the view's size and font (ScanPageLayout); the pages.
    virtual std::int16_t mapWordsToScreen(std::vector<GameWordRec>& words) = 0;
    /// Nothing shown until a turn starts; the tokens to draw and hit; the search word; the
    /// prompt naming it (UTF-8); no word marked.
    virtual void displayQuestion(
        const std::vector<GameWordRec>& words, const platform::MacRomanText& searchWord, const std::string& prompt)
        = 0;
    /// Page 1 shows, the prompt hidden.
    virtual void startDisplay() = 0;
    /// The page shown.
    virtual void showPage(std::int16_t page) = 0;
    /// Only the background shows.
    virtual void idle() = 0;

    virtual void showTimeBar(bool shown) = 0;
    /// The part of the time used, in percent.
    virtual void updatePercent(float percent) = 0;

    virtual void setPageButtonsEnabled(bool enabled) = 0;
    /// The images of the previous-page and next-page buttons.
    virtual void setPageImages(const std::string& upImage, const std::string& downImage) = 0;
};
