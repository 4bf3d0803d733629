/*
 * Paints a two-part sample text from its own copy of a font record. setFontTraits updates the copy
 * and requests a repaint; painting and measuring both take their font from exampleFont, so the
 * computed positions fit the drawn text.
 */
#include "reading/ui/options/FontView.h"

#include "core/files/ObjUtils.h"
#include "core/records/FontRec.h"
#include "core/ui/files/ObjUtilsQt.h"
#include "platform/text/MacRoman.h"
#include "reading/ui/engine/DeviceColor.h"

#include <QFontMetricsF>
#include <QPainter>

FontView::FontView(QWidget* parent)
    : QWidget(parent)
    , m_fontTraits(std::make_unique<FontRec>())
{
    setObjectName(QStringLiteral("m_exampleView"));
    setMinimumSize(620, 170);
}

FontView::~FontView() = default;

void FontView::setFontTraits(const FontRec& font)
{
    ObjUtils::copyFontTrait(*m_fontTraits, font);
    update();
}

QFont FontView::exampleFont() const
{
    // The record holds the font name in Mac Roman, while the lookup is given UTF-8.
    return ObjUtilsQt::fontWithName(platform::macRomanToUtf8(m_fontTraits->fontName.text()), m_fontTraits->size);
}

FontView::Layout FontView::exampleLayout() const
{
    const QFontMetricsF metrics(exampleFont());
    const QString plain = QString::fromLatin1(kPlainText);
    const QString whole = plain + QString::fromLatin1(kHighlightText);
    const qreal width = metrics.horizontalAdvance(whole);
    const qreal height = metrics.height();
    // Centres both parts as one line. In a view 621 wide, a text 200 wide starts at 310 + 0.5 -
    // 100 = 210.5.
    const QPointF origin(rect().center().x() + 0.5 - width / 2, rect().center().y() + 0.5 - height / 2);
    const QPointF highlightAt(origin.x() + metrics.horizontalAdvance(plain), origin.y());
    return {origin, highlightAt,
        QRectF(highlightAt, QSizeF(metrics.horizontalAdvance(QString::fromLatin1(kHighlightText)), height))};
}

void FontView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), deviceColor(m_fontTraits->backgroundColor));
    const QFont font = exampleFont();
    painter.setFont(font);
    // drawText places the baseline at the given point, whereas the layout gives top-left corners,
    // so the ascent is added.
    const qreal ascent = QFontMetricsF(font).ascent();
    const Layout layout = exampleLayout();
    painter.setPen(deviceColor(m_fontTraits->fontColor));
    painter.drawText(layout.plainAt + QPointF(0, ascent), QString::fromLatin1(kPlainText));
    // The box is filled before its text is drawn, or it would cover the word.
    painter.fillRect(layout.highlightBox, deviceColor(m_fontTraits->highlightBackgroundColor));
    painter.setPen(deviceColor(m_fontTraits->highlightFontColor));
    painter.drawText(layout.highlightAt + QPointF(0, ascent), QString::fromLatin1(kHighlightText));
}
