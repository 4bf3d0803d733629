/*
 * Draws what the game last asked for. Each display call stores a state with its data and requests
 * a repaint, and paintEvent later turns them into pixels. Word places are worked out when the
 * words arrive, or on a resize while they show, and not while painting: the layout is handed the
 * random generator, and a mere repaint must not move the words.
 */
#include "games/ui/eyespan/Game1View.h"

#include "core/ui/files/ObjUtilsQt.h"
#include "games/eyespan/Game1Measurer.h"
#include "games/ui/machine/GameViewColors.h"
#include "platform/text/MacRoman.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

constexpr int kPreferredWidth = 560;
constexpr int kPreferredHeight = 300;
constexpr int kLeastWidth = 420;
constexpr int kLeastHeight = 220;

// Gives the layout its text sizes through the Game1Measurer interface, in the font it was made
// with.
class FontMeasurer final : public Game1Measurer {
public:
    explicit FontMeasurer(const QFont& font)
        : mMetrics(font)
    {
    }
    double width(std::string_view text) const override
    {
        return mMetrics.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }
    // The height is the font's own, the same for every text.
    double height(std::string_view) const override { return mMetrics.height(); }

private:
    QFontMetricsF mMetrics;
};

Game1Layout::Rect boundsOf(const QWidget& widget)
{
    return {0, 0, static_cast<double>(widget.width()), static_cast<double>(widget.height())};
}

} // namespace

Game1View::Game1View(GameRandom& random, QWidget* parent)
    : QWidget(parent)
    , mRandom(random)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFontAttribute();
}

void Game1View::initialize()
{
    m_linePercent = 0;
    m_state = kStateBlank;
    update();
}

void Game1View::setOptions(const GameOptionsRec& options)
{
    m_GameOptions = options;
    setFontAttribute();
    update();
}

void Game1View::setFontAttribute()
{
    m_font = ObjUtilsQt::fontWithName("Helvetica-Bold", 16);
    m_font.setBold(true);
}

void Game1View::drawStartLine(float percent)
{
    m_state = kStateStartLine;
    m_linePercent = percent;
    update();
}

void Game1View::drawWord1(const platform::MacRomanText& word1, const platform::MacRomanText& word2,
    const platform::MacRomanText& word3, const platform::MacRomanText& word4)
{
    m_state = kStateWords;
    m_words = {platform::macRomanToUtf8(word1), platform::macRomanToUtf8(word2), platform::macRomanToUtf8(word3),
        platform::macRomanToUtf8(word4)};
    // The new words must be stored first, because the layout measures them.
    setTextPoints();
    update();
}

void Game1View::idle()
{
    m_state = kStateBlank;
    update();
}

void Game1View::setTextPoints()
{
    // Measured in the font paintEvent draws with; another font would make the computed widths
    // wrong.
    Game1Layout::setTextPoints(boundsOf(*this), m_words, m_GameOptions, FontMeasurer(m_font), mRandom, m_TextPos);
}

QSize Game1View::sizeHint() const
{
    return {kPreferredWidth, kPreferredHeight};
}

QSize Game1View::minimumSizeHint() const
{
    return {kLeastWidth, kLeastHeight};
}

void Game1View::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_state == kStateWords)
        setTextPoints(); // the words keep their spread in the new size
}

void Game1View::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), GameViewColors::background(m_GameOptions));
    if (m_state == kStateStartLine && m_linePercent > 0) {
        const Game1Layout::Line line = Game1Layout::startLine(boundsOf(*this), m_linePercent);
        painter.setPen(QPen(GameViewColors::darkOnWhite(m_GameOptions) ? Qt::black : Qt::white, 1));
        painter.drawLine(QPointF(line.from.x, line.from.y), QPointF(line.to.x, line.to.y));
    } else if (m_state == kStateWords) {
        const int n = m_GameOptions.numWordsToFlash;
        // Both arrays hold four entries, so a larger count would read past their end. A count
        // outside 2 to 4 leaves the plain background.
        if (n < 2 || n > 4)
            return;
        painter.setFont(m_font);
        painter.setPen(GameViewColors::words(m_GameOptions));
        const QFontMetricsF metrics(m_font);
        // The stored y is the top of a word, while drawText wants the baseline, so the ascent is
        // added: a top of 100 and an ascent of 15 give 115.
        for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i)
            painter.drawText(
                QPointF(m_TextPos[i].x, m_TextPos[i].y + metrics.ascent()), QString::fromStdString(m_words[i]));
    }
}
