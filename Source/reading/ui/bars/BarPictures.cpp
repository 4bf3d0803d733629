/*
 * Draws the bars' pictures in code and finds them by name. A table pairs a name with a size in
 * points and a paint function; it is built once, on first use. Asking for a size reads that table
 * alone, while asking for a picture runs the paint function into a double-size pixmap the first
 * time and returns the kept pixmap afterwards. The paint functions work in points and know nothing
 * of the scale. The tables have no lock and QPixmap belongs to the GUI thread, so calls must come
 * from there.
 */
#include "reading/ui/bars/BarPictures.h"

#include "core/files/ObjUtils.h"
#include "reading/bars/BarImages.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <functional>
#include <map>
#include <string>

namespace {

namespace I = BarImages;

constexpr qreal kScale = 2.0; // drawn at twice the size

const QColor kInk(225, 228, 235);
const QColor kDim(92, 94, 104);

using Painter = std::function<void(QPainter&, const QSizeF&)>;

struct Recipe {
    // In points; paint receives the same size and must keep its shapes inside it.
    QSize size;
    Painter paint;
};

// Hue runs from 120 at n = 1 down to 0 at the last bar. Multiplying before the integer division
// keeps the steps fine: with 13 bars, n = 7 would give 120 - 720 / 12 = 60, yellow. kStaircaseBars
// must be above 1, or the divisor is zero.
QColor staircaseColor(int n)
{
    // Green for the slowest bar, through yellow, to red for the fastest.
    const int hue = 120 - (n - 1) * 120 / (I::kStaircaseBars - 1);
    return QColor::fromHsv(hue, 210, 235);
}

void staircaseBar(QPainter& p, const QSizeF& s, int n, bool lit)
{
    // Seven points of bar and a point of gap on its right.
    const QRectF bar(0.5, 0.5, s.width() - 2.0, s.height() - 1.0);
    if (lit) {
        const QColor c = staircaseColor(n);
        QLinearGradient shade(bar.topLeft(), bar.topRight());
        shade.setColorAt(0, c.lighter(125));
        shade.setColorAt(1, c.darker(125));
        p.setBrush(shade);
        p.setPen(QPen(c.darker(160), 1.0));
    } else {
        p.setBrush(QColor(58, 60, 68));
        p.setPen(QPen(QColor(40, 41, 47), 1.0));
    }
    p.drawRect(bar);
}

void lightningBolt(QPainter& p, const QSizeF& s, bool on)
{
    const qreal w = s.width();
    const qreal h = s.height();
    if (on) {
        // The glow fades to zero alpha at radius w / 2, so the ellipse shows no edge on a square
        // picture.
        QRadialGradient glow(QPointF(w / 2, h / 2), w / 2);
        glow.setColorAt(0, QColor(255, 214, 70, 150));
        glow.setColorAt(1, QColor(255, 214, 70, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(QRectF(0, 0, w, h));
    }
    // Corners are fractions of the size: at 24 by 24 the first one lies at 13.92, 1.44.
    const QPolygonF bolt({QPointF(w * 0.58, h * 0.06), QPointF(w * 0.22, h * 0.56), QPointF(w * 0.47, h * 0.56),
        QPointF(w * 0.36, h * 0.94), QPointF(w * 0.78, h * 0.40), QPointF(w * 0.52, h * 0.40),
        QPointF(w * 0.66, h * 0.06)});
    p.setPen(QPen(on ? QColor(150, 95, 0) : QColor(50, 51, 58), 1.0));
    p.setBrush(on ? QColor(255, 205, 40) : kDim);
    p.drawPolygon(bolt);
}

void fineTune(QPainter& p, const QSizeF& s, bool on)
{
    // Three sliders of a mixing desk: the delays are tuned.
    const QColor line = on ? QColor(90, 210, 240) : kDim;
    const qreal w = s.width();
    const qreal h = s.height();
    const qreal knobs[] = {0.35, 0.65, 0.45};
    for (int i = 0; i < 3; ++i) {
        // At width 24 the three lines stand at 6, 12 and 18.
        const qreal x = w * (0.25 + 0.25 * i);
        p.setPen(QPen(line, 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, h * 0.14), QPointF(x, h * 0.86));
        p.setPen(QPen(on ? QColor(20, 80, 100) : QColor(45, 46, 52), 1.0));
        p.setBrush(on ? QColor(200, 245, 255) : QColor(130, 132, 140));
        // Centred on its line: at height 24 the first knob's middle is at 8.4, so its top is at
        // 5.9.
        p.drawRoundedRect(QRectF(x - 3.5, h * knobs[i] - 2.5, 7, 5), 1.5, 1.5);
    }
}

void badge(QPainter& p, const QSizeF& s, const QString& text, const QColor& fill)
{
    const QRectF box(0.5, 0.5, s.width() - 1, s.height() - 1);
    p.setPen(QPen(fill.darker(170), 1.0));
    p.setBrush(fill);
    p.drawRoundedRect(box, 4, 4);
    QFont font;
    // Scales the letters with the box: a height of 20 gives 12.
    font.setPixelSize(static_cast<int>(s.height() * 0.6));
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(20, 20, 24));
    p.drawText(box, Qt::AlignCenter, text);
}

void speechBadge(QPainter& p, const QSizeF& s)
{
    // An empty text leaves just the coloured box, which the loudspeaker is then drawn on.
    badge(p, s, QString(), QColor(150, 200, 120));
    // A loudspeaker with two waves.
    const qreal h = s.height();
    const qreal cx = s.width() * 0.36;
    const QPolygonF speaker({QPointF(cx - 8, h * 0.38), QPointF(cx - 4, h * 0.38), QPointF(cx + 2, h * 0.18),
        QPointF(cx + 2, h * 0.82), QPointF(cx - 4, h * 0.62), QPointF(cx - 8, h * 0.62)});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 24));
    p.drawPolygon(speaker);
    p.setPen(QPen(QColor(20, 20, 24), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. Starting
    // at -60 and spanning 120 degrees centres the wave on the right, facing away from the speaker.
    p.drawArc(QRectF(cx - 2, h * 0.3, 10, h * 0.4), -60 * 16, 120 * 16);
    p.drawArc(QRectF(cx - 2, h * 0.14, 16, h * 0.72), -60 * 16, 120 * 16);
}

void arrow(QPainter& p, const QSizeF& s, bool up)
{
    const qreal w = s.width();
    const qreal h = s.height();
    // The 1-point inset leaves room for the outline. At 14 by 9 the up arrow has its tip at 7, 1
    // and its base at height 8.
    const QPolygonF shape = up ? QPolygonF({QPointF(w / 2, 1), QPointF(w - 1, h - 1), QPointF(1, h - 1)})
                               : QPolygonF({QPointF(1, 1), QPointF(w - 1, 1), QPointF(w / 2, h - 1)});
    // The arrows stand on the window's own light tool strip.
    p.setPen(QPen(QColor(30, 32, 38), 1.0));
    p.setBrush(QColor(80, 84, 96));
    p.drawPolygon(shape);
}

void knob(QPainter& p, const QSizeF& s, const QColor& colour)
{
    const QRectF body(0.5, 0.5, s.width() - 1, s.height() - 1);
    QLinearGradient shade(body.topLeft(), body.topRight());
    shade.setColorAt(0, colour.lighter(130));
    shade.setColorAt(1, colour.darker(130));
    p.setPen(QPen(QColor(30, 30, 34), 1.0));
    p.setBrush(shade);
    p.drawRoundedRect(body, 3, 3);
    p.setPen(QPen(colour.darker(170), 1.0));
    const qreal mid = s.width() / 2;
    // Three grip lines around the middle: at height 22 they lie at 8, 11 and 14.
    for (qreal dy : {-3.0, 0.0, 3.0})
        p.drawLine(QPointF(mid - 2.5, s.height() / 2 + dy), QPointF(mid + 2.5, s.height() / 2 + dy));
}

void marginHandle(QPainter& p, const QSizeF& s, bool left)
{
    // A pointer down to the column's edge, with a short bracket facing the text.
    const qreal w = s.width();
    const qreal h = s.height();
    const QPolygonF pointer(
        {QPointF(1, 1), QPointF(w - 1, 1), QPointF(w - 1, h * 0.5), QPointF(w / 2, h - 1), QPointF(1, h * 0.5)});
    p.setPen(QPen(QColor(30, 30, 34), 1.0));
    p.setBrush(QColor(235, 180, 60));
    p.drawPolygon(pointer);
    p.setPen(QPen(QColor(90, 60, 10), 1.4));
    const qreal x = w / 2;
    p.drawLine(QPointF(x, h * 0.2), QPointF(x, h * 0.6));
    // The bracket turns towards the text: at width 12 it runs from 6 to 9 on the left handle and
    // from 6 to 3 on the right one.
    p.drawLine(QPointF(x, h * 0.2), QPointF(left ? x + 3 : x - 3, h * 0.2));
}

// The button symbols, in the ink colour on a clear ground.
void triangle(QPainter& p, qreal x, qreal y, qreal w, qreal h, bool right)
{
    // Both directions fill the same box; only the tip changes sides. Pen and brush are the
    // caller's.
    const QPolygonF t = right ? QPolygonF({QPointF(x, y), QPointF(x + w, y + h / 2), QPointF(x, y + h)})
                              : QPolygonF({QPointF(x + w, y), QPointF(x, y + h / 2), QPointF(x + w, y + h)});
    p.drawPolygon(t);
}

// Names are compared by content, and one that matches no branch draws nothing.
void symbol(QPainter& p, const QSizeF& s, std::string_view name)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 32, 38));
    const qreal w = s.width();
    const qreal h = s.height();
    if (name == I::kPlay) {
        triangle(p, w * 0.3, h * 0.2, w * 0.5, h * 0.6, true);
    } else if (name == I::kStop) {
        p.drawRect(QRectF(w * 0.27, h * 0.27, w * 0.46, h * 0.46));
    } else if (name == I::kWordBack) {
        triangle(p, w * 0.3, h * 0.25, w * 0.4, h * 0.5, false);
    } else if (name == I::kWordForward) {
        triangle(p, w * 0.3, h * 0.25, w * 0.4, h * 0.5, true);
    } else if (name == I::kPageBack) {
        p.drawRect(QRectF(w * 0.14, h * 0.25, w * 0.1, h * 0.5));
        // The triangles overlap by 0.02 of the width, so no gap opens between them. The
        // page-forward symbol is the mirror image of this one.
        triangle(p, w * 0.26, h * 0.25, w * 0.3, h * 0.5, false);
        triangle(p, w * 0.54, h * 0.25, w * 0.3, h * 0.5, false);
    } else if (name == I::kPageForward) {
        triangle(p, w * 0.16, h * 0.25, w * 0.3, h * 0.5, true);
        triangle(p, w * 0.44, h * 0.25, w * 0.3, h * 0.5, true);
        p.drawRect(QRectF(w * 0.76, h * 0.25, w * 0.1, h * 0.5));
    } else if (name == I::kSetBookmark || name == I::kGotoBookmark) {
        const QPolygonF ribbon({QPointF(w * 0.18, h * 0.12), QPointF(w * 0.52, h * 0.12), QPointF(w * 0.52, h * 0.88),
            QPointF(w * 0.35, h * 0.7), QPointF(w * 0.18, h * 0.88)});
        p.setBrush(QColor(200, 40, 40));
        p.drawPolygon(ribbon);
        p.setPen(QPen(QColor(30, 32, 38), 1.6, Qt::SolidLine, Qt::RoundCap));
        if (name == I::kSetBookmark) {
            p.drawLine(QPointF(w * 0.6, h * 0.5), QPointF(w * 0.9, h * 0.5));
            p.drawLine(QPointF(w * 0.75, h * 0.35), QPointF(w * 0.75, h * 0.65));
        } else {
            p.drawLine(QPointF(w * 0.6, h * 0.5), QPointF(w * 0.88, h * 0.5));
            // The line's pen is still set and would outline the arrowhead, making it larger.
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(30, 32, 38));
            triangle(p, w * 0.78, h * 0.36, w * 0.16, h * 0.28, true);
        }
    } else if (name == I::kSpeedDown) {
        p.drawRect(QRectF(w * 0.25, h * 0.44, w * 0.5, h * 0.12));
    } else if (name == I::kSpeedUp) {
        // The same bar as the minus sign, with an upright added to make a plus.
        p.drawRect(QRectF(w * 0.25, h * 0.44, w * 0.5, h * 0.12));
        p.drawRect(QRectF(w * 0.44, h * 0.25, w * 0.12, h * 0.5));
    }
}

std::map<std::string, Recipe, std::less<>> makeRecipes()
{
    std::map<std::string, Recipe, std::less<>> r;
    const auto add = [&r](std::string name, QSize size, Painter paint) {
        // A name added twice keeps the later recipe.
        r[std::move(name)] = {size, std::move(paint)};
    };
    for (int n = 1; n <= I::kStaircaseBars; ++n) {
        // Bars grow by 3 points a step: 14 for n = 1, 17 for n = 2, 26 for n = 5.
        const QSize size(8, 3 * (n - 1) + 14);
        // n is captured by value, as the lambda runs long after the loop has ended.
        add(I::staircaseBar(n, true), size, [n](QPainter& p, const QSizeF& s) { staircaseBar(p, s, n, true); });
        // Bar 1 gets no unlit recipe.
        if (n > 1)
            add(I::staircaseBar(n, false), size, [n](QPainter& p, const QSizeF& s) { staircaseBar(p, s, n, false); });
    }
    add(I::kFrontLogo, {24, 24}, [](QPainter& p, const QSizeF& s) { lightningBolt(p, s, false); });
    add(I::kFrontLogoOn, {24, 24}, [](QPainter& p, const QSizeF& s) { lightningBolt(p, s, true); });
    add(I::kFineTuneOff, {24, 24}, [](QPainter& p, const QSizeF& s) { fineTune(p, s, false); });
    add(I::kFineTuneOn, {24, 24}, [](QPainter& p, const QSizeF& s) { fineTune(p, s, true); });
    add(I::kTargetWpm, {44, 20},
        [](QPainter& p, const QSizeF& s) { badge(p, s, QStringLiteral("WPM"), QColor(240, 200, 90)); });
    add(I::kTargetCps, {44, 20},
        [](QPainter& p, const QSizeF& s) { badge(p, s, QStringLiteral("CPS"), QColor(120, 190, 240)); });
    add(I::kTargetCpm, {44, 20},
        [](QPainter& p, const QSizeF& s) { badge(p, s, QStringLiteral("CPM"), QColor(200, 150, 240)); });
    add(I::kSpeechSpeed, {44, 20}, [](QPainter& p, const QSizeF& s) { speechBadge(p, s); });
    add(I::kUpArrow, {14, 9}, [](QPainter& p, const QSizeF& s) { arrow(p, s, true); });
    add(I::kDownArrow, {14, 9}, [](QPainter& p, const QSizeF& s) { arrow(p, s, false); });
    add(I::kSliderKnob, {12, 22}, [](QPainter& p, const QSizeF& s) { knob(p, s, QColor(200, 204, 214)); });
    add(I::kSpeedKnob, {10, 18}, [](QPainter& p, const QSizeF& s) { knob(p, s, QColor(240, 200, 90)); });
    add(I::kMarginLeft, {12, 16}, [](QPainter& p, const QSizeF& s) { marginHandle(p, s, true); });
    add(I::kMarginRight, {12, 16}, [](QPainter& p, const QSizeF& s) { marginHandle(p, s, false); });
    // The lambda keeps only the pointer, so the name constants must live as long as the table.
    for (const char* name : {I::kPlay, I::kStop, I::kPageBack, I::kPageForward, I::kWordBack, I::kWordForward,
             I::kSetBookmark, I::kGotoBookmark, I::kSpeedDown, I::kSpeedUp})
        add(name, {16, 16}, [name](QPainter& p, const QSizeF& s) { symbol(p, s, name); });
    return r;
}

const std::map<std::string, Recipe, std::less<>>& recipes()
{
    // Not changed after it is built, so iterators into it stay valid. The std::less<> comparator
    // lets find take a string_view without making a string.
    static const auto* all = new std::map<std::string, Recipe, std::less<>>(makeRecipes());
    return *all;
}

} // namespace

QSize BarPictures::size(std::string_view name)
{
    const auto it = recipes().find(name);
    // A default QSize is -1 by -1, which isEmpty reports as empty.
    return it == recipes().end() ? QSize() : it->second.size;
}

QPixmap BarPictures::picture(std::string_view name)
{
    // Not deleted, so no pixmap is destroyed after the application object at exit.
    static auto* drawn = new std::map<std::string, QPixmap, std::less<>>;
    if (const auto it = drawn->find(name); it != drawn->end())
        return it->second;
    const auto it = recipes().find(name);
    // An unknown name is not stored, so it is looked up afresh on the next call.
    if (it == recipes().end())
        return {};
    // A 24 by 24 recipe gets 48 by 48 pixels. With the ratio set to 2, the painter still counts 24
    // by 24 and the picture covers that many points.
    QPixmap pixmap(it->second.size * kScale);
    pixmap.setDevicePixelRatio(kScale);
    // A new pixmap's content is undefined until it is filled.
    pixmap.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is copied into the map; a pixmap
        // should not be copied while it is being painted on.
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        it->second.paint(painter, QSizeF(it->second.size));
    }
    // QPixmap shares its data, so the map's copy and the returned one cost no second image.
    drawn->emplace(std::string(name), pixmap);
    return pixmap;
}

QColor BarPictures::barColor()
{
    // The channels come to about 0.156, 0.156 and 0.172.
    return QColor::fromRgbF(
        ObjUtils::colorIntToFloat(10240), ObjUtils::colorIntToFloat(10240), ObjUtils::colorIntToFloat(11264), 1.0f);
}

QColor BarPictures::backgroundColor()
{
    // About 55 percent of barColor in each channel, so the frame looks darker than the bars.
    return QColor::fromRgbF(
        ObjUtils::colorIntToFloat(5632), ObjUtils::colorIntToFloat(5632), ObjUtils::colorIntToFloat(6144), 1.0f);
}
