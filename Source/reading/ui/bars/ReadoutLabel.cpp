#include "reading/ui/bars/ReadoutLabel.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QTransform>

#include <cmath>

ReadoutLabel::ReadoutLabel(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    // It paints its own ground, in the same paint as its figure, so nothing beneath it is
    // painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

ReadoutLabel::~ReadoutLabel() = default;

void ReadoutLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        mRawFont.reset();
        mGlyphs.fill(std::nullopt);
        // No text is laid out in the new font yet; an empty one is never drawn.
        mLaidOut.clear();
    }
    QLabel::changeEvent(event);
}

const std::optional<ReadoutLabel::Glyph>& ReadoutLabel::glyphOf(char16_t c)
{
    std::optional<std::optional<Glyph>>& known = mGlyphs[c];
    if (!known) {
        known.emplace();
        const QList<quint32> indexes = mRawFont->glyphIndexesForString(QString(QChar(c)));
        if (indexes.size() == 1 && indexes.front() != 0) {
            const QList<QPointF> advances = mRawFont->advancesForGlyphIndexes(indexes);
            if (advances.size() == 1)
                known->emplace(Glyph {indexes.front(), advances.front()});
        }
    }
    return *known;
}

bool ReadoutLabel::layGlyphs(const QString& text)
{
    if (!mRawFont) {
        mRawFont = QRawFont::fromFont(font());
        const QFontMetricsF metrics(font());
        mAscent = metrics.ascent();
        mHeight = metrics.height();
    }
    if (!mRawFont->isValid())
        return false;
    mIndexes.clear();
    mPositions.clear();
    QPointF pen(0, mAscent);
    for (const QChar c : text) {
        // Pairs of glyphs that a font kerns, ligatures and other scripts need the full layout.
        if (c.unicode() >= 128 || !(c.isDigit() || c.isPunct() || c.isSpace() || c.isSymbol()))
            return false;
        const std::optional<Glyph>& glyph = glyphOf(c.unicode());
        if (!glyph)
            return false;
        mIndexes.append(glyph->index);
        mPositions.append(pen);
        pen += glyph->advance;
    }
    mRun.setRawFont(*mRawFont);
    mRun.setGlyphIndexes(mIndexes);
    mRun.setPositions(mPositions);
    mRunWidth = pen.x();
    return true;
}

void ReadoutLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The painter is clipped to the area being painted, so only that is filled.
    painter.fillRect(rect(), palette().brush(backgroundRole()));
    const QString shown = text();
    if (shown.isEmpty())
        return;
    if (shown != mLaidOut) {
        mLaidOut = shown;
        mShaped.reset();
        if (!layGlyphs(shown)) {
            mShaped.emplace(shown);
            mShaped->setTextFormat(Qt::PlainText);
            mShaped->prepare(QTransform(), font());
        }
    }
    const QSizeF size = mShaped ? mShaped->size() : QSizeF(mRunWidth, mHeight);
    const QRectF area = QRectF(contentsRect()).adjusted(margin(), margin(), -margin(), -margin());
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    qreal x = area.left();
    if (align & Qt::AlignRight)
        x = area.right() - size.width();
    else if (align & Qt::AlignHCenter)
        x = area.left() + (area.width() - size.width()) / 2;
    qreal y = area.top();
    if (align & Qt::AlignBottom)
        y = area.bottom() - size.height();
    else if (align & Qt::AlignVCenter)
        y = area.top() + (area.height() - size.height()) / 2;
    // Whole pixels, as a label places its text, so that a figure never blurs between two.
    const QPointF at(std::round(x), std::round(y));
    painter.setPen(palette().color(foregroundRole()));
    if (mShaped) {
        painter.setFont(font());
        painter.drawStaticText(at, *mShaped);
    } else {
        painter.drawGlyphRun(at, mRun);
    }
}
