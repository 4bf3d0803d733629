#pragma once

#include "games/machine/GameWordRec.h"
#include "games/records/GameOptionsRec.h"

#include <QColor>
#include <QFont>
#include <QWidget>

#include <cstdint>
#include <string>
#include <vector>

class QLabel;

/// The page of the Search/Scan game: it lays the game's tokens out in pages of its size and
/// font, draws the page shown on a plain background (black on white, or yellow on black),
/// shows the prompt that names the search word, and hit-tests a click: the clicked token is
/// marked green when it is the search word (ignoring case), red otherwise, and posted as
/// "ReturnAnswerNotification". The page has a fixed size, so the layout made when the game
/// is readied holds for the whole run.
class Game5View final : public QWidget {
public:
    static constexpr std::int32_t kStateIdle = 0;
    static constexpr std::int32_t kStateShowing = 3;
    static constexpr const char* kFontName = "Helvetica-Bold";
    static constexpr double kFontSize = 16;
    static constexpr int kPageWidth = 600;
    static constexpr int kPageHeight = 330;

    explicit Game5View(QWidget* parent = nullptr);

    void initialize();
    /// The colours of the game's options.
    void setOptions(const GameOptionsRec& options);

    /// Lays the tokens out for this page and font; the number of pages.
    std::int16_t mapWordsToScreen(std::vector<GameWordRec>& words) const;
    /// Nothing shows until a turn starts; the tokens (not owned), the search word and the
    /// prompt naming it (UTF-8).
    void displayQuestion(
        const std::vector<GameWordRec>& words, const platform::MacRomanText& searchWord, const std::string& prompt);
    /// The line above the page (UTF-8).
    void setDescription(const std::string& text);
    void hideDisplayQuestion();
    /// Page 1 of a turn, the prompt hidden.
    void startDisplay();
    void showPage(std::int16_t page);
    void idle();

    // For the tests.
    std::int32_t state() const { return m_state; }
    std::int16_t currentPage() const { return m_CurPageNum; }
    /// The clicked token, or -1 when none is marked.
    int outlinedIndex() const { return m_DoingWordOutline ? m_OutlineIdx : -1; }
    QLabel* descriptionText() const { return mDescriptionText; }
    const QFont& wordFont() const { return mFont; }
    /// The place of token index in this widget's coordinates; empty for no such token.
    QRect tokenRect(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void setFontAttribute();
    QRectF rectOf(const GameWordRec& word) const;

    QLabel* mDescriptionText;
    std::int32_t m_state = kStateIdle;
    QFont mFont;
    QColor mTextColor;
    GameOptionsRec m_GameOptions {};
    std::int16_t m_CurPageNum = -1;
    int m_OutlineIdx = 0;
    bool m_DoingWordOutline = false;
    platform::MacRomanText m_SearchWord;
    const std::vector<GameWordRec>* m_pWordList = nullptr;
};
