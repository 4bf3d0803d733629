#pragma once

#include "games/eyespan/Game1Display.h"
#include "games/eyespan/Game1Layout.h"
#include "games/records/GameOptionsRec.h"

#include <QFont>
#include <QWidget>

#include <array>
#include <cstdint>
#include <string>

class GameRandom;

/// The drawing area of the two Eye-Span games: blank, the count-down line, or the flashed
/// words at the places the layout gives them, dark on white or yellow on black.
/// (No Q_OBJECT: it has no signals or slots, and so may hold the options record.)
class Game1View final : public QWidget, public Game1Display {
public:
    static constexpr std::int32_t kStateBlank = 0;
    static constexpr std::int32_t kStateStartLine = 1;
    static constexpr std::int32_t kStateWords = 3;

    /// The view draws random rows from the generator.
    explicit Game1View(GameRandom& random, QWidget* parent = nullptr);

    /// Before a game is readied: no line, blank.
    void initialize();
    /// The options the view draws with; the font and colours follow them.
    void setOptions(const GameOptionsRec& options);

    void drawStartLine(float percent) override;
    void drawWord1(const platform::MacRomanText& word1, const platform::MacRomanText& word2,
        const platform::MacRomanText& word3, const platform::MacRomanText& word4) override;
    void idle() override;

    std::int32_t state() const { return m_state; }
    float linePercent() const { return m_linePercent; }
    const GameOptionsRec& options() const { return m_GameOptions; }
    /// The words as drawn (UTF-8) and where.
    const std::array<std::string, 4>& words() const { return m_words; }
    const std::array<Game1Layout::Point, 4>& textPoints() const { return m_TextPos; }
    const QFont& font() const { return m_font; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setFontAttribute();
    void setTextPoints();

    GameRandom& mRandom;
    float m_linePercent = 0;
    std::array<std::string, 4> m_words;
    std::int32_t m_state = kStateBlank;
    QFont m_font;
    GameOptionsRec m_GameOptions {};
    std::array<Game1Layout::Point, 4> m_TextPos {};
};
