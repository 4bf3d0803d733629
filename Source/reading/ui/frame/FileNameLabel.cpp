/*
 * Draws a file label that shortens itself to the width at hand. Painting asks shownText for the
 * string on every pass, so a resize or a new text leaves no stored form out of date. Both the
 * drawn forms and the minimum size come from the same split of the text into source, name and
 * count.
 */
#include "reading/ui/frame/FileNameLabel.h"

#include <QPainter>

#include <algorithm>

namespace {

const QString kEllipsis = QString(QChar(0x2026));

} // namespace

FileNameLabel::FileNameLabel(QWidget* parent)
    : QLabel(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

FileNameLabel::Parts FileNameLabel::parts() const
{
    const QString full = text();
    Parts p;
    // The last "(" is sought, so a name may hold parentheses of its own: "File: a (1).txt (239
    // Words)" gives "File: ", "a (1).txt" and "(239 Words)".
    const qsizetype open = full.lastIndexOf(QLatin1Char('('));
    if (open < 0 || !full.endsWith(QLatin1Char(')'))) {
        p.name = full;
        return p;
    }
    p.count = full.mid(open);
    const QString before = full.left(open).trimmed();
    const qsizetype colon = before.indexOf(QLatin1String(": "));
    if (colon >= 0) {
        p.source = before.left(colon + 2);
        p.name = before.mid(colon + 2);
    } else if (before.endsWith(QLatin1Char(':'))) {
        p.source = before + QLatin1Char(' '); // "Text: (12 Words)" has no name
    } else {
        p.name = before;
    }
    return p;
}

QSize FileNameLabel::minimumSizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    const Parts p = parts();
    // The count whole, and a few letters of the name around the ellipsis.
    const QString least
        = p.count.isEmpty() ? QString(p.name.left(3) + kEllipsis) : QString(kEllipsis + QLatin1Char(' ') + p.count);
    // The full text's width caps the hint, so a short text asks for no more than it needs.
    const int width = std::min(
        metrics.horizontalAdvance(text()), metrics.horizontalAdvance(least) + metrics.averageCharWidth() * 6);
    const QMargins m = contentsMargins();
    return {width + m.left() + m.right() + 1, QLabel::minimumSizeHint().height()};
}

QString FileNameLabel::shownText() const
{
    return shownText(contentsRect().width());
}

QString FileNameLabel::shownText(int width) const
{
    const QFontMetrics metrics = fontMetrics();
    const QString full = text();
    if (metrics.horizontalAdvance(full) <= width)
        return full;
    const Parts p = parts();
    if (p.count.isEmpty())
        return metrics.elidedText(full, Qt::ElideMiddle, width);
    const QString count = (p.name.isEmpty() && p.source.isEmpty() ? QString() : QStringLiteral(" ")) + p.count;
    const int countWidth = metrics.horizontalAdvance(count);
    // The name gives way first, then the source; the count never does.
    for (const QString& source : {p.source, QString()}) {
        // Without a name only the source can go: "Text: (12 Words)" becomes "… (12 Words)", then
        // the bare count.
        if (p.name.isEmpty())
            break;
        const int room = width - countWidth - metrics.horizontalAdvance(source);
        const QString name = metrics.elidedText(p.name, Qt::ElideMiddle, room);
        // A name cut down to the ellipsis alone counts as no fit; the second pass drops the
        // source, which leaves the name more room.
        if (!name.isEmpty() && name != kEllipsis)
            return source + name + count;
    }
    if (metrics.horizontalAdvance(kEllipsis + count) <= width)
        return kEllipsis + count;
    return p.count;
}

void FileNameLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(contentsRect(), static_cast<int>(alignment()), shownText());
}
