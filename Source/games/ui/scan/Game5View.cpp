/*
 * Draws one page at a time of a word list that the caller owns, and turns clicks into answers. The
 * words are first laid out by mapWordsToScreen, then displayQuestion stores the list and the
 * search word and clears the old mark, and startDisplay opens page 1. Painting and clicks both
 * depend on m_state and m_CurPageNum, so a word that is not drawn is not meant to be hit. A click
 * marks its word and posts the text for the game to judge.
 */
#include "games/ui/scan/Game5View.h"

#include "core/messages/NotificationNames.h"
#include "core/ui/files/ObjUtilsQt.h"
#include "games/scan/ScanPageLayout.h"
#include "games/scan/ScanTextMeasurer.h"
#include "games/scan/ScanTokens.h"
#include "games/scan/SearchScanGame.h"
#include "games/ui/machine/GameViewColors.h"
#include "platform/events/NotificationCenter.h"
#include "platform/text/MacRoman.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

QString fromMacRoman(const platform::MacRomanText& text)
{
    return QString::fromStdString(platform::macRomanToUtf8(text));
}

// Measures in the page's font on the page's own size.
class PageMeasurer final : public ScanTextMeasurer {
public:
    // Keeps only a reference to the page, so it must not outlive the widget; mapWordsToScreen uses
    // it as a temporary for one call.
    PageMeasurer(const QFont& font, const QWidget& page)
        : mMetrics(font)
        , mPage(page)
    {
    }
    float textWidth(const platform::MacRomanText& text) const override
    {
        return static_cast<float>(mMetrics.horizontalAdvance(fromMacRoman(text)));
    }
    float textHeight(const platform::MacRomanText&) const override { return static_cast<float>(mMetrics.height()); }
    float boundsX() const override { return 0.0f; }
    float boundsWidth() const override { return static_cast<float>(mPage.width()); }
    float boundsHeight() const override { return static_cast<float>(mPage.height()); }

private:
    QFontMetricsF mMetrics;
    const QWidget& mPage;
};

} // namespace

Game5View::Game5View(QWidget* parent)
    : QWidget(parent)
    , mDescriptionText(new QLabel(this))
{
    setFixedSize(kPageWidth, kPageHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    mDescriptionText->setAlignment(Qt::AlignCenter);
    mDescriptionText->setTextFormat(Qt::PlainText);
    mDescriptionText->setWordWrap(true);
    QFont descriptionFont = mDescriptionText->font();
    descriptionFont.setPointSizeF(descriptionFont.pointSizeF() + 3);
    mDescriptionText->setFont(descriptionFont);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->addWidget(mDescriptionText);
    setFontAttribute();
    initialize();
}

void Game5View::initialize()
{
    m_state = kStateIdle;
    update();
}

void Game5View::setOptions(const GameOptionsRec& options)
{
    m_GameOptions = options;
    setFontAttribute();
    update();
}

void Game5View::setFontAttribute()
{
    mFont = ObjUtilsQt::fontWithName(kFontName, kFontSize);
    // The same mFont measures the words and paints them, so a change here must come before the
    // layout is made, or the words no longer fit their boxes.
    mFont.setBold(true); // also where the system's stand-in for the face is a regular one
    mTextColor = GameViewColors::words(m_GameOptions);
    GameViewColors::colourLabel(mDescriptionText, mTextColor);
}

std::int16_t Game5View::mapWordsToScreen(std::vector<GameWordRec>& words) const
{
    return ScanPageLayout::mapWordsToScreen(words, PageMeasurer(mFont, *this));
}

void Game5View::displayQuestion(
    const std::vector<GameWordRec>& words, const platform::MacRomanText& searchWord, const std::string& prompt)
{
    m_CurPageNum = 0;
    m_DoingWordOutline = false;
    // Only the address is kept: the vector must stay alive and in place while the view can paint
    // or be clicked. The state is left alone here; startDisplay sets it.
    m_pWordList = &words;
    m_SearchWord = searchWord;
    setDescription(prompt);
    update();
}

void Game5View::setDescription(const std::string& text)
{
    mDescriptionText->setText(QString::fromStdString(text));
    mDescriptionText->show();
}

void Game5View::hideDisplayQuestion()
{
    mDescriptionText->hide();
}

void Game5View::startDisplay()
{
    m_CurPageNum = 1;
    hideDisplayQuestion();
    m_state = kStateShowing;
    update();
}

void Game5View::showPage(std::int16_t page)
{
    m_CurPageNum = page;
    update();
}

void Game5View::idle()
{
    // Stops painting words and taking clicks, but keeps the list and the mark.
    m_state = kStateIdle;
    update();
}

QRectF Game5View::rectOf(const GameWordRec& word) const
{
    // The layout counts upward from the bottom edge.
    const double h = height();
    // wordRect holds left, bottom, right, top. On a page 330 high, {10, 300, 60, 320} becomes left
    // 10, top 10, right 60, bottom 30.
    return QRectF(QPointF(word.wordRect[0], h - word.wordRect[3]), QPointF(word.wordRect[2], h - word.wordRect[1]));
}

QRect Game5View::tokenRect(int index) const
{
    // The test for a negative index comes before the cast, which would turn it into a huge number.
    // The result is rounded outward to whole pixels, so it holds the full box.
    if (!m_pWordList || index < 0 || static_cast<std::size_t>(index) >= m_pWordList->size())
        return {};
    return rectOf((*m_pWordList)[static_cast<std::size_t>(index)]).toAlignedRect();
}

void Game5View::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), GameViewColors::background(m_GameOptions));
    if (m_state != kStateShowing || !m_pWordList)
        return;
    painter.setFont(mFont);
    const QFontMetricsF metrics(mFont);
    auto drawWord = [&](const GameWordRec& word) {
        const QRectF box = rectOf(word);
        // drawText places the baseline, not the top: a box bottom of 30 and a descent of 4 put it
        // at 26.
        painter.drawText(QPointF(box.left(), box.bottom() - metrics.descent()), fromMacRoman(word.wordText()));
    };
    painter.setPen(mTextColor);
    for (const GameWordRec& word : *m_pWordList)
        if (word.page == m_CurPageNum && !ScanTokens::isLineEnd(word))
            drawWord(word);
    if (m_DoingWordOutline && static_cast<std::size_t>(m_OutlineIdx) < m_pWordList->size()) {
        const GameWordRec& word = (*m_pWordList)[static_cast<std::size_t>(m_OutlineIdx)];
        if (word.page == m_CurPageNum) {
            const bool right = SearchScanGame::matches(word.wordText(), m_SearchWord);
            // The fill covers the word drawn in the loop above, so the word is drawn once more on
            // top.
            painter.fillRect(rectOf(word), right ? QColor(0, 170, 0) : QColor(220, 0, 0));
            drawWord(word);
        }
    }
}

void Game5View::mousePressEvent(QMouseEvent* event)
{
    if (m_state != kStateShowing || !m_pWordList || event->button() != Qt::LeftButton)
        return;
    const QPointF at = event->position();
    // The click's y is flipped to the layout's upward count: on a page 330 high, y 20 becomes 310.
    // A click that hits nothing leaves an earlier mark as it was.
    const int hit = ScanPageLayout::hitTest(
        *m_pWordList, m_CurPageNum, static_cast<float>(at.x()), static_cast<float>(height() - at.y()));
    if (hit < 0)
        return;
    // The mark is set before the post, so a listener that calls back into the view finds it in
    // place.
    m_OutlineIdx = hit;
    m_DoingWordOutline = true;
    update();
    platform::NotificationCenter::instance().post(NotificationNames::kReturnAnswerNotification,
        platform::NotificationObject::text(
            platform::macRomanToUtf8((*m_pWordList)[static_cast<std::size_t>(hit)].wordText())));
}
